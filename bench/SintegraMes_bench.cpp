// The monthly fiscal file of a busy station, end to end into a file: the gatherers of a month of
// coupons on four printers and of the issued invoices (and of the entries when their gatherer is
// installed), the writer and the file. Half, full and double size: the time per coupon stays.
#include "BancoGerado.h"

#include "fiscal/sintegra/ColetoresSaidas.h"
#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/tests/MesPosto.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_GeraSintegraMes(benchmark::State &state)
{
    const int cupons = static_cast<int>(state.range(0));
    // 30,000 coupons come with 3,000 issued and 600 entry invoices.
    const teste_sintegra::TamanhoMes tamanho{cupons, cupons / 10, cupons / 50, 4};
    db::Conexao cx;
    cx.conectar(bancada::FBancoGerado(QStringLiteral("sintegra-mes-%1.fdb").arg(cupons),
                                      [&](db::Conexao &g) { teste_sintegra::geraMesPosto(g, tamanho); }));
    sintegra::Coletores coletores = sintegra::coletores();
    sintegra::PInstalaColetoresSaidas(coletores);
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sintegra::OpcoesGeracao o;
    o.DataInicial = QStringLiteral("01/03/2010");
    o.DataFinal = QStringLiteral("31/03/2010");
    o.GeraECF = o.GeraSaidas = o.GeraReg60D = o.GeraReg60I = true;
    o.GeraEntradas = static_cast<bool>(coletores.NotasEntrada);
    o.AjustarCentavos = o.MostrarMensagens = true;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("sintegra.txt"));
    qsizetype bytes = 0;
    for (auto _ : state) {
        sintegra::TDMSintegra dm;
        sintegra::ConsultaTipo75Banco consulta(cx);
        dm.Consulta75 = &consulta;
        sintegra::PGeraDados(cx, sessao, dm, o, coletores);
        sintegra::CabecalhoArquivo cab;
        cab.DataIni = QDate(2010, 3, 1);
        cab.DataFim = QDate(2010, 3, 31);
        sintegra::OpcoesGravacao og;
        og.Gera60D = og.Gera60I = true;
        sintegra::GravadorSintegra g(dm, cab, og);
        sintegra::PGravaArquivoSintegra(arquivo, g);
        bytes = QFileInfo(arquivo).size();
    }
    state.SetComplexityN(cupons);
    state.counters["bytes"] = double(bytes);
    // Time per coupon, in microseconds: the rate of millionths of the coupons, inverted.
    state.counters["us_por_cupom"] =
        benchmark::Counter(double(cupons) / 1e6 * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_GeraSintegraMes)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
