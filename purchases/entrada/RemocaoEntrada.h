#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

// What removing an entry, or one of its items, takes away besides its own rows: the serials it brought
// in, its accounting rows and the item's stock-ledger row. Each writer joins the caller's transaction
// (refused without one) and never commits; every value is bound.
namespace compras {

// The entry's serials (CONTSER of the branch, movement "01", the invoice and supplier), of one product
// when given; only under PARAFAT.CONTROLESERIE "S" (`controleSerie`). The number removed.
int PExcluiSeriesEntrada(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                         const QString &numeroNf, const QString &codFornec, const QString &codProd = {});

// Whether the entry's serials (of one product when given) may go with it: accepted unless the mode is
// Exclusão ("E") under serial control and a serial of the document moved on or was deactivated.
shell::Recusa FSeriesLiberadas(db::Conexao &conexao, bool controleSerie, const QString &modo,
                               const QString &codEmpresa, const QString &numeroNf, const QString &codFornec,
                               const QString &codProd = {});

// The entry's accounting: LANCCTB of the branch, the invoice and the entry's NUMORD, and the future
// postings (CONTABILIZACAOFUTURA, origin "01") keyed by branch, supplier and invoice.
void PExcluiContabilizacao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                           const QString &codFornec, const QString &numOrd);

} // namespace compras
