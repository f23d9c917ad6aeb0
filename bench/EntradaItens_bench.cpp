// The counter order's code column at station scale: 1,000 scanned codes resolved against the
// 100,000 products of the shared generated database, as the grid resolves them one Enter at a
// time (scale-label check, the configured key order, the stock row). Goal: under 1 s for the
// thousand.
#include "bench/ProdutosGerados.h"
#include "pdv/CodigoProduto.h"

#include <benchmark/benchmark.h>

namespace {

db::Conexao &conexao()
{
    static bancada::BancoProdutos banco;
    static db::Conexao c;
    if (!c.conectado())
        c.conectar(banco.parametros);
    return c;
}

// A scan as the reader gives it: the reference of a product spread over the whole register,
// every tenth a code that is not there.
QStringList codigosLidos()
{
    QStringList v;
    for (int i = 0; i < 1000; ++i)
        v << (i % 10 == 9 ? QStringLiteral("X%1").arg(i) : QStringLiteral("R%1").arg((i * 9973) % 100000));
    return v;
}

void BM_ResolveMilCodigosLidos(benchmark::State &s)
{
    db::Conexao &c = conexao();
    const auto consulta = pdv::FConsultaProdutosBanco(c, QStringLiteral("01"), QStringLiteral("N"));
    pdv::ContextoCodigo ctx;
    ctx.validarEstoque = QStringLiteral("S");
    ctx.etiqueta = {QStringLiteral("2"), 7, QStringLiteral("P"), 5, 3};
    const QStringList codigos = codigosLidos();
    int achados = 0;
    for (auto _ : s) {
        achados = 0;
        for (const QString &codigo : codigos)
            achados += pdv::FProcCodProd(*consulta, codigo, ctx).produto ? 1 : 0;
    }
    if (achados != 900)
        s.SkipWithError("the scan did not find the 900 registered references");
    s.counters["meta_ms"] = 1000;
    s.SetLabel("meta < 1 s (1.000 códigos, 100.000 produtos)");
}

} // namespace

BENCHMARK(BM_ResolveMilCodigosLidos)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
