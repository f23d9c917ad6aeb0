// The searches a clerk types at station scale: the client search (prefix, code, contained, nothing
// typed) and the product lookup (code, reference, a product that does not exist) over a database
// of a million clients and a million products. The database is generated once and kept beside
// the benchmark program; later runs only bring its schema up to date.
#include "bench/ApiDireta.h"
#include "bench/BancoGerado.h"
#include "dbupdate/AtualizadorBanco.h"
#include "products/LocalizaPorChave.h"
#include "registers/PesquisaParceiros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLinhas = 1000000;
constexpr int kPagina = 50; // the grid's page

// Mostly upper case, as clerks type them, with one in eight names in mixed case.
const char *kGeraClientes =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE N VARCHAR(60); BEGIN WHILE (I <= 1000000) DO BEGIN "
    "N = DECODE(MOD(I * 7, 30), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'JOAO', 4, 'ANTONIO', 5, 'FRANCISCO', "
    "6, 'CARLOS', 7, 'PAULO', 8, 'PEDRO', 9, 'LUCAS', 10, 'LUIZ', 11, 'MARCOS', 12, 'LUIS', 13, 'GABRIEL', "
    "14, 'RAFAEL', 15, 'DANIEL', 16, 'MARCELO', 17, 'BRUNO', 18, 'EDUARDO', 19, 'FELIPE', 20, 'RAIMUNDO', "
    "21, 'RODRIGO', 22, 'MANOEL', 23, 'MATEUS', 24, 'ANDRE', 25, 'FERNANDO', 26, 'FABIO', 27, 'LEONARDO', "
    "28, 'GUSTAVO', 'JULIANA') || ' ' || "
    "DECODE(MOD(I / 30, 20), 0, 'SILVA', 1, 'SANTOS', 2, 'OLIVEIRA', 3, 'SOUZA', 4, 'RODRIGUES', "
    "5, 'FERREIRA', 6, 'ALVES', 7, 'PEREIRA', 8, 'LIMA', 9, 'GOMES', 10, 'COSTA', 11, 'RIBEIRO', "
    "12, 'MARTINS', 13, 'CARVALHO', 14, 'ALMEIDA', 15, 'LOPES', 16, 'SOARES', 17, 'FERNANDES', "
    "18, 'VIEIRA', 'BARBOSA') || ' ' || "
    "DECODE(MOD(I / 600, 20), 0, 'BARBOSA', 1, 'VIEIRA', 2, 'FERNANDES', 3, 'SOARES', 4, 'LOPES', "
    "5, 'ALMEIDA', 6, 'CARVALHO', 7, 'MARTINS', 8, 'RIBEIRO', 9, 'COSTA', 10, 'GOMES', 11, 'LIMA', "
    "12, 'PEREIRA', 13, 'ALVES', 14, 'FERREIRA', 15, 'RODRIGUES', 16, 'SOUZA', 17, 'OLIVEIRA', "
    "18, 'SANTOS', 'SILVA'); "
    "IF (MOD(I, 8) = 0) THEN N = SUBSTRING(N FROM 1 FOR 1) || LOWER(SUBSTRING(N FROM 2)); "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES (LPAD(:I, 8, '0'), :N, 'S'); "
    "I = I + 1; END END";

const char *kGeraProdutos =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000000) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO) VALUES "
    "(LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'R' || :I, 'F' || :I, 'S'); I = I + 1; END END";

struct BancoPesquisa
{
    db::Conexao::Parametros parametros =
        bancada::FBancoGerado(QStringLiteral("pesquisa-1m.fdb"), [](db::Conexao &c) {
            c.executarDireto(QString::fromLatin1(kGeraClientes));
            c.executarDireto(QString::fromLatin1(kGeraProdutos));
        });
};

BancoPesquisa &banco()
{
    static BancoPesquisa b;
    return b;
}

db::Conexao &conexao()
{
    static db::Conexao c;
    if (!c.conectado())
        c.conectar(banco().parametros);
    return c;
}

// The client search as the grid asks for it: the first page, or with nothing typed the first 500.
void pesquisaCliente(benchmark::State &state, const char *texto, bool contido, int linhas, const char *meta)
{
    cadastros::TPesquisaParceiro p(conexao(), cadastros::TipoPesquisa::Cliente);
    std::size_t achadas = 0;
    for (auto _ : state) {
        const auto itens = p.abre(QString::fromUtf8(texto), contido).proximas(linhas);
        achadas = itens.size();
        benchmark::DoNotOptimize(itens.data());
    }
    state.counters["linhas"] = double(achadas);
    state.SetLabel(meta);
}

void produto(benchmark::State &state, const char *texto, const produtos::ChavesPesquisa &chaves, bool achar,
             const char *meta)
{
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    db::Conexao &c = conexao();
    for (auto _ : state) {
        QString codigo = QString::fromUtf8(texto), chave;
        db::Resultado r;
        if (produtos::FLocalizaProduto(c, codigo, chaves, false, chave, 13, &r) != achar) {
            state.SkipWithError("resultado inesperado");
            break;
        }
    }
    state.SetLabel(meta);
}

const produtos::ChavesPesquisa kCodigoPrimeiro{QString::fromUtf8(produtos::ChaveCodigoProduto),
                                               QString::fromUtf8(produtos::ChaveReferencia),
                                               QString::fromUtf8(produtos::ChaveReferenciaFabricante)};
const produtos::ChavesPesquisa kReferenciaPrimeiro{QString::fromUtf8(produtos::ChaveReferencia),
                                                   QString::fromUtf8(produtos::ChaveCodigoProduto),
                                                   QString::fromUtf8(produtos::ChaveReferenciaFabricante)};

void BM_ClientePrefixoMaria(benchmark::State &s)
{
    pesquisaCliente(s, "MARIA", false, kPagina, "meta < 20 ms (antes 785-790 ms)");
}
void BM_ClientePrefixoM(benchmark::State &s)
{
    pesquisaCliente(s, "M", false, kPagina, "meta < 20 ms (antes 785-790 ms)");
}
void BM_ClienteCodigo(benchmark::State &s)
{
    pesquisaCliente(s, "654321", false, kPagina, "meta < 5 ms (antes 731 ms)");
}
void BM_ClienteContido(benchmark::State &s)
{
    pesquisaCliente(s, "SOUZA", true, kPagina, "meta < 200 ms a 1a pagina (antes 816 ms)");
}
void BM_ClienteVazio500(benchmark::State &s)
{
    pesquisaCliente(s, "", false, cadastros::TPesquisaParceiro::Limite, "meta < 50 ms (antes 1322 ms)");
}
void BM_ProdutoPorCodigo(benchmark::State &s)
{
    produto(s, "123456", kCodigoPrimeiro, true, "manter ~0,5 ms");
}
void BM_ProdutoPorReferencia(benchmark::State &s)
{
    produto(s, "R654321", kReferenciaPrimeiro, true, "meta < 5 ms (antes 410 ms)");
}
void BM_ProdutoInexistente(benchmark::State &s)
{
    produto(s, "NADA", kCodigoPrimeiro, false, "meta < 5 ms (antes 815 ms)");
}

} // namespace

// Medians of 5 runs, as the figures beside them were taken.
#define PESQUISA_BENCH(f)                                                                                    \
    BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2)
PESQUISA_BENCH(BM_ClientePrefixoMaria);
PESQUISA_BENCH(BM_ClientePrefixoM);
PESQUISA_BENCH(BM_ClienteCodigo);
PESQUISA_BENCH(BM_ClienteContido);
PESQUISA_BENCH(BM_ClienteVazio500);
PESQUISA_BENCH(BM_ProdutoPorCodigo);
PESQUISA_BENCH(BM_ProdutoPorReferencia);
PESQUISA_BENCH(BM_ProdutoInexistente);

// The anchors: the same answers by the bare statements, prepared once, through the client library
// (the first page by the upper-cased name's index; a code looked up by its key).
namespace {

void puro(benchmark::State &state, const char *sql, const std::vector<const char *> &valores)
{
    const db::Conexao::Parametros &p = banco().parametros;
    ComandoApiDireta cmd(p.banco.toUtf8(), sql, p.senha.toUtf8());
    for (std::size_t i = 0; i < valores.size(); ++i)
        cmd.texto(unsigned(i), valores[i]);
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        benchmark::DoNotOptimize(cmd.consultar(tra));
        cmd.confirmar(tra);
    }
}

const char *const kPaginaNome =
    "SELECT FIRST 50 CODCLIENTE, NOME FROM CLIENTE WHERE UPPER(NOME) STARTING WITH ? "
    "ORDER BY UPPER(NOME)";

void BM_ClientePrefixoMariaApiDireta(benchmark::State &s)
{
    puro(s, kPaginaNome, {"MARIA"});
}
void BM_ClienteCodigoApiDireta(benchmark::State &s)
{
    puro(s, "SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CODCLIENTE = ?", {"00654321"});
}
void BM_ClienteContidoApiDireta(benchmark::State &s)
{
    puro(s, "SELECT FIRST 50 CODCLIENTE, NOME FROM CLIENTE WHERE UPPER(NOME) LIKE ? ORDER BY NOME",
         {"%SOUZA%"});
}
void BM_ClienteVazio500ApiDireta(benchmark::State &s)
{
    puro(s, "SELECT FIRST 500 CODCLIENTE, NOME FROM CLIENTE ORDER BY NOME", {});
}
void BM_ProdutoPorCodigoApiDireta(benchmark::State &s)
{
    puro(s, "SELECT * FROM PRODUTO WHERE CODPROD = ?", {"123456"});
}
void BM_ProdutoPorReferenciaApiDireta(benchmark::State &s)
{
    puro(s, "SELECT * FROM PRODUTO WHERE REFERENCIA = ?", {"R654321"});
}
void BM_ProdutoInexistenteApiDireta(benchmark::State &s)
{
    puro(s, "SELECT * FROM PRODUTO WHERE CODPROD = ? OR REFERENCIA = ? OR REFFABRICANTE = ?",
         {"NADA", "NADA", "NADA"});
}

} // namespace

PESQUISA_BENCH(BM_ClientePrefixoMariaApiDireta);
PESQUISA_BENCH(BM_ClienteCodigoApiDireta);
PESQUISA_BENCH(BM_ClienteContidoApiDireta);
PESQUISA_BENCH(BM_ClienteVazio500ApiDireta);
PESQUISA_BENCH(BM_ProdutoPorCodigoApiDireta);
PESQUISA_BENCH(BM_ProdutoPorReferenciaApiDireta);
PESQUISA_BENCH(BM_ProdutoInexistenteApiDireta);
