#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// The station's operation reports over the shift closings, the sales and the shift openings: each
// a filters struct and a routine that runs its one query and writes its pages.
namespace relatorios {

// What every one of these reports is given: the period as dates and as typed (the heading shows
// the texts), the branch range.
struct PeriodoFiliais
{
    QString empresaIni, empresaFim;
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
};

// "Vendas de Combustíveis": the closings' fuel rows per day and product.
struct FiltrosCombustiveis : PeriodoFiliais
{
    bool porAbertura = false; // the day the shift opened, else the day it closed
    int tipo = 0;             // 0 litres, 1 values, 2 both
};
Desfecho PImprimeCombustiveis(db::Conexao &conexao, const FiltrosCombustiveis &f, Pagina &pagina,
                              const Andamento &andamento);

// "Serviços": the closings' rows marked "S" per closing day and product.
Desfecho PImprimeServicos(db::Conexao &conexao, const PeriodoFiliais &f, Pagina &pagina,
                          const Andamento &andamento);

// "Vendas por Período / Turno": one branch's orders or coupons, fuels out, in or alone.
struct FiltrosVendasPeriodo : PeriodoFiliais
{
    QString codTurno, descricaoTurno; // empty: every shift
    bool ecf = false;                 // the coupons instead of the orders
    bool combustiveis = false;        // include the fuel group
    bool somenteCombustiveis = false; // only it (counted only with combustiveis)
    bool analitico = false;
    QString grupoCombustivel; // the session's GrupoCombustivelEcf
    int arredondamento = 0;   // the session's TipoArredondamentoPosto
};
// The query the filters ask for (the tests read its conditions).
QString FSqlVendasPeriodo(const FiltrosVendasPeriodo &f);
Desfecho PImprimeVendasPeriodo(db::Conexao &conexao, const FiltrosVendasPeriodo &f, Pagina &pagina,
                               const Andamento &andamento);

// "Movimento de Turnos": one branch's shift openings and their attendants.
struct FiltrosMovimentoTurnos : PeriodoFiliais
{
    QString codTurno;
    bool encerrados = false; // the closed shifts too
};
Desfecho PImprimeMovimentoTurnos(db::Conexao &conexao, const FiltrosMovimentoTurnos &f, Pagina &pagina,
                                 const Andamento &andamento);

} // namespace relatorios
