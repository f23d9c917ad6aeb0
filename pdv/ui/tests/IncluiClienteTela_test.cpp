#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QDialog>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace pdv;

namespace {

// The order screen with its client row (PARAFAT.INFCLIENTE) and order 00000123 of ANA; the client
// register's opening counted.
class IncluiClienteTelaTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        cliente("00000007", "ANA");
        vendedor("0007");
        parametro("PARAFAT", "INFCLIENTE", "S");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
             "CODVENDEDOR, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000123', 'N', '2026-03-01', "
             "'00000007', '0007', 0, 0)");
    }
    void instalaCadastro()
    {
        servicosPdv().cadastroClientes = [this] { ++aberturas; };
    }
    // The screen's own level 3, the client register's `nivelCadastro`.
    static void niveis(const char *nivelCadastro)
    {
        nivel("3");
        shell::PAdicionaNivelAcesso(S("Cad00018"), QString::fromLatin1(nivelCadastro));
    }

    int aberturas = 0;
};

TEST_F(IncluiClienteTelaTest, BesideTheClientOnlyWithItsRow)
{
    for (const bool infCliente : {false, true}) {
        SCOPED_TRACE(infCliente);
        parametro("PARAFAT", "INFCLIENTE", infCliente ? "S" : "N");
        abre({1366, 700});
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->BtIncluiClie->isVisible(), infCliente);
        if (infCliente) {
            EXPECT_EQ(form->BtIncluiClie->toolTip(), S("Cadastro de Cliente"));
            EXPECT_EQ(form->BtIncluiClie->y(), form->CodCliente2->y());
            EXPECT_GT(form->BtIncluiClie->x(), form->CodCliente2->geometry().right());
            EXPECT_LT(form->BtIncluiClie->geometry().right(), form->MostraCliente2->x());
        }
        delete form.data();
    }
}

// Enabled with the client field: in an inclusion, not while idle, and in an alteration only when
// the client may be changed.
TEST_F(IncluiClienteTelaTest, EnabledWithTheClientField)
{
    abre({1366, 700});
    EXPECT_FALSE(form->BtIncluiClie->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_TRUE(form->BtIncluiClie->isEnabled());
    delete form.data();

    for (const bool podeAlterar : {false, true}) {
        SCOPED_TRACE(podeAlterar);
        parametro("PARATLM", "PERMITEALTERARCLIENTEPDV", podeAlterar ? "S" : "N");
        abre({1366, 700});
        tecla(Qt::Key_F3);
        digitaNumero("123");
        ASSERT_EQ(form->modelo().estado(), EstadoPedido::Alteracao);
        EXPECT_EQ(form->CodCliente2->isEnabled(), podeAlterar);
        EXPECT_EQ(form->BtIncluiClie->isEnabled(), podeAlterar);
        mensagens.resposta = false;
        tecla(Qt::Key_Escape);
        delete form.data();
        mensagens.resposta = true;
        mensagens.limpa();
    }
}

// The client register's own level decides, not the order screen's; F2 in the client field presses
// the button.
TEST_F(IncluiClienteTelaTest, RegisterLevelDecidesByClickAndF2)
{
    struct Caso
    {
        const char *nivelCadastro;
        bool porF2;
        bool abre;
    };
    for (const Caso c :
         {Caso{"0", false, false}, Caso{"0", true, false}, Caso{"2", false, true}, Caso{"2", true, true}}) {
        SCOPED_TRACE(testing::Message() << c.nivelCadastro << " F2 " << c.porF2);
        aberturas = 0;
        instalaCadastro();
        abre({1366, 700});
        tecla(Qt::Key_F2);
        niveis(c.nivelCadastro);
        mensagens.limpa();
        if (c.porF2) {
            form->CodCliente2->setFocus();
            tecla(Qt::Key_F2);
        } else {
            form->BtIncluiClie->click();
        }
        EXPECT_EQ(aberturas, c.abre ? 1 : 0);
        if (c.abre) {
            EXPECT_TRUE(mensagens.textos().isEmpty());
        } else {
            ASSERT_EQ(mensagens.mensagens().size(), 1u);
            EXPECT_EQ(mensagens.mensagens()[0].texto, S("Usuário sem acesso ao cadastro de clientes."));
            EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Aviso);
        }
        EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
        mensagens.resposta = true;
        delete form.data();
        mensagens.limpa();
    }
}

// Beside the button the client field's keys still reach the screen once: Enter on a refused client
// refuses it and keeps the focus there, it does not go on to the search of the emptied field.
TEST_F(IncluiClienteTelaTest, EnterInTheClientFieldRunsItsCheckOnce)
{
    cliente("00000002", "INATIVO", "N");
    instalaCadastro();
    abre({1366, 700});
    tecla(Qt::Key_F2);
    mensagens.limpa();
    int janelas = 0;
    teste::quandoModal([&janelas](QWidget *w) {
        ++janelas;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    });
    form->CodCliente2->setFocus();
    form->CodCliente2->setText(S("2"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente não cadastrado.")});
    EXPECT_EQ(janelas, 0) << "no search opened";
    EXPECT_EQ(QApplication::focusWidget(), form->CodCliente2);
    EXPECT_EQ(aberturas, 0);
}

} // namespace
