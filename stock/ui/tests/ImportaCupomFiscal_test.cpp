#include "stock/ui/ImportaCupomFiscal.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "stock/tests/support/ContextoPedidoMemoria.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using estoque::TFImportaCumpomFiscal;

namespace {

class CupomDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    CupomDialogo()
    {
        teste::aplicacao();
        sql("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO) VALUES ('01', '0001', '000023', "
            "'2026-06-15')");
    }
    estoque::ContextoPedidoMemoria contexto;
};

TEST_F(CupomDialogo, TypedWithoutZerosFromTheKeyboardIsHandedOverPadded)
{
    contexto.caixaCupomImportado = S("0009|000001"); // a leftover from an earlier import
    TFImportaCumpomFiscal d(*conexao, contexto);
    EXPECT_TRUE(contexto.CaixaCupomImportado().isEmpty());
    d.show();
    QApplication::setActiveWindow(&d);
    d.Caixa->setFocus();
    QTest::keyClicks(d.Caixa, S("1"));
    QTest::keyClick(d.Caixa, Qt::Key_Return);
    EXPECT_EQ(d.Caixa->text(), S("0001"));
    QTest::keyClicks(d.Cupom, S("23"));
    EXPECT_EQ(d.MostraCaixaCupom->currentText(), S("0001 - 000023"));
    QTest::keyClick(d.Cupom, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.BtOk);
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(contexto.CaixaCupomImportado(), S("0001|000023"));
}

TEST_F(CupomDialogo, AnUnknownRegisterIsRefusedAndNothingHandedOver)
{
    TFImportaCumpomFiscal d(*conexao, contexto);
    d.show();
    shell::MensageiroGravador m;
    d.Caixa->setText(S("7"));
    d.Cupom->setText(S("23"));
    d.BtOk->click();
    EXPECT_EQ(m.textos(), QStringList(S("Código de caixa não cadastrado!")));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Caixa->text().isEmpty());
    EXPECT_TRUE(contexto.CaixaCupomImportado().isEmpty());
}

} // namespace
