// The monthly fiscal file written from filled record tables: mixed records (50, 54, 60M with its 60A,
// 75), 125,000 to 500,000 rows; the time should grow with the rows (1x, 2x, 4x).
#include "fiscal/sintegra/Gravador.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

void preenche(sintegra::TDMSintegra &dm, int linhas)
{
    dm.CNPJEmpresa = QStringLiteral("12345678000195");
    dm.InscEmpresa = QStringLiteral("110042490114  ");
    dm.RazaoSocial = QStringLiteral("AUTO POSTO ESTRELA LTDA").leftJustified(35);
    dm.CidadeEmpresa = QStringLiteral("CAMPINAS").leftJustified(30);
    dm.UFEmpresa = QStringLiteral("SP");
    const Decimal valor = Decimal::doTexto(u"1234.56");
    for (int i = 0; i < linhas / 5; ++i) {
        const QString numero = QString::number(i % 999999).rightJustified(6, QLatin1Char('0'));
        const QString data =
            QStringLiteral("201003") + QString::number(1 + i % 28).rightJustified(2, QLatin1Char('0'));
        sintegra::Registro50 r50;
        r50.CGC = QStringLiteral("98765432000110");
        r50.DataEmissao = data;
        r50.numnf = numero;
        r50.cfop = QStringLiteral("5102");
        r50.vlrtotal = valor;
        r50.basecalc = valor;
        dm.Tipo50.acrescenta(r50);
        sintegra::Registro54 r54;
        r54.cgc = r50.CGC;
        r54.numnf = numero;
        r54.Item = QStringLiteral("001");
        r54.codprod = QString::number(i % 5000).rightJustified(6, QLatin1Char('0'));
        r54.quantidade = valor;
        r54.valortotal = valor;
        dm.Tipo54.acrescenta(r54);
        sintegra::Registro60M m;
        m.DataEmissao = data;
        m.NumSerie = QStringLiteral("ECF") + QString::number(i);
        dm.Tipo60M.acrescenta(m);
        sintegra::Registro60A a;
        a.DataEmissao = data;
        a.NumSerie = m.NumSerie;
        a.AliqICMS = QStringLiteral("1800");
        a.ValorTotal = valor;
        dm.Tipo60A.acrescenta(a);
        sintegra::Registro75 r75;
        r75.CodProd = QString::number(i).rightJustified(14, QLatin1Char('0'));
        r75.Descricao = QStringLiteral("GASOLINA COMUM");
        dm.Tipo75.acrescenta(r75);
    }
}

void BM_GravaSintegra(benchmark::State &state)
{
    sintegra::TDMSintegra dm;
    preenche(dm, static_cast<int>(state.range(0)));
    sintegra::CabecalhoArquivo cab;
    cab.DataIni = QDate(2010, 3, 1);
    cab.DataFim = QDate(2010, 3, 31);
    // Handed to the device block by block, as the program writes its file; the disk is not timed.
    QFile nulo(QStringLiteral("/dev/null"));
    if (!nulo.open(QIODevice::WriteOnly)) {
        state.SkipWithError("/dev/null");
        return;
    }
    for (auto _ : state) {
        sintegra::GravadorSintegra g(dm, cab, {});
        g.gera(nulo);
        benchmark::DoNotOptimize(g.contadores());
    }
    state.SetComplexityN(state.range(0));
    state.counters["linhas_por_segundo"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_GravaSintegra)
    ->Arg(125000)
    ->Arg(250000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
