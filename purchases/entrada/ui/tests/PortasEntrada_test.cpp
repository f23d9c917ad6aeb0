#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// The entry form of branch 01 with one entry, and a transfer invoice that branch 02 sent.
class PortasEntProd : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS) VALUES ('901', "
               "'9', 'S', 'COMPRA', '2')"));
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('551', 'TRANSF', 1)"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')"));
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
               "TOTALNF) VALUES ('01', '000012', '123456789', '901', '2026-03-15', '2026-03-14', 99.9)"));
        transferencia("00000001");
    }
    void TearDown() override
    {
        delete form.data();
        compras::instalaListagemNotas({});
        compras::instalaRecebimentoTransferencias({});
        TelaEntradaTeste::TearDown();
    }
    void transferencia(const char *numero)
    {
        const QString n = QString::fromLatin1(numero);
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO) VALUES ('02', '%1', '1', "
               "'551', '51')")
                 .arg(n));
        exec(
            S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES ('02', '%1', "
              "'%1', '1', '<NFe/>')")
                .arg(n));
    }
    QPushButton *botao(const char *nome) const
    {
        return qobject_cast<QPushButton *>(form->controle(QString::fromLatin1(nome)));
    }
};

} // namespace

TEST_F(PortasEntProd, TransferenciasContadasNaAtivacao)
{
    abre();
    EXPECT_EQ(botao("btTransferencia")->text(), S("&Transferência (1)"));
    // One more sent while the window was in the back: counted when it comes to the front again.
    transferencia("00000002");
    auto *outra = new QWidget;
    outra->show();
    QApplication::setActiveWindow(outra);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    delete outra;
    EXPECT_EQ(botao("btTransferencia")->text(), S("&Transferência (2)"));

    // The receiving window is another's: until it is installed the click says so, and then it runs
    // and the count follows what it received.
    compras::PRecebeTransferencias(*form);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O recebimento de notas de transferência não está instalado.")});
    compras::instalaRecebimentoTransferencias(
        [this](TFEntProd &) { exec(S("UPDATE NFSAIDC SET NFTRANSF = 'S' WHERE NUMNF = '00000001'")); });
    compras::PRecebeTransferencias(*form);
    EXPECT_EQ(botao("btTransferencia")->text(), S("&Transferência (1)"));
}

TEST_F(PortasEntProd, F6ELista)
{
    int aberturas = 0;
    abre();
    // Not installed: F6 and "&Lista" say so; nothing else happens.
    teste::teclaNoForm(form, Qt::Key_F6);
    botao("BtLista")->click();
    EXPECT_EQ(mensagens.textos(), QStringList(2, S("A listagem de notas não está instalada.")));
    compras::instalaListagemNotas([&aberturas](TFEntProd &) { ++aberturas; });
    mensagens.limpa();
    teste::teclaNoForm(form, Qt::Key_F6);
    EXPECT_EQ(aberturas, 1);
    botao("BtLista")->click();
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    // A branch without entries: "&Lista" warns and opens nothing.
    exec(S("DELETE FROM NFENTRC"));
    botao("BtLista")->click();
    EXPECT_EQ(aberturas, 2);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().startsWith(S("Não existem notas de entradas cadastradas")));
}
