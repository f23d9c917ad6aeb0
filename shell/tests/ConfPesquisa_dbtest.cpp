#include "shell/cadastro/ConfPesquisa.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(ConfPesquisaDao, GaranteGravaELe)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TConfPesquisaDao dao(*c);
    EXPECT_FALSE(dao.le(QStringLiteral("combocliente")));
    // Opening the form for a key without a row leaves an empty configuration.
    ConfPesquisa nova = dao.garante(QStringLiteral("combocliente"));
    EXPECT_TRUE(nova.campos.isEmpty());
    ASSERT_TRUE(dao.le(QStringLiteral("COMBOCLIENTE")));
    EXPECT_TRUE(dao.le(QStringLiteral("COMBOCLIENTE"))->campos.isEmpty());

    nova.campos = {QStringLiteral("NOME"), QStringLiteral("CIDADE")};
    nova.decimais = 3;
    nova.somenteFilialAtiva = true;
    dao.grava(nova);
    auto lida = dao.le(QStringLiteral("ComboCliente"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->campos, nova.campos);
    EXPECT_EQ(lida->decimais, 3);
    EXPECT_TRUE(lida->somenteFilialAtiva);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT CAMPOS FROM CONFPESQUISA")).primeira().texto(u"CAMPOS"),
              QStringLiteral("NOME#CIDADE#"));
}

TEST(ConfPesquisaDao, AspasNaChaveSaoInofensivas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TConfPesquisaDao dao(*c);
    const QString chave = QStringLiteral("X' OR '1'='1");
    dao.garante(QStringLiteral("PRODUTO"));
    EXPECT_FALSE(dao.le(chave));
    dao.garante(chave);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CONFPESQUISA")).primeira().inteiro(u"N"),
              2);
    EXPECT_TRUE(dao.le(chave));
}

// The materials grid offers the material's stock and prices in the branch and its group's description
// on a database made by the update, not only the register's own columns.
TEST(ConfPesquisaDao, MateriaisComEstoqueEGrupo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const QStringList campos = FCamposFontePesquisa(*c, QStringLiteral("MATERIAIS"));
    for (const char *campo :
         {"CODMAT", "DESCRICAO", "ESTOQUE", "PRECOCUSTO", "QUANTBLOQUEADA", "PRECOMEDIO", "DESCGRUPO"})
        EXPECT_TRUE(campos.contains(QLatin1String(campo)))
            << campo << " in " << campos.join(',').toStdString();
}
