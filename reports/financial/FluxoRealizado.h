#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// The realised cash flow: the payments received and made in a period, one line per movement, copied
// into the connection's own work table and printed from it at 163 columns.
namespace relatorios {

struct FiltrosFluxoRealizado
{
    QString empresaIni, empresaFim;
    QDate dataIni, dataFim; // movement dates, the last day whole
};

// Empties this connection's work table and copies the period's payments into it: receivable
// movements "04" and "05", payable ones "4" and "5", not reversed (an unset mark is not a reversal),
// each movement once. Returns the rows copied.
int PGeraFluxoRealizado(db::Conexao &conexao, const FiltrosFluxoRealizado &f);

Cabecalho FCabecalhoFluxoRealizado();

// The copied rows by day, branch and document, with the client's or the supplier's name, the totals
// and the balance; "NÃO FOI ENCONTRADO REGISTRO" when there is none.
Desfecho PImprimeFluxoRealizado(db::Conexao &conexao, const FiltrosFluxoRealizado &f, Pagina &pagina);

} // namespace relatorios
