// A 100,000-line report: recorded in a page file, and through the text printing engine to a
// printer file (with its page file); lines per second.
#include "printing/ArquivoPaginas.h"
#include "printing/PrintFast.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Linhas = 100000;

void BM_RelatorioArquivoPaginas(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString linha = QStringLiteral("000123    Gasolina comum ação") + QString(22, QLatin1Char(' ')) +
                          QStringLiteral("      1.234,50");
    for (auto _ : state) {
        impressao::TFilePage f;
        f.PAtribuiNomeArquivo(dir.filePath(QStringLiteral("paginas.txt")));
        if (!f.FAbreGravacao()) {
            state.SkipWithError("o arquivo de páginas não abriu");
            break;
        }
        for (int i = 0; i < Linhas; ++i)
            f.PGravaLinha(i / 54 + 1, i % 54 + 1, linha);
        f.PFecha();
    }
    state.counters["linhas_por_segundo"] =
        benchmark::Counter(double(Linhas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RelatorioImpressora(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        impressao::TPrintFast pf;
        pf.PrinterPort = dir.filePath(QStringLiteral("impressora.prn"));
        pf.PAtribuiArquivoPaginas(dir.filePath(QStringLiteral("paginas.txt")));
        pf.HeaderData.Title1 = QStringLiteral("Relação de Movimentos");
        pf.HeaderData.Left2 = QStringLiteral("Filial Centro");
        pf.HeaderData.ColHeader1 = QStringLiteral("Código,000;Descrição,010;Valor,060");
        if (!pf.FIniciaImpressao()) {
            state.SkipWithError("a impressão não começou");
            break;
        }
        for (int i = 0; i < Linhas; ++i) {
            pf.PEscreve(QString::number(i).rightJustified(6, QLatin1Char('0')), 0, false);
            pf.PEscreve(impressao::NegritoLiga, QStringLiteral("Gasolina comum ação"), 10, false);
            pf.PEscreve(impressao::NegritoDesliga,
                        impressao::TPrintFast::FFormataNumero(QStringLiteral("###,###,##0.00"), i * 1.25), 60,
                        true);
        }
        pf.PNovaPagina();
        pf.PFinaliza();
    }
    state.counters["linhas_por_segundo"] =
        benchmark::Counter(double(Linhas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RelatorioArquivoPaginas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelatorioImpressora)->Unit(benchmark::kMillisecond);

} // namespace
