#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// "Compras por Período": the goods one branch bought in a period from the entry invoices, per
// invoice, day and period (analytic) or per product (synthetic).
namespace relatorios {

// The quantity and unit value masks, from the entry decimals of the billing parameters.
struct MascarasCompras
{
    QString quantidade, valor;
};
MascarasCompras FLeMascarasCompras(db::Conexao &conexao);

struct FiltrosCompras
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QString codGrupo, descricaoGrupo; // empty code: every group (used as it stands in the field)
    QString codFornec, nomeFornec;    // empty code: every supplier
    bool agrupaGrade = false;         // one line per product, its grades merged
    bool somenteComMovimento = true;  // synthetic: only items with their entry in the stock ledger
    bool sintetico = false;
    MascarasCompras mascaras;
};

// An invoice line's grade: "GRADE PADRAO" for the standard grade, else the code (up to 24) and
// its description.
QString FRotuloGradeCompra(const QString &codGrade, const QString &descricao);

Desfecho PImprimeComprasPeriodo(db::Conexao &conexao, const FiltrosCompras &f, Pagina &pagina,
                                const Andamento &andamento);

} // namespace relatorios
