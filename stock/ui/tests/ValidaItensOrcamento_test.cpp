#include "stock/ui/ValidaItensOrcamento.h"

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

using estoque::TFValidaItensOrcamento;

namespace {

class ValidaItensDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ValidaItensDialogo()
    {
        teste::aplicacao();
        orcamento("00000123", QDate(2026, 6, 15));
        sql("UPDATE PRODUTO SET REFERENCIA = 'REF' || CODPROD");
        item("00000123", 1, "000001", "3", "10");
    }
    std::vector<estoque::ItemOrcImportado> itens;
};

TEST_F(ValidaItensDialogo, AReadingAndItsQuantityFromTheKeyboardAreListedAndEscAsksBeforeClearing)
{
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    d.show();
    QApplication::setActiveWindow(&d);
    d.CodBarra->setFocus();
    QTest::keyClicks(d.CodBarra, S("ref000001"));
    QTest::keyClick(d.CodBarra, Qt::Key_Return);
    ASSERT_TRUE(d.Quantidade->isEnabled());
    EXPECT_EQ(d.Quantidade->text(), S("1,00"));
    d.Quantidade->setText(S("2"));
    QTest::keyClick(d.Quantidade, Qt::Key_Return);
    ASSERT_EQ(d.Grid->rowCount(), 1);
    EXPECT_EQ(d.Grid->item(0, 2)->text(), S("2,00"));
    EXPECT_TRUE(d.CodBarra->text().isEmpty());

    shell::MensageiroGravador m(true);
    QTest::keyClick(d.CodBarra, Qt::Key_Escape);
    EXPECT_EQ(m.textos(), QStringList(S("Tem certeza que deseja cancelar todos os ítens confirmados?")));
    EXPECT_TRUE(itens.empty());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.CodBarra, Qt::Key_Escape); // empty list: cancelled
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(ValidaItensDialogo, OkClosesOnlyOnceEveryQuoteItemWasChecked)
{
    TFValidaItensOrcamento d(*conexao, S("00000123"), S("01"), itens);
    d.show();
    shell::MensageiroGravador m;
    d.BtOk->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m.textos(), QStringList(S("O produto \"000001\" não foi encontrado na validação!")));
    d.CodBarra->setText(S("REF000001"));
    d.leReferencia();
    d.confirmaItem();
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
