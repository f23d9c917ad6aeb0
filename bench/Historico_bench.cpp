// The consultations a station runs over its own history, on the month of March 2012 alone and
// after 12 earlier months of the same movement: 300 fuel coupons a day, 20 agreement sales a day,
// 3 purchase invoices of 20 items a day, 60 ledger rows a day, 20 invoiced orders a day. Each must cost what
// the month costs, whatever lies before.
#include "bench/BancoGerado.h"
#include "clients/ConsultaSelecao.h"
#include "clients/SelecaoClientes.h"
#include "products/CadProd.h"
#include "shell/nucleo/Sessao.h"
#include "station/AberturaTurno.h"
#include "station/GraficosVenda.h"
#include "station/ReprocessaEcf.h"
#include "stock/RelKardex.h"
#include "suppliers/ClientesConveniados.h"
#include "tests/support/HistoricoPosto.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

const QDate kMarco(2012, 3, 1);

db::Conexao &conexao(int mesesAntes)
{
    static std::map<int, std::unique_ptr<db::Conexao>> conexoes;
    std::unique_ptr<db::Conexao> &c = conexoes[mesesAntes];
    if (!c) {
        c = std::make_unique<db::Conexao>();
        c->conectar(bancada::FBancoGerado(
            QStringLiteral("historico-v3-%1-meses-antes.fdb").arg(mesesAntes),
            [mesesAntes](db::Conexao &x) { teste::geraHistoricoPosto(x, kMarco, mesesAntes); }));
    }
    return *c;
}

std::string rotulo(benchmark::State &state, const char *oque)
{
    return QStringLiteral("%1, março e %2 meses antes; meta: 12 antes <= 1,2 x nenhum")
        .arg(QString::fromUtf8(oque))
        .arg(state.range(0))
        .toStdString();
}

// The attendants' chart of the month.
void BM_HistoricoGraficoMes(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    posto::FiltroGrafico f{QStringLiteral("01"), kMarco, kMarco.addMonths(1).addDays(-1), {}, {}};
    std::size_t itens = 0;
    for (auto _ : state)
        itens = posto::FItensGrafico(c, posto::TipoGrafico::Frentista, f).size();
    if (itens != 300u * 31u)
        state.SkipWithError("o gráfico não leu os cupons do mês");
    state.SetLabel(rotulo(state, "gráfico dos frentistas do mês"));
}

// The coupons of a day the rebuild reads.
void BM_HistoricoCuponsReprocessaDia(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    const QDate dia = kMarco.addDays(14);
    int cupons = 0;
    for (auto _ : state)
        cupons =
            c.consultar(posto::FSqlCuponsReprocessa(), {{QStringLiteral("PCODEMPRESA"), QStringLiteral("01")},
                                                        {QStringLiteral("PINICIO"), dia},
                                                        {QStringLiteral("PFIM"), dia}})
                .quantidade();
    if (cupons != 300)
        state.SkipWithError("o reprocessamento não leu os cupons do dia");
    state.SetLabel(rotulo(state, "cupons de um dia do reprocessamento"));
}

void BM_HistoricoConveniadosMes(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    fornecedores::FiltroConveniados f{{}, {}, QStringLiteral("01/03/2012"), QStringLiteral("31/03/2012"), {}};
    shell::Sessao sessao;
    std::size_t linhas = 0;
    for (auto _ : state) {
        std::vector<shell::Aviso> avisos;
        linhas = fornecedores::FRelatorioConveniados(c, sessao, f, {}, avisos).linhas.size();
    }
    if (linhas < 300u * 31u / 15u)
        state.SkipWithError("o relatório não trouxe as vendas do mês");
    state.SetLabel(rotulo(state, "clientes conveniados do mês"));
}

// The products the movement report of every product in the month goes through.
void BM_HistoricoSelecaoRelKardexMes(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    estoque::FiltroRelKardex f;
    f.codEmpresa = QStringLiteral("01");
    f.dataIni = QStringLiteral("01/03/2012");
    f.dataFim = QStringLiteral("31/03/2012");
    std::vector<std::pair<QString, db::Valor>> parametros;
    const QString sql = estoque::FMontaSelecaoRelKardex(f, parametros);
    int produtos = 0;
    for (auto _ : state) {
        db::Comando cmd = c.preparar(sql);
        for (const auto &[nome, valor] : parametros)
            cmd.bind(nome, valor);
        produtos = cmd.executar().quantidade();
    }
    if (produtos != 50)
        state.SkipWithError("a seleção não trouxe os 50 produtos");
    state.SetLabel(rotulo(state, "seleção do relatório de movimento do mês"));
}

// A product's last three purchases, as its form shows them.
void BM_HistoricoUltimasEntradas(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    for (auto _ : state) {
        const auto e = produtos::FUltimasEntradas(c, QStringLiteral("000105"), false, {}, {});
        if (e[2].data.isEmpty())
            state.SkipWithError("o produto não tem três entradas");
    }
    state.SetLabel(rotulo(state, "últimas três entradas de um produto"));
}

// The same after range(0) earlier months and, in turn with it (A B A B), on the month alone: the
// medians of each and of the pairs' ratios.
void BM_HistoricoUltimasEntradasPareadas(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    db::Conexao &so = conexao(0);
    const auto le = [](db::Conexao &cx) {
        const auto inicio = std::chrono::steady_clock::now();
        const auto e = produtos::FUltimasEntradas(cx, QStringLiteral("000105"), false, {}, {});
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        return e[2].data.isEmpty() ? -1.0 : ms;
    };
    std::vector<double> com, sem, razoes;
    for (auto _ : state) {
        const double a = le(c), b = le(so);
        if (a < 0 || b < 0) {
            state.SkipWithError("o produto não tem três entradas");
            break;
        }
        com.push_back(a);
        sem.push_back(b);
        razoes.push_back(b > 0 ? a / b : 0);
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    state.counters["nossa_ms"] = mediana(com);
    state.counters["nenhum_ms"] = mediana(sem);
    state.counters["razao"] = mediana(razoes);
    state.SetLabel(
        QStringLiteral("últimas três entradas, março e %1 meses antes e março só, pares A B; meta 1,2")
            .arg(state.range(0))
            .toStdString());
}

// Whether a shift's controls have coupons, asked when an opening is altered or deleted.
void BM_HistoricoMovimentosDoTurno(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    for (auto _ : state)
        if (posto::FExistemMovimentos(c, QStringLiteral("01"), {QStringLiteral("X1"), QStringLiteral("X2")}))
            state.SkipWithError("controles sem cupons com movimento");
    state.SetLabel(rotulo(state, "movimentos de um turno sem cupons"));
}

// The client selection's last sale of every client.
void BM_HistoricoUltimaVendaSelecao(benchmark::State &state)
{
    db::Conexao &c = conexao(int(state.range(0)));
    const clientes::ConsultaSelecao consulta = clientes::PMontaSelecao({});
    for (auto _ : state) {
        const db::Resultado r =
            clientes::FExecutaSelecao(c, clientes::FSqlUltimaVendaSelecao(consulta), consulta.parametros);
        if (r.quantidade() < 200)
            state.SkipWithError("a seleção não trouxe os clientes");
    }
    state.SetLabel(rotulo(state, "última venda de cada cliente da seleção"));
}

} // namespace

BENCHMARK(BM_HistoricoGraficoMes)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoCuponsReprocessaDia)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoConveniadosMes)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoSelecaoRelKardexMes)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoUltimasEntradas)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoUltimasEntradasPareadas)
    ->Arg(12)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HistoricoMovimentosDoTurno)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoUltimaVendaSelecao)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
