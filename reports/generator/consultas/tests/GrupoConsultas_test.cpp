// The query group over fixture queries held in memory: the nested loops, the mandatory and optional
// inner queries, the runs of equal keys, the operations of the columns and the final sort.
#include "reports/generator/consultas/Filtros.h"
#include "reports/generator/consultas/GrupoConsultas.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace relatorios::consultas;

namespace {

db::Resultado tabela(const QStringList &colunas, const std::vector<std::vector<db::Valor>> &linhas)
{
    auto c = std::make_shared<const db::Colunas>(colunas);
    std::vector<db::Linha> ls;
    for (const auto &l : linhas)
        ls.emplace_back(c, l);
    return db::Resultado(c, std::move(ls));
}

db::Valor I(std::int64_t v)
{
    return v;
}

// Sales (the main query), their items by sale (a parameter), the branches (no parameter), and the
// sales of one branch (a parameter bound to a group parameter).
struct Fixture
{
    std::map<int, int> aberturas;

    db::Resultado abre(const ConsultaGravada &c, const std::vector<std::pair<QString, db::Valor>> &valores)
    {
        ++aberturas[c.codigo];
        const auto valor = [&](const char *nome) {
            for (const auto &[n, v] : valores)
                if (n == QLatin1String(nome))
                    return v;
            ADD_FAILURE() << "parameter not given: " << nome;
            return db::Nulo;
        };
        const QStringList vendas = {S("VENDA"), S("VENDEDOR"), S("VALOR"), S("CODEMPRESA")};
        const std::vector<std::vector<db::Valor>> linhasVendas = {{I(1), S("A"), 10.0, S("01")},
                                                                  {I(2), S("A"), 20.0, S("01")},
                                                                  {I(3), S("B"), 7.0, S("02")},
                                                                  {I(4), S("A"), 5.0, S("01")}};
        switch (c.codigo) {
        case 1:
            return tabela(vendas, linhasVendas);
        case 2: {
            const std::int64_t venda = db::paraInteiro(valor("PVENDA"));
            const std::map<std::int64_t, std::vector<std::vector<db::Valor>>> itens = {
                {1, {{I(1), S("X"), I(2)}}},
                {2, {{I(2), S("Y"), I(1)}, {I(2), S("Z"), I(3)}}},
                {4, {{I(4), S("X"), I(1)}}}};
            const auto it = itens.find(venda);
            return tabela({S("VENDA"), S("PRODUTO"), S("QTD")},
                          it == itens.end() ? std::vector<std::vector<db::Valor>>{} : it->second);
        }
        case 3:
            return tabela({S("CODEMPRESA"), S("NOME")}, {{S("01"), S("Matriz")}, {S("02"), S("Filial")}});
        case 4: {
            std::vector<std::vector<db::Valor>> sel;
            for (const auto &l : linhasVendas)
                if (db::paraTexto(l[3]) == db::paraTexto(valor("PEMP")))
                    sel.push_back(l);
            return tabela(vendas, sel);
        }
        default:
            return tabela(vendas, {});
        }
    }
};

ConsultaGravada consulta(int codigo, const char *sql = "select * from T")
{
    ConsultaGravada c;
    c.codigo = codigo;
    c.sql = S(sql);
    return c;
}

DefinicaoCampo campo(const char *nome, const char *alias, const char *expressao, const char *operacao,
                     const char *tipo = "")
{
    return {S(alias), S(expressao), S(operacao), S(tipo), QString(), 0, S(nome)};
}

// Rows of the group as texts, column by column.
std::vector<QStringList> linhas(TQueryGroup &g)
{
    std::vector<QStringList> r;
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) {
        QStringList l;
        for (const QString &n : g.FNomesCampos())
            l << g.FTextoCampo(n);
        r.push_back(l);
    }
    g.Close();
    return r;
}

TEST(GrupoConsultas, LacosColunasEOrdem)
{
    const auto itens = [](TQueryGroup &g, bool obrigatoria) {
        g.PAdicionaQuery(S("ITENS"), obrigatoria, consulta(2, "select * from I where VENDA = :PVENDA"),
                         QString(), S("X.*PVENDA = PRINCIPAL.VENDA"));
    };
    const struct
    {
        const char *nome;
        int principal;
        std::function<void(TQueryGroup &)> define;
        std::vector<QStringList> esperado;
    } casos[] = {
        {"empty main query",
         99,
         [](TQueryGroup &g) { g.PAdicionaCampo(campo("VENDEDOR", "PRINCIPAL", "VENDEDOR", "V")); },
         {}},
        {"one row per run of equal sellers, sorted",
         1,
         [](TQueryGroup &g) {
             g.PAdicionaCampo(campo("VENDEDOR", "PRINCIPAL", "VENDEDOR", "V"));
             g.PAdicionaCampo(campo("TOTAL", "PRINCIPAL", "VALOR", "S", "N"));
         },
         {{S("A"), S("5")}, {S("A"), S("30")}, {S("B"), S("7")}}},
        {"a mandatory inner query without rows skips its sale",
         1,
         [&](TQueryGroup &g) {
             itens(g, true);
             g.PAdicionaCampo(campo("VENDA", "PRINCIPAL", "VENDA", "V", "N"));
             g.PAdicionaCampo(campo("QTD", "ITENS", "QTD", "S", "N"));
         },
         {{S("1"), S("2")}, {S("2"), S("4")}, {S("4"), S("1")}}},
        {"an optional one gives one combination with empty values",
         1,
         [&](TQueryGroup &g) {
             itens(g, false);
             g.PAdicionaCampo(campo("VENDA", "PRINCIPAL", "VENDA", "V", "N"));
             g.PAdicionaCampo(campo("QTD", "ITENS", "QTD", "S", "N"));
             g.PAdicionaCampo(campo("PROD", "ITENS", "PRODUTO", "X"));
         },
         {{S("1"), S("2"), S("X")},
          {S("2"), S("4"), S("Z")},
          {S("3"), S("0"), S("")},
          {S("4"), S("1"), S("X")}}},
        {"no key columns: one row of totals",
         1,
         [](TQueryGroup &g) {
             g.PAdicionaCampo(campo("N", "PRINCIPAL", "VENDA", "C", "N"));
             g.PAdicionaCampo(campo("TOTAL", "PRINCIPAL", "VALOR", "S", "N"));
             g.PAdicionaCampo(campo("MEDIA", "*FORMULA", "PRINCIPAL.VALOR * 2", "M", "N"));
             g.PAdicionaCampo(campo("MENOR", "PRINCIPAL", "VENDEDOR", "N"));
             g.PAdicionaCampo(campo("MAIOR", "PRINCIPAL", "VENDEDOR", "X"));
             g.PAdicionaCampo(campo("MINV", "PRINCIPAL", "VALOR", "N", "N"));
         },
         {{S("4"), S("42"), S("21"), S("A"), S("B"), S("5")}}},
        {"a fixed text as a key never breaks a run",
         1,
         [](TQueryGroup &g) {
             g.PAdicionaCampo(campo("ROTULO", "*TEXTO", "Total", "V"));
             g.PAdicionaCampo(campo("TOTAL", "PRINCIPAL", "VALOR", "S", "N"));
         },
         {{S("Total"), S("42")}}},
        {"relation filter on a query without parameters",
         1,
         [](TQueryGroup &g) {
             g.PAdicionaQuery(S("FILIAL"), true, consulta(3), QString(),
                              S("FILIAL.CODEMPRESA = principal.CODEMPRESA"));
             g.PAdicionaCampo(campo("VENDA", "PRINCIPAL", "VENDA", "V", "N"));
             g.PAdicionaCampo(campo("NOME", "FILIAL", "NOME", "V"));
         },
         {{S("1"), S("Matriz")}, {S("2"), S("Matriz")}, {S("3"), S("Filial")}, {S("4"), S("Matriz")}}},
    };
    for (const auto &c : casos) {
        Fixture f;
        TQueryGroup g([&f](const auto &q, const auto &v) { return f.abre(q, v); }, nullptr);
        g.PAdicionaQuery(S("PRINCIPAL"), true, consulta(c.principal), QString(), QString());
        c.define(g);
        EXPECT_EQ(linhas(g), c.esperado) << c.nome;
        if (f.aberturas.count(3)) {
            EXPECT_EQ(f.aberturas[3], 1) << "a query without parameters is only filtered again";
        }
        if (f.aberturas.count(2)) {
            EXPECT_EQ(f.aberturas[2], 4) << "reopened for every sale";
        }
    }
}

TEST(GrupoConsultas, ParametrosDoGrupoNaLigacaoENaCondicao)
{
    Fixture f;
    TQueryGroup g([&f](const auto &q, const auto &v) { return f.abre(q, v); }, nullptr);
    g.PAdicionaParametro(S("PEMPRESA"), S("T"));
    g.PAdicionaParametro(S("PMIN"), S("N"));
    g.PAdicionaQuery(S("PRINCIPAL"), true, consulta(4, "select * from V where CODEMPRESA = :PEMP"),
                     S("PEMP=PEMPRESA\\\\{{VALOR >= [[PMIN]]}}"), QString());
    g.PAdicionaCampo(campo("VENDA", "PRINCIPAL", "VENDA", "V", "N"));
    g.FParametro(S("pempresa")) = S("01");
    g.FParametro(S("PMIN")) = S("10");
    EXPECT_EQ(linhas(g), (std::vector<QStringList>{{S("1")}, {S("2")}}));
    g.FParametro(S("PMIN")) = 1.5;
    EXPECT_EQ(linhas(g), (std::vector<QStringList>{{S("1")}, {S("2")}, {S("4")}}));
    EXPECT_THROW(g.FParametro(S("PFALTA")), ErroDefinicao);
    // A null numeric parameter leaves the condition without its value: refused, not every row.
    g.FParametro(S("PMIN")) = db::Nulo;
    EXPECT_THROW(g.Open(), ErroDefinicao);
    EXPECT_FALSE(g.Active());
}

TEST(GrupoConsultas, DefinicoesRecusadas)
{
    Fixture f;
    const auto grupo = [&f] {
        auto g = std::make_unique<TQueryGroup>([&f](const auto &q, const auto &v) { return f.abre(q, v); },
                                               nullptr);
        g->PAdicionaQuery(S("PRINCIPAL"), true, consulta(1), QString(), QString());
        return g;
    };
    {
        auto g = grupo();
        g->PAdicionaCampo(campo("X", "NADA", "VALOR", "V"));
        try {
            g->Open();
            ADD_FAILURE() << "an unknown alias was read";
        } catch (const relatorios::expr::EExpression &e) {
            EXPECT_TRUE(e.mensagem().contains(S("Identificador desconhecido NADA.VALOR"))) << e.what();
            EXPECT_TRUE(e.mensagem().startsWith(S("Erro ao interpretar a expressão NADA.VALOR"))) << e.what();
        }
        EXPECT_FALSE(g->Active());
    }
    {
        auto g = grupo();
        g->PAdicionaCampo(campo("X", "PRINCIPAL", "VALOR", "V"));
        EXPECT_THROW(g->PAdicionaCampo(campo("x", "PRINCIPAL", "VENDA", "V")), ErroDefinicao);
        EXPECT_THROW(g->PAdicionaCampo(campo("A B", "PRINCIPAL", "VENDA", "V")), ErroDefinicao);
    }
    {
        auto g = grupo();
        g->PAdicionaQuery(S("ITENS"), true, consulta(2, "select * from I where VENDA = :PVENDA"), QString(),
                          S("X.*PVENDA = PRINCIPAL.NAOHA"));
        g->PAdicionaCampo(campo("X", "PRINCIPAL", "VALOR", "V"));
        EXPECT_THROW(g->Open(), ErroDefinicao);
    }
    {
        auto g = grupo();
        g->PAdicionaQuery(S("ITENS"), true, consulta(2, "select * from I where VENDA = :PVENDA"),
                          S("POUTRO=PGRUPO\\\\"), S("X.*PVENDA = PRINCIPAL.VENDA"));
        g->PAdicionaParametro(S("PGRUPO"), S("N"));
        g->PAdicionaCampo(campo("X", "PRINCIPAL", "VALOR", "V"));
        EXPECT_THROW(g->Open(), ErroDefinicao);
    }
}

} // namespace
