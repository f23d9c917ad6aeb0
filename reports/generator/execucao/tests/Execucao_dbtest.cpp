// A layout run on the database: the layouts a user sees, a stored query bound by the layout's "Qy"
// rows and narrowed by its filter, a query group as a dataset, and the bindings that are refused.
#include "reports/generator/execucao/Execucao.h"

#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace relatorios::execucao;
using relatorios::consultas::ErroDefinicao;

namespace {

const bool kLocale = (QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)), true);

class ExecucaoBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CAIO')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(1, 'B - SEM DONO', 10, 20, NULL)",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(2, 'A - DA ANA', 10, 20, 'ANA')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(3, 'C - DO JOAO', 10, 20, 'JOAO')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(4, 'D - VAZIO', 10, 20, '')",
                 "INSERT INTO GREL_LAYOUTS_BANDAS (CODLAYOUT, CODBANDA, CODBANDAPAI, TIPOBANDA, IMPRIME, "
                 "ALTURABANDA, BORDASUP, BORDAINF) VALUES (1, 1, 0, 1000, 'S', 1, 2, 2)",
                 "INSERT INTO GREL_LAYOUTS_BANDAS_CAMPOS (CODLAYOUT, CODBANDA, CODCAMPO, ABREVQUERY, CAMPO, "
                 "LINHA, "
                 "COLUNA, ALTURA, LARGURA) VALUES (1, 1, 1, 'Q', 'NOME', 1, 1, 1, 10)",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    void consulta(int codQuery, const char *sql)
    {
        cx->executar(S("DELETE FROM GREL_LAYOUTS_QUERIES"));
        cx->executar(S("INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (:C, :Q)"),
                     {{S("C"), std::int64_t(codQuery)}, {S("Q"), S(sql)}});
        cx->executar(
            S("INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (1, 'Q', :C)"),
            {{S("C"), std::int64_t(codQuery)}});
    }
    void filtro(int cod, const char *relacao, const char *campo, int tipoFiltro, int tipoParam,
                const char *param)
    {
        cx->executar(
            S("INSERT INTO GREL_LAYOUTS_FILTROS (CODLAYOUT, ABREVQUERY, CODFILTRO, RAMO, TIPORELACAO, "
              "CAMPOTABELA, TIPOFILTRO, TIPOPARAM1, PARAMETRO1) VALUES (1, 'Q', :F, 0, :R, :C, :T, :P, "
              ":V)"),
            {{S("F"), std::int64_t(cod)},
             {S("R"), S(relacao)},
             {S("C"), S(campo)},
             {S("T"), std::int64_t(tipoFiltro)},
             {S("P"), std::int64_t(tipoParam)},
             {S("V"), S(param)}});
    }
    // The run's body lines (the page padding left out).
    QStringList roda(const relatorios::consultas::ValoresParametros &valores = {})
    {
        const Layout layout = FLayoutsDoUsuario(*cx, {}).at(1); // "B - SEM DONO"
        SaidaGravada saida({10, 0, 0});
        PExecutaRelatorio(*cx, layout, valores, nullptr, saida);
        QStringList l = saida.linhas();
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ExecucaoBanco, LayoutsDoUsuario)
{
    const auto descricoes = [this](const char *usuario) {
        QStringList d;
        for (const Layout &l : FLayoutsDoUsuario(*cx, S(usuario)))
            d << l.descricao;
        return d;
    };
    EXPECT_EQ(descricoes(""),
              QStringList({S("A - DA ANA"), S("B - SEM DONO"), S("C - DO JOAO"), S("D - VAZIO")}));
    EXPECT_EQ(descricoes(" ANA "), QStringList({S("A - DA ANA"), S("B - SEM DONO"), S("D - VAZIO")}));
    // A name is only ever a value.
    EXPECT_EQ(descricoes("A' OR 'A"), QStringList({S("B - SEM DONO"), S("D - VAZIO")}));
    const Layout l = FLayoutsDoUsuario(*cx, S("ANA")).front();
    EXPECT_EQ(l.codigo, 2);
    EXPECT_EQ(l.linhasPagina, 10);
    EXPECT_EQ(l.colunasPagina, 20);
    EXPECT_EQ(l.usuario, S("ANA"));
}

TEST_F(ExecucaoBanco, ConsultaLigadaEFiltradaPeloLayout)
{
    consulta(10, "SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CODCLIENTE >= :PDESDE ORDER BY CODCLIENTE");
    filtro(1, "Qy", "PDESDE", 0, 0, "PINICIO");
    filtro(2, "E", "NOME", 1, 1, "CAIO"); // NOME <> 'CAIO'
    EXPECT_EQ(roda({{S("PINICIO"), S("00000002")}}), QStringList({S("BIA")}));
    // The run-time parameter missing: the query's parameter stays unbound and is refused by name.
    try {
        roda();
        FAIL() << "ran with a parameter unbound";
    } catch (const ErroDefinicao &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PDESDE"))) << e.mensagem().toStdString();
    }
}

TEST_F(ExecucaoBanco, LigacaoDeParametroQueAConsultaNaoTem)
{
    consulta(10, "SELECT CODCLIENTE, NOME FROM CLIENTE");
    filtro(1, "Qy", "PNADA", 0, 0, "PINICIO");
    try {
        roda({{S("PINICIO"), S("1")}});
        FAIL() << "bound a parameter the query lacks";
    } catch (const ErroDefinicao &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PNADA"))) << e.mensagem().toStdString();
    }
}

TEST_F(ExecucaoBanco, GrupoDeConsultasComoConjunto)
{
    cx->executar(S("INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (20, 'SELECT NOME FROM CLIENTE')"));
    for (const char *sql : {
             "INSERT INTO GREL_AGRUP (CODAGRUP, QUERYPRINCIPAL) VALUES (5001, 20)",
             "INSERT INTO GREL_AGRUP_CAMPOS (CODAGRUP, ORDEMCAMPO, ABREVQUERY, CAMPO, OPERACAO, TIPO, "
             "NOMECAMPO) "
             "VALUES (5001, 1, 'PRINCIPAL', 'NOME', 'V', 'T', 'NOME')",
             "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (1, 'Q', 5001)",
         })
        cx->executar(S(sql));
    filtro(1, "E", "NOME", 0, 1, "*I*"); // the group's own rows narrowed by the layout
    EXPECT_EQ(roda(), QStringList({S("BIA"), S("CAIO")}));
}

} // namespace
