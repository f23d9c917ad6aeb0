#pragma once

#include <QString>

// Messages the area shows in several places.
namespace estoque {

inline const QString kMsgLoteEmBranco = QStringLiteral("Lote não pode ficar em branco!");

} // namespace estoque
