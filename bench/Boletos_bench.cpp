// 24 bank boletos (one invoice's instalments) filled and written to one PDF.
#include "billing/boletos/BoletaPersonal.h"
#include "billing/boletos/Titulo.h"
#include "billing/boletos/ui/PaginaBoleto.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_BoletosPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
    for (auto _ : state) {
        QList<boletos::TFBoletaPersonal> paginas;
        for (int i = 0; i < 24; ++i) {
            boletos::TgbTitulo t;
            t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
            t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234-5");
            t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("0012345-6");
            t.Cedente.Nome = QStringLiteral("POSTO CENTRAL LTDA");
            t.Carteira = QStringLiteral("09");
            t.NossoNumero = QString::number(1000 + i).rightJustified(11, QLatin1Char('0'));
            t.ValorDocumento = Decimal::doTexto(u"125.40");
            t.DataVencimento = QDate(2026, 2, 1).addDays(30 * i);
            t.Sacado.Nome = QStringLiteral("000001 - JOSÉ DA SILVA");
            boletos::TFBoletaPersonal rel;
            boletos::PLegendasBoletaPersonal(t, rel);
            t.PPreencheBoletaPersonal(rel);
            paginas << rel;
        }
        if (!boletos::gravaBoletosPdf(pdf, paginas)) {
            state.SkipWithError("o PDF não foi gravado");
            break;
        }
    }
    state.counters["boletos_por_segundo"] =
        benchmark::Counter(24.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_BoletosPdf)->Unit(benchmark::kMillisecond);
