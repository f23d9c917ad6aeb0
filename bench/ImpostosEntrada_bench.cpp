// The order entry's item taxes for a large order: CarregaImpostos and the CFOP
// choice for 10,000 items, the registers read once per order (the product sets
// and the CFOP tables kept in memory). Goal: under 0.5 s.
#include "billing/regras/CfopTratamento.h"
#include "billing/regras/ImpostosItem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ImpostosECfopDezMilItens(benchmark::State &s)
{
    using namespace faturamento;
    std::vector<ProdutoImpostos> produtos(100);
    for (std::size_t i = 0; i < produtos.size(); ++i) {
        ProdutoImpostos &p = produtos[i];
        p.codProd = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        for (std::size_t r = 0; r < 4; ++r)
            p.regioes[r] = {Decimal(7 + static_cast<int>(r)), Decimal(100),
                            QStringLiteral("0%1").arg(i % 3 == 0 ? "60" : "00"),
                            QStringLiteral("M0%1").arg(r)};
        p.valorIpi = Decimal::doTexto(u"0.35");
    }
    ClienteImpostos cliente;
    cliente.estado = QStringLiteral("MG");
    cliente.pessoaFJ = QStringLiteral("J");
    ParametrosImpostos par;
    par.regioes = {QStringLiteral("SP"), QStringLiteral("MG"), QStringLiteral("RJ"), QStringLiteral("BA")};
    const QStringList cst060{QStringLiteral("5405"), QStringLiteral("6102")};
    const QStringList cst000{QStringLiteral("5102"), QStringLiteral("6102")};
    FontesCfop f;
    f.simplesNacionalComNFe = [] { return false; };
    f.doCsosn = [](const QString &) { return QStringList(); };
    f.doCst = [&](const QString &cst) { return cst == u"060" ? cst060 : cst000; };
    f.usaCfopProduto = [] { return false; };
    f.doProduto = [](const QString &) { return QStringList(); };
    const TCFOPTratamento cfops(f);
    const CandidatosCfop candidatos =
        FCandidatosCfop(QStringLiteral("6102/5102"), QStringLiteral("5405/    "));
    int com6102 = 0;
    for (auto _ : s) {
        com6102 = 0;
        for (int n = 0; n < 10000; ++n) {
            const ProdutoImpostos &p = produtos[static_cast<std::size_t>(n) % produtos.size()];
            const ImpostosItem i =
                CarregaImpostos(p, cliente, {QStringLiteral("2"), QStringLiteral("S"), false, false}, par,
                                Decimal(3), Decimal(10), Decimal(), QString());
            com6102 += cfops.PCFOPItem(p.codProd, i.ct, candidatos, i.codCsosn) == u"6102" ? 1 : 0;
        }
    }
    if (com6102 != 10000)
        s.SkipWithError("every item takes 6102, the first candidate its CST admits");
    s.counters["meta_ms"] = 500;
    s.SetLabel("meta < 0,5 s (10.000 itens)");
}

} // namespace

BENCHMARK(BM_ImpostosECfopDezMilItens)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
