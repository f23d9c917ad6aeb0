#pragma once

#include <QString>

// Messages the area shows in several places.
namespace entregas {
inline const QString kMsgItensJaEntregues = QStringLiteral("Existem itens entregues neste documento.");

} // namespace entregas
