#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The analytic cash flow: the open titles and the pre-dated cheques of a period gathered day by day,
// the balances the running balance may start from, and its 160-column pages.
namespace relatorios {

// One title or cheque, in the order the outputs read them (`operator<`).
struct LinhaFluxo
{
    QDate data;        // due date of a title, entry date of a cheque
    int docCheque = 0; // 0 title, 1 cheque
    QString cliFor;    // "C" to receive, "F" to pay
    QString codEmpresa, nome, tipoDocto, codDocto;
    Decimal vlPagar, vlReceber; // in "01" for titles
    QString historico;
};
bool operator<(const LinhaFluxo &a, const LinhaFluxo &b);

struct FiltrosFluxoAnalitico
{
    QString empresaIni, empresaFim; // blank: the lowest and the highest branch
    QDate dataIni, dataFim;
    QString clasCli; // blank: every class
    bool naoListarReceber = false;
    bool saldoAnterior = false, saldoBancario = true, saldoCaixa = true;
    bool chequesRecebidos = true, chequesEmitidos = true, visualizarCheques = false;
};

// A blank first branch takes the lowest code of FILIAIS, a blank last one the highest.
void PCompletaFiliais(db::Conexao &conexao, QString &empresaIni, QString &empresaFim);

// The four sources of the flow. Each appends its rows in its query's order (a list with its row count
// tells the progress bar where it starts); false when the stop flag was raised.
enum class FonteFluxo
{
    Receber,
    Pagar,
    ChequesRecebidos,
    ChequesEmitidos
};
bool PColetaFonteFluxo(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosFluxoAnalitico &f,
                       FonteFluxo fonte, const Andamento &andamento, std::vector<LinhaFluxo> &linhas);

// The rows of the period, sorted; nothing when the stop flag was raised. The branches must be filled.
std::optional<std::vector<LinhaFluxo>> PMontaFluxoCaixa(db::Conexao &conexao, const shell::Sessao &sessao,
                                                        const FiltrosFluxoAnalitico &f,
                                                        const Andamento &andamento);

struct SaldosAnteriores
{
    Decimal receber, pagar, cheques;
};
// Everything due or entered from 01/01/1900 to the day before the start.
SaldosAnteriores PCalculaSaldosAnteriores(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const FiltrosFluxoAnalitico &f);
// The balances at the session's movement date: the accounts of the range and those of "ZZ"; the cash of
// the branches of the range. Nothing when the stop flag was raised between two of them.
std::optional<Decimal> FSaldoBancarioFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                           const QString &empresaIni, const QString &empresaFim,
                                           const Andamento &andamento);
std::optional<Decimal> FSaldoCaixaFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const QString &empresaIni, const QString &empresaFim,
                                        const Andamento &andamento);

// The parts of the opening balance the options choose; a part not chosen is 0.
struct SaldosFluxo
{
    SaldosAnteriores anteriores;
    Decimal bancario, caixa;
};
// The parts the options ask for (the previous balances only with "Considerar Saldo Anterior?").
std::optional<SaldosFluxo> FSaldosFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const FiltrosFluxoAnalitico &f, const Andamento &andamento);

// Each balance line's accumulated balance, in the order they are printed: the running balance starts
// from the last one (0 when no part is chosen).
Decimal FSaldoInicialFluxo(const FiltrosFluxoAnalitico &f, const SaldosFluxo &s);

// A heading line of "text,column;..." pairs, each text at its column.
QString FLinhaColunas(const QString &definicao);

Cabecalho FCabecalhoFluxoAnalitico();
QStringList FColunasFluxoAnalitico();

// The pages: the balance lines, every day's titles and cheques with their subtotals and the day
// total, the report totals and the closing note. A stop ends with the interruption line.
Desfecho PImprimeFluxoAnalitico(const std::vector<LinhaFluxo> &linhas, const FiltrosFluxoAnalitico &f,
                                const SaldosFluxo &saldos, Pagina &pagina, const Andamento &andamento);

} // namespace relatorios
