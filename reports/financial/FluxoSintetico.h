#pragma once

#include "reports/financial/FluxoAnalitico.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The synthetic cash flow: one line per day of the period with what falls due or is good for deposit,
// the balances the running balance may start from (the stock among them), 105 columns.
namespace relatorios {

enum class PrecoEstoque
{
    Custo,
    Medio,
    Venda
};

struct FiltrosFluxoSintetico
{
    QString empresaIni, empresaFim; // filled before gathering
    QDate dataIni, dataFim;
    QString clasCli; // blank: every class
    bool espacamentoDuplo = false;
    bool chequesRecebidos = true, chequesEmitidos = true;
    bool saldoAnterior = false, saldoBancario = true, saldoCaixa = true, saldoEstoque = true;
    PrecoEstoque preco = PrecoEstoque::Custo;
};

// One day's totals, in "01" for the titles.
struct DiaFluxo
{
    QDate data;
    Decimal receber, chReceber, pagar, chPagar;
};

// A blank first branch is "00", a blank last one the highest code of FILIAIS.
void PCompletaFiliaisSintetico(db::Conexao &conexao, QString &empresaIni, QString &empresaFim);

// The days of the period in date order; `etapa` is told each stage's text. Nothing when stopped.
std::optional<std::vector<DiaFluxo>>
PMontaFluxoSintetico(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosFluxoSintetico &f,
                     const Andamento &andamento, const std::function<void(const QString &)> &etapa = {});

// The stock of the branches of the range valued by the chosen price; nothing when stopped.
std::optional<Decimal> FSaldoEstoqueFluxo(db::Conexao &conexao, const QString &empresaIni,
                                          const QString &empresaFim, PrecoEstoque preco,
                                          const Andamento &andamento);

struct SaldosSintetico
{
    Decimal antReceber, antPagar, bancario, caixa, estoque;
};
// The opening parts the options ask for (a part not chosen is 0); nothing when stopped.
std::optional<SaldosSintetico> FSaldosSintetico(db::Conexao &conexao, const shell::Sessao &sessao,
                                                const FiltrosFluxoSintetico &f, const Andamento &andamento,
                                                const std::function<void(const QString &)> &etapa = {});

// The heading's column line of every page.
QString FColunasFluxoSintetico();

// The opening lines, a line per day, the totals; a stop ends with the interruption line, no totals.
Desfecho PImprimeFluxoSintetico(const std::vector<DiaFluxo> &dias, const FiltrosFluxoSintetico &f,
                                const SaldosSintetico &saldos, Pagina &pagina, const Andamento &andamento);

} // namespace relatorios
