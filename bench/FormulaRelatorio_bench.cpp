// A report field's formula of 40 nodes, built and read for 100,000 rows, one fresh tree per row with
// the row's values entering as constants, as the report runs do; beside it the same arithmetic
// written in C++.
#include "reports/generator/expr/Expressao.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace relatorios::expr;

constexpr int kLinhas = 100000;

const QString kFormula = QStringLiteral(
    "SE(ITEM.VALOR > 100, ARREDONDA(ITEM.VALOR * 1.05 + ITEM.QTDE / 2), TRUNCA(ITEM.VALOR)) + "
    "TAMANHO(COPIA(MAIUSC(ITEM.NOME), 1, 5)) * 2 - ABS(ITEM.QTDE - 10) + SE(ITEM.NOME = 'DIESEL', 1, 0) + "
    "RAIZ(ITEM.VALOR * ITEM.VALOR)");

struct Linha
{
    double valor;
    int qtde;
    QString nome;
};

Linha linha(int i)
{
    return {50.0 + i % 200, i % 37, i % 3 ? QStringLiteral("gasolina comum") : QStringLiteral("DIESEL")};
}

void BM_FormulaRelatorio40Nos(benchmark::State &estado)
{
    double soma = 0;
    for (auto _ : estado) {
        for (int i = 0; i < kLinhas; ++i) {
            const Linha l = linha(i);
            const TFuncaoIdentificador campos = [&l](const QString &nome, PParametros &) -> PExpressao {
                if (nome == u"ITEM.VALOR")
                    return std::make_unique<TFloatLiteral>(l.valor);
                if (nome == u"ITEM.QTDE")
                    return std::make_unique<TIntegerLiteral>(l.qtde);
                if (nome == u"ITEM.NOME")
                    return std::make_unique<TStringLiteral>(l.nome);
                return nullptr;
            };
            const PExpressao e = FCriaExpressao(kFormula, nullptr, campos);
            if (!e->FNulo() && e->FTipoExpressao() == tReal)
                soma += e->FComoReal();
        }
    }
    benchmark::DoNotOptimize(soma);
    estado.counters["linhas"] = kLinhas;
}
BENCHMARK(BM_FormulaRelatorio40Nos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FormulaRelatorio40NosDireta(benchmark::State &estado)
{
    double soma = 0;
    for (auto _ : estado) {
        for (int i = 0; i < kLinhas; ++i) {
            const Linha l = linha(i);
            const double se =
                l.valor > 100 ? std::nearbyint(l.valor * 1.05 + l.qtde / 2.0) : std::trunc(l.valor);
            soma += se + l.nome.toUpper().left(5).size() * 2 - std::fabs(l.qtde - 10.0) +
                    (l.nome == u"DIESEL" ? 1 : 0) + std::sqrt(l.valor * l.valor);
        }
    }
    benchmark::DoNotOptimize(soma);
}
BENCHMARK(BM_FormulaRelatorio40NosDireta)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
