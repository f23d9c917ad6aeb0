#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// "Lucratividade de Produtos": what each product and grade sold in one branch's shift closings of a
// period, its cost, profit and margin, per day (analytic) or per product (synthetic), optionally
// followed by the daily averages with a forecast.
namespace relatorios {

enum class ImprimeLucratividade
{
    Combustiveis, // the fuel group only
    Vendas,       // one group, or every group but the fuel group
    Todos
};

struct FiltrosLucratividade
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim; // the period as the form shows it
    QString codProd;            // empty: every product
    ImprimeLucratividade imprime = ImprimeLucratividade::Todos;
    QString codGrupo;         // read under Vendas only; empty: every group but the fuel group
    QString grupoCombustivel; // the session's GrupoCombustivelEcf
    bool sintetico = false;
    bool agrupa = false; // synthetic: one line per product and grade over the whole period
    bool media = false;  // the averages summary with the forecast
    QDate prevIni, prevFim;
};

// The figures of one line or of a totals line. The margin is profit over cost, 0 when the cost is
// not above 0; a totals line takes it from its own sums.
struct FigurasLucro
{
    Decimal quantidade, custo, venda, lucro;
    Decimal margem() const;
    FigurasLucro &operator+=(const FigurasLucro &o);
};
// A line from its query row: cost = average cost price × quantity, profit = sale − cost.
FigurasLucro FFigurasLucro(const Decimal &custoMedio, const Decimal &quantidade, const Decimal &venda);

// Averages summary: the sale per day of the period and that average over the forecast's days.
struct MediaLucro
{
    Decimal media, previsto;
};
MediaLucro FMediaLucro(const Decimal &venda, qint64 diasPeriodo, qint64 diasPrevisao);

// The analytic or synthetic report, then the averages when asked. SemDados when the report's query
// finds nothing; Interrompido when stopped (no more lines, no averages, the job left open).
Desfecho PImprimeLucratividade(db::Conexao &conexao, const FiltrosLucratividade &f, Pagina &pagina,
                               const Andamento &andamento);

} // namespace relatorios
