#include "stock/ui/PesqOrc.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using estoque::TFPesqOrc;

namespace {

class PesqOrcDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    PesqOrcDialogo() { teste::aplicacao(); }
};

TEST_F(PesqOrcDialogo, OpensWithYesterdayAndTodayAndAnEmptyGridThenF9ListsAndEnterPicks)
{
    const QDate hoje = QDate::currentDate();
    orcamento("00000001", hoje.addDays(-1));
    orcamento("00000002", hoje);
    TFPesqOrc d(*conexao);
    d.prepara(QString());
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.DataIni->text(), hoje.addDays(-1).toString(S("dd/MM/yyyy")));
    EXPECT_EQ(d.DataFim->text(), hoje.toString(S("dd/MM/yyyy")));
    EXPECT_EQ(d.GridPesqOrc->item(0, 1), nullptr);
    EXPECT_LE(d.sizeHint().width(), 1366);
    EXPECT_LE(d.sizeHint().height(), 740);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    ASSERT_EQ(d.GridPesqOrc->rowCount(), 2);
    EXPECT_EQ(d.GridPesqOrc->item(0, 1)->text(), S("00000002"));
    EXPECT_EQ(d.GridPesqOrc->item(0, 4)->text(), S("JOAO"));
    QTest::keyClick(d.GridPesqOrc, Qt::Key_Down);
    QTest::keyClick(d.GridPesqOrc, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.escolhido(), S("00000001"));
}

TEST_F(PesqOrcDialogo, AnEmptyPeriodSaysSoAndOkOnTheEmptyGridReturnsNoNumber)
{
    TFPesqOrc d(*conexao);
    d.prepara(S("02"));
    d.show();
    shell::MensageiroGravador m;
    d.pesquisa();
    ASSERT_EQ(m.textos().size(), 1);
    EXPECT_TRUE(m.textos()[0].startsWith(S("Não há registro(s) para empresa 02 no período de ")));
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.escolhido().isEmpty());
}

} // namespace
