#include "shell/cadastro/ConfPesquisa.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfPesq.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

TEST(ConfPesq, ConfiguraECarregaDeNovo)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = 'S'"));
    MensageiroGravador mensagens;
    TabelaPesquisa() = QStringLiteral("comboproduto");
    {
        TFConfPesq f(*c);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(f.CkFilialAtiva()->isVisibleTo(&f));
        EXPECT_EQ(f.CamposSelecionados()->count(), 0);
        ASSERT_TRUE(f.CamposTabela()->count() > 0);
        EXPECT_EQ(f.CamposTabela()->item(0)->text(), QStringLiteral("CODPROD"));
        f.CamposTabela()->setCurrentRow(0);
        f.inclui();
        f.CamposTabela()->setCurrentRow(0); // DESCRICAO is now first
        f.inclui();
        EXPECT_EQ(f.CamposSelecionados()->count(), 2);
        f.CamposSelecionados()->setCurrentRow(0);
        QTest::keyClick(f.CamposSelecionados(), Qt::Key_Delete); // CODPROD back
        EXPECT_EQ(f.CamposSelecionados()->item(0)->text(), QStringLiteral("DESCRICAO"));
        f.Decimais()->setValue(3);
        f.CkFilialAtiva()->setChecked(true);
        f.BtOkClick();
    }
    auto conf = TConfPesquisaDao(*c).le(QStringLiteral("COMBOPRODUTO"));
    ASSERT_TRUE(conf);
    EXPECT_EQ(conf->campos, QStringList{QStringLiteral("DESCRICAO")});
    EXPECT_EQ(conf->decimais, 3);
    EXPECT_TRUE(conf->somenteFilialAtiva);

    TabelaPesquisa() = QStringLiteral("PRODGRADE");
    TFConfPesq outra(*c);
    outra.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(outra.CkFilialAtiva()->isVisibleTo(&outra));
    EXPECT_EQ(outra.CamposTabela()->count(), 5); // CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

#include "shell/ui/Grades.h"

#include <QTableWidget>

TEST(ConfPesq, GradeDaPesquisaComDecimais)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000001', 'OLEO', 1234.5)"));
    ConfPesquisa conf{QStringLiteral("COMBOPRODUTO"),
                      {QStringLiteral("CODPROD"), QStringLiteral("PRECO"), QStringLiteral("CODGRUPO")},
                      3};
    TConfPesquisaDao(*c).grava(conf);
    Recusa aviso;
    auto lida = FAbreConfPesquisa(*c, QStringLiteral("comboproduto"), &aviso);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(aviso.aceita());
    const auto colunas = FMontaColunasPesquisa(lida->tabela, lida->campos);
    QTableWidget g;
    g.setColumnCount(int(colunas.size()));
    PPreencheGradePesquisa(&g, colunas,
                           c->consultar(QStringLiteral("SELECT CODPROD, PRECO, DESCRICAO FROM PRODUTO")),
                           lida->decimais);
    ASSERT_EQ(g.columnCount(), 4); // CODPROD, PRECO, CODGRUPO, GRUPO
    EXPECT_EQ(colunas[0].titulo, QStringLiteral("PROD"));
    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("1234,500"));
    EXPECT_EQ(g.item(0, 3)->text(), QString()); // not in the query: empty
}
