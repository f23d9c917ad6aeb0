#include "purchases/entrada/ui/AuxiliosItens.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using compras::ProdutoReferencia;

namespace {

ProdutoReferencia produto(const char *cod, const char *ativo = "S", const char *bloqueado = "N")
{
    ProdutoReferencia p;
    p.referencia = S("REF-1");
    p.descricao = S("OLEO ") + S(cod);
    p.codProd = S(cod);
    p.preco = D("1234.5");
    p.ativo = S(ativo);
    p.bloqueado = S(bloqueado);
    return p;
}

} // namespace

TEST(AuxiliosItens, GradeOfereceSoProdutosAtivosEDesbloqueados)
{
    const auto linhas = compras::FLinhasGridProdRef(
        {produto("000001"), produto("000002", "N"), produto("000003", "S", "S"), produto("000004", "")});
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].codProd, S("000001"));
    EXPECT_EQ(linhas[1].codProd, S("000004"));
    EXPECT_TRUE(compras::FLinhasGridProdRef({produto("000002", "N"), produto("000003", "S", "S")}).empty());

    const auto cab = compras::FCabecalhoGridProdRef(S("Cor"), S("Aplicação"));
    ASSERT_EQ(cab.size(), 11);
    EXPECT_EQ(cab[1], S("Cor"));
    EXPECT_EQ(cab[5], S("Aplicação"));
    EXPECT_EQ(cab[8], S("Cód. Prod."));
}

TEST(AuxiliosItens, EnterEscolheOProdutoDaLinhaEscDesiste)
{
    teste::aplicacao();
    compras::GradeProdutosReferencia g;
    QString escolhido;
    bool desistiu = false;
    g.aoEscolher = [&](const QString &c) { escolhido = c; };
    g.aoDesistir = [&] { desistiu = true; };
    g.preenche(compras::FCabecalhoGridProdRef(S("Cor"), S("Aplicação")),
               {produto("000001"), produto("000004")});
    g.show();
    g.setFocus();
    EXPECT_EQ(g.item(0, 4)->text(), S("1.234,50"));
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(escolhido, S("000004"));
    EXPECT_FALSE(g.isVisible());
    g.show();
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_TRUE(desistiu);
    EXPECT_FALSE(g.isVisible());
}

TEST(AuxiliosItens, PainelDaUltimaEntrada)
{
    teste::aplicacao();
    compras::PainelUltimaEntrada p;
    p.show();
    p.mostra(compras::DadosUltimaEntrada{QDate(2026, 3, 5), S("000013"), S("ATACADO NORTE"), D("7"), D("12"),
                                         D("13.2")});
    EXPECT_EQ(p.findChild<QLineEdit *>(S("DataUltEnt"))->text(), S("05/03/2026"));
    EXPECT_EQ(p.findChild<QLineEdit *>(S("NomeFornecUltEnt"))->text(), S("ATACADO NORTE"));
    EXPECT_EQ(p.findChild<QLineEdit *>(S("PrecoUltEnt"))->text(), S("13,20"));
    p.mostra(std::nullopt);
    EXPECT_TRUE(p.findChild<QLineEdit *>(S("FornecUltEnt"))->text().isEmpty());
    EXPECT_EQ(p.findChild<QLineEdit *>(S("QuantUltEnt"))->text(), S("0,00"));
    p.sair()->click();
    EXPECT_FALSE(p.isVisible());
}

TEST(AuxiliosItens, BaseIcmDeUmItemNovo)
{
    struct Caso
    {
        const char *modo, *aliq, *base, *fica;
    } casos[] = {{"I", "18", "61.11", "100"}, {"I", "0", "61.11", "61.11"}, {"A", "18", "61.11", "61.11"}};
    for (const auto &c : casos)
        EXPECT_EQ(compras::FBaseIcmAoEntrar(S(c.modo), D(c.aliq), D(c.base)), D(c.fica)) << c.modo << c.aliq;
}
