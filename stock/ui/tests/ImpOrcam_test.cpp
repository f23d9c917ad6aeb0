#include "stock/ui/ImpOrcam.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using estoque::ModeloImpOrcam;
using estoque::TFImpOrcam;

namespace {

class ImpOrcamDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ImpOrcamDialogo()
    {
        teste::aplicacao();
        orcamento("00000123", QDate(2026, 6, 15));
        item("00000123", 1, "000001", "2", "10");
    }
};

TEST_F(ImpOrcamDialogo, AQuoteTypedAsDigitsIsShownPaddedAndOkHandsItBack)
{
    TFImpOrcam d(*conexao, ModeloImpOrcam::Origem::NF, S("00000001"));
    d.show();
    QApplication::setActiveWindow(&d);
    d.CodEmpresa->setFocus();
    QTest::keyClick(d.CodEmpresa, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), S("123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.CodOrc->text(), S("00000123"));
    EXPECT_EQ(d.Cliente->text(), S("JOAO"));
    EXPECT_EQ(d.NumItens->text(), S("1"));
    EXPECT_LE(d.sizeHint().height(), 740);
    EXPECT_TRUE(d.confirma());
    EXPECT_EQ(d.resultado().CodOrc, S("00000123"));
    EXPECT_EQ(d.resultado().CodEmpresa, S("01"));
}

TEST_F(ImpOrcamDialogo, AnEmptyQuoteOpensTheSearchAndItsCancelIsRefused)
{
    TFImpOrcam d(*conexao, ModeloImpOrcam::Origem::NF, S("00000001"));
    int pesquisas = 0;
    d.pesquisa = [&](const QString &empresa) {
        ++pesquisas;
        EXPECT_EQ(empresa, S("01"));
        return QString();
    };
    d.show();
    shell::MensageiroGravador m;
    EXPECT_FALSE(d.confirma());
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(m.textos(), QStringList(S("Código do orçamento não pode ficar em branco!")));
    EXPECT_TRUE(d.isVisible());
}

} // namespace
