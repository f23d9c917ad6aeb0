#include "products/Subgrupos.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class SubgruposTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *g : {"001", "002", "003"})
            cx->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES (:PG, :PD)"),
                         {{QStringLiteral("PG"), QString::fromLatin1(g)},
                          {QStringLiteral("PD"), QStringLiteral("GRUPO ") + QString::fromLatin1(g)}});
    }

    void insere(const char *grupo, const char *subgrupo, const char *descricao = "X")
    {
        cx->executar(
            QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES (:PG, :PS, :PD)"),
            {{QStringLiteral("PG"), QString::fromLatin1(grupo)},
             {QStringLiteral("PS"), QString::fromLatin1(subgrupo)},
             {QStringLiteral("PD"), QString::fromLatin1(descricao)}});
    }
    shell::RepositorioCadastro repositorio() { return {*cx, descricaoSubgrupos()}; }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The next code is counted within the group: the others' codes do not count.
TEST_F(SubgruposTest, CodigoPropostoPorGrupo)
{
    for (const char *s : {"001", "002", "003", "004"})
        insere("001", s);
    insere("002", "999");
    insere("003", "001");
    insere("003", "AB");
    const struct
    {
        const char *grupo, *proposto;
    } casos[] = {
        {"001", "005"},
        {"002", "000"}, // the rightmost digits of 1000
        {"003", ""},    // the largest is a text code: nothing to count from
        {"004", "001"}, // a group without subgroups
    };
    for (const auto &c : casos)
        EXPECT_EQ(repositorio().proximaChave(QString::fromLatin1(c.grupo)), QString::fromLatin1(c.proposto))
            << c.grupo;

    const struct
    {
        const char *digitado, *gravado;
    } codigos[] = {{"7", "007"}, {"12", "012"}, {" 5 ", "005"}, {"AB", "AB"}, {"1A", "1A"}, {"123", "123"}};
    for (const auto &c : codigos)
        EXPECT_EQ(descricaoSubgrupos().normalizaChave(QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.gravado))
            << c.digitado;
}

// The same subgroup code in two groups is two rows: each is found, changed and deleted alone.
TEST_F(SubgruposTest, ChaveDeDuasColunas)
{
    insere("001", "002", "OLEOS");
    insere("002", "002", "FILTROS");
    auto r = repositorio();
    ASSERT_TRUE(r.localiza(QStringLiteral("002"), QStringLiteral("002")));
    EXPECT_EQ(db::paraTexto(
                  r.localiza(QStringLiteral("002"), QStringLiteral("002"))->at(QStringLiteral("DESCRICAO"))),
              QStringLiteral("FILTROS"));
    EXPECT_FALSE(r.localiza(QStringLiteral("002"), QStringLiteral("003")));

    r.altera({{QStringLiteral("CODGRUPO"), QStringLiteral("001")},
              {QStringLiteral("CODSUBGRUPO"), QStringLiteral("002")},
              {QStringLiteral("DESCRICAO"), QStringLiteral("LUBRIFICANTES")}});
    EXPECT_EQ(db::paraTexto(
                  r.localiza(QStringLiteral("002"), QStringLiteral("001"))->at(QStringLiteral("DESCRICAO"))),
              QStringLiteral("LUBRIFICANTES"));
    EXPECT_EQ(db::paraTexto(
                  r.localiza(QStringLiteral("002"), QStringLiteral("002"))->at(QStringLiteral("DESCRICAO"))),
              QStringLiteral("FILTROS"));

    r.exclui(QStringLiteral("002"), QStringLiteral("001"));
    EXPECT_FALSE(r.localiza(QStringLiteral("002"), QStringLiteral("001")));
    EXPECT_TRUE(r.localiza(QStringLiteral("002"), QStringLiteral("002")));
    EXPECT_EQ(r.chavesInteiras(), (std::vector<std::pair<QString, QString>>{{"002", "002"}}));
}

TEST_F(SubgruposTest, SubgrupoEmUsoNaoEExcluido)
{
    insere("001", "002", "MOTOR");
    insere("002", "002", "CAMBIO");
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES ('000001', '001', '002')"));
    const struct
    {
        const char *grupo, *descricao, *motivo;
    } casos[] = {
        {"001", "MOTOR",
         "O SubGrupo 002 - MOTOR não poderá ser excluído pois existe(m) Produto(s) utilizando o mesmo."},
        {"002", "CAMBIO", ""}, // the product is in another group
    };
    for (const auto &c : casos) {
        const shell::RegistroCadastro r{{QStringLiteral("CODGRUPO"), QString::fromLatin1(c.grupo)},
                                        {QStringLiteral("CODSUBGRUPO"), QStringLiteral("002")},
                                        {QStringLiteral("DESCRICAO"), QString::fromLatin1(c.descricao)}};
        EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, descricaoSubgrupos(), r), QString::fromUtf8(c.motivo))
            << c.grupo;
    }
}

TEST_F(SubgruposTest, LinhaDeIntegracaoComGrupoESubgrupo)
{
    const shell::DescricaoCadastro &d = descricaoSubgrupos();
    const shell::RegistroCadastro r{{QStringLiteral("CODGRUPO"), QStringLiteral("001")},
                                    {QStringLiteral("CODSUBGRUPO"), QStringLiteral("002")},
                                    {QStringLiteral("DESCRICAO"), QStringLiteral("MOTOR")}};
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("I")); // the integration is off
    sessao.UsarIntegracao = true;
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("E"));
    const db::Resultado linhas = cx->consultar(QStringLiteral("SELECT TABELA, CHAVE, ACAO FROM MVINTEG"));
    ASSERT_EQ(linhas.quantidade(), 1);
    EXPECT_EQ(linhas[0].texto(u"TABELA"), QStringLiteral("SUBGRUP"));
    EXPECT_EQ(linhas[0].texto(u"CHAVE"), QStringLiteral("001;002;"));
    EXPECT_EQ(linhas[0].texto(u"ACAO"), QStringLiteral("E"));
}

// Each group's code and description on the line of its first subgroup only, in group order.
TEST_F(SubgruposTest, ListagemAgrupada)
{
    insere("002", "001", "CAMBIO");
    insere("001", "002", "MOTOR");
    insere("001", "001", "FREIO");
    shell::PedidoLista pedido;
    PMontaListaSubgrupos(*cx, sessao, pedido);
    EXPECT_EQ(pedido.titulo1, QStringLiteral("Relatorio Sub-Grupos"));
    EXPECT_EQ(pedido.largura, 90);
    EXPECT_EQ(pedido.colunas1, QStringLiteral("Codigo,000;Grupo,013;Sub-Grupo,035;Descrição,058"));
    using Textos = std::vector<std::pair<int, QString>>;
    ASSERT_EQ(pedido.linhas.size(), 3u);
    EXPECT_EQ(pedido.linhas[0].textos, (Textos{{0, "001"}, {13, "GRUPO 001"}, {38, "001"}, {58, "FREIO"}}));
    EXPECT_EQ(pedido.linhas[1].textos, (Textos{{38, "002"}, {58, "MOTOR"}}));
    EXPECT_EQ(pedido.linhas[2].textos, (Textos{{0, "002"}, {13, "GRUPO 002"}, {38, "001"}, {58, "CAMBIO"}}));
}

} // namespace
