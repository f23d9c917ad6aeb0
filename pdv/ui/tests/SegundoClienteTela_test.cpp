#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace pdv;

namespace {

// The order screen with the second client's row (PARAFAT.USACLIENTE2), ANA and BETO registered;
// order 00000123 of ANA names BETO as its second client.
class SegundoClienteTelaTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        cliente("00000007", "ANA");
        cliente("00000008", "BETO");
        vendedor("0007");
        parametro("PARAFAT", "INFCLIENTE", "S");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
             "CODCLIENTE2, CODVENDEDOR, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000123', 'N', "
             "'2026-03-01', '00000007', '00000008', '0007', 0, 0)");
    }
    void abre(bool usaCliente2, int tecla)
    {
        parametro("PARAFAT", "USACLIENTE2", usaCliente2 ? "S" : "N");
        TelaPedidoPdv::abre({1366, 700});
        aperta(tecla);
        mensagens.limpa();
    }
    void aperta(int k) { TelaPedidoPdv::tecla(k); }
    void sai(QLineEdit *campo, const char *texto, Qt::Key tecla)
    {
        campo->setFocus();
        campo->setText(QString::fromLatin1(texto));
        aperta(tecla);
    }
};

TEST_F(SegundoClienteTelaTest, RowOnlyWithItsParameter)
{
    for (const bool usa : {false, true}) {
        SCOPED_TRACE(usa);
        abre(usa, Qt::Key_F2);
        EXPECT_EQ(form->CodCliente3->isVisible(), usa);
        EXPECT_EQ(form->MostraCliente3->isVisible(), usa);
        EXPECT_EQ(form->lbCliente3->isVisible(), usa);
        if (usa) {
            EXPECT_TRUE(form->CodCliente3->isEnabled());
            // Beside the client on its row, whole inside the screen's width.
            EXPECT_EQ(form->CodCliente3->y(), form->CodCliente2->y());
            EXPECT_LE(form->MostraCliente3->geometry().right(), form->width());
        }
        delete form.data();
    }
}

// Tab leaves the field as typed; Enter pads it, shows the name and moves on; an unknown code is refused
// and the focus stays.
TEST_F(SegundoClienteTelaTest, TabChecksNothingEnterChecksAndMoves)
{
    abre(true, Qt::Key_F2);
    sai(form->CodCliente3, "8", Qt::Key_Tab);
    EXPECT_EQ(form->CodCliente3->text(), S("8"));
    EXPECT_TRUE(form->MostraCliente3->text().isEmpty());
    EXPECT_TRUE(mensagens.textos().isEmpty());

    sai(form->CodCliente3, "8", Qt::Key_Return);
    EXPECT_EQ(form->CodCliente3->text(), S("00000008"));
    EXPECT_EQ(form->MostraCliente3->text().trimmed(), S("BETO"));
    EXPECT_NE(QApplication::focusWidget(), form->CodCliente3);
    EXPECT_EQ(form->FPedidoDaTela().cabecalho.codCliente2, S("00000008"));

    sai(form->CodCliente3, "99", Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente não cadastrado.")});
    EXPECT_EQ(QApplication::focusWidget(), form->CodCliente3);
    EXPECT_TRUE(form->MostraCliente3->text().isEmpty());
}

// A consulted order shows its second client.
TEST_F(SegundoClienteTelaTest, ConsultationShowsTheSecondClient)
{
    abre(true, Qt::Key_F5);
    form->CodPedido->setFocus();
    form->CodPedido->setText(S("123"));
    aperta(Qt::Key_Return);
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_EQ(form->CodCliente3->text(), S("00000008"));
    EXPECT_EQ(form->MostraCliente3->text().trimmed(), S("BETO"));
    EXPECT_FALSE(form->CodCliente3->isEnabled());
}

} // namespace
