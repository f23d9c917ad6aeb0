#include "purchases/entrada/ui/LotesConsignacaoTela.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LotesConsignacaoTela : public ::testing::Test
{
protected:
    void SetUp() override { teste::aplicacao(); }
    std::vector<compras::LinhaLoteConsignado> linhas()
    {
        return {{S("L1"), {}, {}, S("P1"), Decimal(4), std::nullopt},
                {S("L2"), {}, {}, S("P2"), Decimal(5), std::nullopt}};
    }
    shell::MensageiroGravador mensagens{true};
};

// Enter checks each row and goes on; too much for the lot stays on it; the rows adding up to the item
// confirm with F12.
TEST_F(LotesConsignacaoTela, DigitaConfereEConfirma)
{
    compras::TFDevLotesConsig d(linhas(), S("Produto 000100 - PARAFUSO"), Decimal(6));
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.grade()->rowCount(), 2);
    EXPECT_EQ(d.grade()->item(0, 4)->text(), S("4,00"));
    EXPECT_EQ(QApplication::focusWidget(), d.baixar(0));
    QTest::keyClicks(d.baixar(0), S("5"));
    QTest::keyClick(d.baixar(0), Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A quantidade informada não pode ser maior que a quantidade disponível.")});
    EXPECT_EQ(QApplication::focusWidget(), d.baixar(0));
    mensagens.limpa();
    d.baixar(0)->setText(S("4"));
    QTest::keyClick(d.baixar(0), Qt::Key_Return);
    EXPECT_EQ(d.baixar(0)->text(), S("4,00"));
    EXPECT_EQ(QApplication::focusWidget(), d.baixar(1));
    d.baixar(1)->setText(S("1"));
    QTest::keyClick(d.baixar(1), Qt::Key_F12);
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{
            S("A quantidade informada para os lotes não pode ser menor que a quantidade total do produto")});
    EXPECT_TRUE(d.isVisible());
    d.baixar(1)->setText(S("2"));
    QTest::keyClick(d.baixar(1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.ok());
    QTest::keyClick(d.ok(), Qt::Key_F12);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.linhas()[1].baixar, Decimal(2));
}

// Esc with a quantity typed in the first row clears them; a second Esc closes.
TEST_F(LotesConsignacaoTela, EscLimpaDepoisFecha)
{
    compras::TFDevLotesConsig d(linhas(), {}, Decimal(6));
    d.show();
    QApplication::setActiveWindow(&d);
    d.baixar(0)->setText(S("1"));
    d.baixar(1)->setText(S("2"));
    QTest::keyClick(d.baixar(1), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.baixar(0)->text().isEmpty());
    EXPECT_TRUE(d.baixar(1)->text().isEmpty());
    QTest::keyClick(d.baixar(0), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(LotesConsignacaoTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a janela real";
    std::vector<compras::LinhaLoteConsignado> l = linhas();
    l[0].fabricacao = QDate(2026, 1, 10);
    l[0].validade = QDate(2027, 1, 10);
    l[1].baixar = Decimal(2);
    shell::MensageiroJanela caixas;
    shell::Mensageiro *gravador = shell::defineMensageiro(&caixas);
    compras::TFDevLotesConsig d(l, S("Produto 000100 - PARAFUSO"), Decimal(6));
    d.exec();
    shell::defineMensageiro(gravador);
}

} // namespace
