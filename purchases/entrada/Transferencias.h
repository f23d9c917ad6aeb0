#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// The sister branches' transfer invoices waiting to be entered in this branch: their count on the entry's
// button. Receiving one is the transfer dialog's.
namespace compras {

// The outgoing invoices of order type "51" of another branch, not cancelled (empty counts as "N"), of an
// operation with TRANSFENTREFILIAIS 1, with their unsigned XML stored and not yet received (NFTRANSF other
// than "S"). The recipient is not looked at: the dialog filters by it, so the count may exceed its rows.
int FContaNotasTransferencia(db::Conexao &conexao, const QString &codEmpresa);
// The button's caption for a count: "&Transferência (n)".
QString FLegendaTransferencia(int quantidade);

} // namespace compras
