#include "stock/ui/ImpPDV.h"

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

using estoque::TFImpPDV;

namespace {

class ImpPDVDialogo : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ImpPDVDialogo()
    {
        teste::aplicacao();
        sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'VENDA', 'S')");
        sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
            "TOTALPEDIDO, "
            "FATURADO) VALUES ('01', '55', '00000010', '00000015', '001', '2026-06-15', 1234.5, 'S')");
    }
    estoque::ContextoPedidoMemoria contexto;
};

TEST_F(ImpPDVDialogo, AnOrderTypedFromTheKeyboardIsShownAndHandedOver)
{
    TFImpPDV d(*conexao, contexto, false);
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.CodEmpresa->text(), S("01"));
    EXPECT_EQ(d.TipoPedido->text(), S("55"));
    EXPECT_EQ(d.MostraPedido->count(), 1);
    d.CodPedido->setFocus();
    QTest::keyClicks(d.CodPedido, S("10"));
    QTest::keyClick(d.CodPedido, Qt::Key_Return);
    EXPECT_EQ(d.CodPedido->text(), S("00000010"));
    EXPECT_EQ(d.Cliente->text(), S("JOAO"));
    EXPECT_EQ(d.TotalPedido->text(), S("1.234,50"));
    EXPECT_EQ(d.MostraPedido->currentIndex(), 0); // the list points at the order shown
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(contexto.CodPedidoImpPDV(), S("00000010"));
    EXPECT_EQ(contexto.CodEmpresaImpPDV(), S("01"));
}

TEST_F(ImpPDVDialogo, AnInvalidTypeStopsOkAndKeepsTheDialogOpen)
{
    TFImpPDV d(*conexao, contexto, false);
    d.show();
    shell::MensageiroGravador m;
    d.TipoPedido->setText(S("52"));
    d.CodPedido->setText(S("10"));
    d.BtOk->click();
    EXPECT_EQ(m.textos(), QStringList(S("Tipo pedido inválido.")));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.TipoPedido->text().isEmpty());
    EXPECT_TRUE(contexto.CodPedidoImpPDV().isEmpty());
}

// OK with a blank number: the list's current row is taken (and checked as if typed); with no
// row chosen the number is required.
TEST_F(ImpPDVDialogo, OkComNumeroEmBrancoUsaALinhaAtualDaLista)
{
    const struct
    {
        int linha;
        const char *entregue, *mensagem;
    } casos[] = {{0, "00000010", nullptr}, {-1, "", "Pedido não pode ficar em branco!"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linha);
        contexto.defineImportacaoPDV(QString(), QString(), QString());
        TFImpPDV d(*conexao, contexto, false);
        d.show();
        shell::MensageiroGravador m;
        ASSERT_EQ(d.MostraPedido->count(), 1);
        d.MostraPedido->setCurrentIndex(k.linha);
        EXPECT_TRUE(d.CodPedido->text().isEmpty());
        d.BtOk->click();
        EXPECT_EQ(contexto.CodPedidoImpPDV(), QString::fromLatin1(k.entregue));
        if (k.mensagem) {
            EXPECT_EQ(m.textos(), QStringList(QString::fromUtf8(k.mensagem)));
            EXPECT_TRUE(d.isVisible());
        } else {
            EXPECT_EQ(m.textos(), QStringList());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.CodPedido->text(), S("00000010"));
            EXPECT_EQ(d.Cliente->text(), S("JOAO"));
        }
    }
}

} // namespace
