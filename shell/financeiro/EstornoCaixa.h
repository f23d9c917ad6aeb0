#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// Taking a document's bookings back out of the cash ledger MOVIMEN. Joins the caller's transaction.
namespace shell {

inline const QString kMsgEstornoCaixaPeriodoFechado =
    QStringLiteral("Atenção: não será possível realizar o estorno!\rExistem lançamentos integrados deste "
                   "documento no caixa, e o\rperíodo em que estes foram lançados já foi fechado.");

// Deletes the operation number's MOVIMEN rows of the side `dc` ("D" money out). Every row must lie in
// the open cash period of `codEmpresa` (PERICXA, both ends inclusive; a branch without a period has
// none open): one outside refuses with kMsgEstornoCaixaPeriodoFechado before any row is deleted.
// Nothing for an empty number.
void PEstornaCaixaNumOrd(db::Conexao &conexao, const QString &codEmpresa, const QString &numOrd,
                         const QString &dc);

} // namespace shell
