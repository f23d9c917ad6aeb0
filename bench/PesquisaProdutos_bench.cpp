// The product search dialog and the product form's consultation list at station scale: 100,000
// products, each with two grades in three branches (600,000 COMPPROD rows). Each figure is the
// time to the first screen (the grid's first page), by prefix and by containment, with and
// without the branch's stock columns. The plans of the prefix modes are printed once. The
// database is generated once beside the benchmark program.
#include "bench/BancoGerado.h"
#include "bench/ProdutosGerados.h"
#include "dbupdate/AtualizadorBanco.h"
#include "products/PesquisaProduto.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/PlanoConsulta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPrimeiraTela = 30; // rows a 1366x768 grid shows

bancada::BancoProdutos &banco()
{
    static bancada::BancoProdutos b;
    return b;
}

db::Conexao &conexao()
{
    static db::Conexao c;
    if (!c.conectado())
        c.conectar(banco().parametros);
    return c;
}

const QString kComEstoque =
    QStringLiteral("CODPROD#DESCRICAO#UNIDADESAIDA#PRECO#ESTOQUE#DISPONIVEL#CODGRADE#");

produtos::PedidoPesquisaProduto pedido(produtos::ModoPesquisa modo, const char *texto, int ordem,
                                       bool estoque)
{
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    static const produtos::CatalogoProduto cat = produtos::FCatalogoProduto(conexao());
    produtos::PedidoPesquisaProduto p;
    p.colunasProduto = cat.colunas;
    p.colunasBlob = cat.blobs;
    p.campos = estoque ? kComEstoque : QString();
    p.modo = modo;
    p.ordem = ordem;
    p.texto = QString::fromUtf8(texto);
    p.empresa = QStringLiteral("01");
    p.dataMov = QDate(2026, 12, 28);
    return p;
}

void primeiraTela(benchmark::State &state, const produtos::ConsultaMontada &c, const char *meta)
{
    db::Conexao &cx = conexao();
    int linhas = 0;
    for (auto _ : state) {
        const db::Resultado r = c.executaPagina(cx, 1, kPrimeiraTela);
        linhas = r.quantidade();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = linhas;
    state.SetLabel(meta);
}

void pesquisa(benchmark::State &s, produtos::ModoPesquisa modo, const char *texto, int ordem, bool estoque,
              const char *meta)
{
    primeiraTela(s, produtos::FMontaPesquisaProduto(pedido(modo, texto, ordem, estoque)), meta);
}

void consulta(benchmark::State &s, const char *texto, int ordem, const char *meta)
{
    primeiraTela(
        s, produtos::FMontaConsultaProdutos(pedido(produtos::ModoPesquisa::Nome, texto, ordem, true)), meta);
}

using produtos::ModoPesquisa;

void BM_PrefixoPorDescricao(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Nome, "PARAFUSO", 1, false, "meta < 200 ms");
}
void BM_PrefixoPorCodigo(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Nome, "PARAFUSO INOX", 0, false, "meta < 200 ms");
}
void BM_PrefixoEstoque(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Nome, "PARAFUSO", 1, true, "meta < 200 ms");
}
void BM_PrefixoEstoquePorCodigo(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Nome, "PARAFUSO", 0, true, "meta < 200 ms");
}
void BM_PrefixoReferencia(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Referencia, "R123", 4, true, "meta < 200 ms");
}
void BM_ContendoPorCodigo(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Contendo, "INOX 12", 0, false, "meta < 1 s");
}
void BM_ContendoPorDescricao(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Contendo, "INOX 12", 1, false, "meta < 1 s");
}
void BM_ContendoEstoque(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::Contendo, "INOX 12", 1, true, "meta < 1 s");
}
void BM_ContendoNadaAcha(benchmark::State &s)
{
    pesquisa(s, ModoPesquisa::ContendoTodas, "NADA DISSO", 0, true, "meta < 1 s (todas as linhas lidas)");
}
void BM_ConsultaCadastroPrefixo(benchmark::State &s)
{
    consulta(s, "PARAFUSO INOX", 1, "meta < 200 ms");
}
void BM_ConsultaCadastroPrefixoLargo(benchmark::State &s)
{
    consulta(s, "PARAFUSO", 1, "meta < 1 s (10.000 produtos agrupados)");
}

// The plans of the prefix modes, printed once before the figures.
struct Planos
{
    Planos()
    {
        for (const auto &[nome, modo, ordem] : {std::tuple{"nome/descrição", ModoPesquisa::Nome, 1},
                                                std::tuple{"nome/código", ModoPesquisa::Nome, 0},
                                                std::tuple{"referência", ModoPesquisa::Referencia, 4},
                                                std::tuple{"ref. fabricante", ModoPesquisa::RefFabricante, 5},
                                                std::tuple{"descrição 2", ModoPesquisa::Descricao2, 2},
                                                std::tuple{"descrição 3", ModoPesquisa::Descricao3, 3}}) {
            const QString sql = produtos::FMontaPesquisaProduto(pedido(modo, "X", ordem, true)).sql;
            std::fprintf(stderr, "plano %s: %s\n", nome,
                         qPrintable(teste::planoConsulta(banco().parametros, sql)));
        }
        const QString sql = produtos::FMontaConsultaProdutos(pedido(ModoPesquisa::Nome, "X", 1, true)).sql;
        std::fprintf(stderr, "plano consulta do cadastro: %s\n",
                     qPrintable(teste::planoConsulta(banco().parametros, sql)));
    }
};

void BM_Planos(benchmark::State &s)
{
    static Planos planos;
    for (auto _ : s)
        benchmark::DoNotOptimize(&planos);
}

} // namespace

#define PRODUTOS_BENCH(f)                                                                                    \
    BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2)
BENCHMARK(BM_Planos)->Iterations(1);
PRODUTOS_BENCH(BM_PrefixoPorDescricao);
PRODUTOS_BENCH(BM_PrefixoPorCodigo);
PRODUTOS_BENCH(BM_PrefixoEstoque);
PRODUTOS_BENCH(BM_PrefixoEstoquePorCodigo);
PRODUTOS_BENCH(BM_PrefixoReferencia);
PRODUTOS_BENCH(BM_ContendoPorCodigo);
PRODUTOS_BENCH(BM_ContendoPorDescricao);
PRODUTOS_BENCH(BM_ContendoEstoque);
PRODUTOS_BENCH(BM_ContendoNadaAcha);
PRODUTOS_BENCH(BM_ConsultaCadastroPrefixo);
PRODUTOS_BENCH(BM_ConsultaCadastroPrefixoLargo);
