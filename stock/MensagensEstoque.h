#pragma once

#include <QString>

// Messages the area shows in several places.
namespace estoque {

inline const QString kMsgLoteEmBranco = QStringLiteral("Lote não pode ficar em branco!");

inline const QString kMsgSemEstoqueProduto = QStringLiteral("Não há estoque para este produto!");

} // namespace estoque
