#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"

#include <QString>

// The sister branches' transfer invoices waiting to be entered in this branch: their count on the entry's
// button. Receiving one is the transfer dialog's.
namespace compras {

// The outgoing invoices of order type "51" of another branch, not cancelled (empty counts as "N"), of an
// operation with TRANSFENTREFILIAIS 1, with their unsigned XML stored and not yet received (NFTRANSF other
// than "S"). The recipient is not looked at: the dialog filters by it, so the count may exceed its rows.
int FContaNotasTransferencia(db::Conexao &conexao, const QString &codEmpresa);
// Whether the entry's operation receives transfers: TRANSFENTREFILIAIS "1" and GERAREC, GERACTB, GERAPAGAR
// "N" as stored (a blank one is not "N").
bool FOperacaoRecebeTransferencia(const OperacaoEntrada *operacao);
// The button's caption for a count: "&Transferência (n)".
QString FLegendaTransferencia(int quantidade);

// The outgoing invoice an entry received, as NFENTRC.NFSAIDATRANSF keeps it: branch (2), number (8), series
// (2).
QString FChaveNotaTransferencia(const QString &codEmpresa, const QString &numNf, const QString &serie);
// The transfer invoice claimed by the entry that receives it (NFTRANSF from "N" to "S"), inside the caller's
// transaction; false when another entry received it first (the row was already "S", or is held by a
// workstation receiving it now: the claim waits for that one's end).
bool FMarcaNotaRecebida(db::Conexao &conexao, const QString &nfSaidaTransf);
// The claim undone with the entry's deletion, in its transaction: the invoice waits again.
void PDesmarcaNotaTransferencia(db::Conexao &conexao, const QString &nfSaidaTransf);

} // namespace compras
