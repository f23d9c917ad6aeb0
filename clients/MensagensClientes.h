#pragma once

#include <QString>

// Messages the area shows in several places.
namespace clientes {

inline const QString kMsgEstadoEmBranco = QStringLiteral("O estado não pode ficar em branco.");
inline const QString kMsgClienteNaoCadastrado = QStringLiteral("Cliente não cadastrado.");
inline const QString kMsgDataFinalMenorQueInicial =
    QStringLiteral("Data final não pode ser menor que a inicial.");

} // namespace clientes
