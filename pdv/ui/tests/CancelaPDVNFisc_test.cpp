#include "pdv/ui/PDVNFisc.h"

#include "pdv/PermissoesPedido.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "security/SenhaLiberacao.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;
using E = EstadoPedido;

namespace {

// Branch "01", user JOSE at full level, order 00000123 of 2 x 100,00 not billed; cancelling asks the
// release password "LIBERA" (PEDESENHASAIDAPDV, a PARAMPDV row of type 0).
class CancelaPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        mensagens.resposta = true;
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')");
        exec("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
             "CODVENDEDOR, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000123', 'N', '2026-03-01', "
             "'00000007', '0001', 0, 0)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CANETA AZUL')");
        exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, PRECOUNIT, UNIDADESAIDA) VALUES ('01', '55', '00000123', '00000007', '000001', "
             "'0000', 2, 100, 'UN')");
        parametro("PARATLM", "PEDESENHASAIDAPDV", "S");
        exec("UPDATE OR INSERT INTO PARAMPDV (CODEMPRESA, TIPOSENHAAOCANCELAR) VALUES ('01', 0) "
             "MATCHING (CODEMPRESA)");
        seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    }

    // The cancel password prompt answered with `senha`, or left with Cancel (empty); what it asked.
    static void senha(const char *texto, QStringList *pedidos)
    {
        teste::quandoModal([texto, pedidos](QWidget *w) {
            auto *campo = w->findChild<QLineEdit *>(S("Senha"));
            if (!campo) {
                w->close();
                return;
            }
            if (const auto *l = w->findChild<QLabel *>())
                pedidos->push_back(l->text());
            if (QString::fromLatin1(texto).isEmpty()) {
                qobject_cast<QDialog *>(w)->reject();
                return;
            }
            campo->setText(QString::fromLatin1(texto));
            qobject_cast<QDialog *>(w)->accept();
        });
    }
};

// Cancel on an order being altered asks the cancel password before anything changes: a refused or
// abandoned prompt keeps the alteration as it was; the right one returns to idle.
TEST_F(CancelaPDVNFiscTest, CancelOnAnAlterationAsksThePasswordFirst)
{
    struct Caso
    {
        const char *senha;
        E estado;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"ERRADA", E::Alteracao, "Senha inválida."},
        {"", E::Alteracao, nullptr},
        {"LIBERA", E::Ocioso, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.senha);
        abre();
        tecla(Qt::Key_F3);
        digitaNumero("123");
        ASSERT_EQ(form->modelo().estado(), E::Alteracao);
        ASSERT_TRUE(form->BtCancelar->isEnabled());
        const bool dataHabilitada = form->DataPedido->isEnabled();
        QStringList pedidos;
        senha(k.senha, &pedidos);
        mensagens.limpa();
        form->BtCancelar->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(pedidos, QStringList({kMsgSenhaCancelamento}));
        EXPECT_EQ(form->modelo().estado(), k.estado);
        if (k.estado == E::Alteracao) {
            EXPECT_EQ(form->DataPedido->isEnabled(), dataHabilitada);
            EXPECT_EQ(form->CodPedido->text().trimmed(), S("0000000123"));
            EXPECT_TRUE(form->BtCancelar->isEnabled());
        }
        if (k.mensagem) {
            EXPECT_TRUE(mensagens.textos().contains(QString::fromUtf8(k.mensagem)))
                << mensagens.textos().join(u'|').toStdString();
        }
        delete form.data();
    }
}

// A consultation (and an empty order) is left without a password.
TEST_F(CancelaPDVNFiscTest, ConsultationIsLeftWithoutPassword)
{
    abre();
    tecla(Qt::Key_F5);
    digitaNumero("123");
    ASSERT_EQ(form->modelo().estado(), E::Consulta);
    QStringList pedidos;
    senha("", &pedidos);
    form->BtCancelar->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
}

} // namespace
