#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// The cash closing of the shifts by the pump totalisers (150 columns): per shift its readings, fuel
// and shop sales, the sales totals and the receipts, then the sections the form asks for (sellers,
// groups, term sales, the documents of each payment kind, the products sold at the pumps).
namespace relatorios {

struct FiltrosFechamentoCaixa
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim; // as the heading shows them
    QString codTurno;           // empty: every shift
    bool vendas = false;        // "Ler vendas": the shop products
    bool detalharPagamentos = false;
    bool vendedores = false;
    bool grupos = false;
    bool analitico = false; // the group summary by product, else one line a group
    bool vendaPrazos = false;
    bool acrescimos = false;
    QString grupoCombustivel; // the session's GrupoCombustivelEcf
};

Desfecho PImprimeFechamentoCaixa(db::Conexao &conexao, const FiltrosFechamentoCaixa &f, Pagina &pagina,
                                 const Andamento &andamento);

// A LIKE pattern for the texts that start with `valor`: its "\", "%" and "_" escaped by "\" (the
// statement says ESCAPE '\'), "%" after.
QString FPadraoInicio(const QString &valor);

} // namespace relatorios
