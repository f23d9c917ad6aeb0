#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/TrocaPdvVenda.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "tests/support/QuandoModal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The order screen's exchange: 2 × CANETA (3,00) keyed, ANA's billed sale 00000500 of one CANETA,
// the exchange operation 009 and the button shown (F11 billing, PARAFAT.USARTROCA).
class TrocaPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
             "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, "
             "3, 0, 'P')");
        exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', "
             "50)");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', 'VENDA', '2', 'S')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('009', 'TROCA', '1', 'S')");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
             "FATURADO, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '0001', "
             "'2026-03-01', 'S', 0, 0)");
        exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, PRECOUNIT) VALUES ('01', '55', '00000500', '00000007', '000007', '0000', 1, 3)");
        parametro("PARAFAT", "TPOPPAD", "001");
        parametro("PARAFAT", "TPOPTROCA", "009");
        parametro("PARAFAT", "FATURARPDVNOF11", "S");
        parametro("PARAFAT", "USARTROCA", "S");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    }
    void abreInclusao()
    {
        TelaPedido::abreInclusao();
        pdv::servicosPdv().troca = [this](QWidget *pai, const ContextoTroca &c, const EstadoTroca &atual) {
            return FMostraTrocaPdvVenda(pai, *cx, shell::sessaoAtual(), c, atual);
        };
        digita(S("7"));
        digita(S("2"));
        semMensagens();
    }
    static void enter(QWidget *w)
    {
        QTest::keyClick(w, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The exchange form from the keyboard: sale 500, its CANETA back (1 sold, proposed), Ok.
    static void trocaUmaCaneta(QWidget *w, bool &confirmada)
    {
        auto *f = qobject_cast<TFTrocaPdvVenda *>(w);
        EXPECT_NE(f, nullptr);
        if (!f) {
            w->close();
            return;
        }
        QTest::keyClicks(f->CodPedido, S("500"));
        enter(f->CodPedido);
        f->StringTroca->editItem(f->StringTroca->currentItem());
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClicks(editor, S("000007"));
        enter(editor);
        EXPECT_EQ(f->StringTroca->currentColumn(), 3);
        enter(f->StringTroca);
        EXPECT_EQ(f->VlrTroca->text(), S("3,00"));
        f->BtOk->click();
        confirmada = f->resultado().confirmada;
    }
};

// "&Troca" on a new order without a client: the exchange form opens, Ok saves the order with its
// exchange; the sale gives the order its client, the exchange order points back at both sales and
// the exchange's value is the order's exchange discount.
TEST_F(TrocaPDVNFiscTest, TrocaGravaOPedidoComOClienteDaVenda)
{
    abreInclusao();
    ASSERT_TRUE(form->btTroca->isVisible());
    ASSERT_TRUE(form->btTroca->isEnabled());
    ASSERT_TRUE(form->CodCliente2->text().isEmpty());
    bool confirmada = false;
    teste::quandoModal([&](QWidget *w) { trocaUmaCaneta(w, confirmada); });
    form->btTroca->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(confirmada);
    semMensagens();
    const QStringList venda = linhas("SELECT CODPEDIDO FROM PEDIDOC WHERE CODPEDIDOTROCA <> ''");
    ASSERT_EQ(venda.size(), 1);
    EXPECT_EQ(linhas("SELECT CODCLIENTE, DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDOTROCA <> ''"),
              QStringList{S("00000007|3.0000")});
    EXPECT_EQ(linhas("SELECT C.CODCLIENTE, C.CODOPER, C.CODPEDIDOVENDA, C.CODPEDIDOORIGINAL, I.CODPROD, "
                     "I.QUANTIDADE, I.PRECOUNIT FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA "
                     "AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODPEDIDO = "
                     "(SELECT CODPEDIDOTROCA FROM PEDIDOC WHERE CODPEDIDOTROCA <> '')"),
              QStringList{S("00000007|009|") + venda.value(0) + S("|00000500|000007|1.0000|3.0000")});
}

// Changing the stored order, the save shows its exchange again; Esc clears the form, Esc again asks
// whether to delete the exchange order, and No leaves with the order's exchange kept: the next save
// shows it once more and Ok writes it as it was.
TEST_F(TrocaPDVNFiscTest, AlteracaoSaiSemExcluirEMantemATroca)
{
    abreInclusao();
    bool confirmada = false;
    teste::quandoModal([&](QWidget *w) { trocaUmaCaneta(w, confirmada); });
    form->btTroca->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(confirmada);
    const QString venda = linhas("SELECT CODPEDIDO FROM PEDIDOC WHERE CODPEDIDOTROCA <> ''").value(0);
    ASSERT_FALSE(venda.isEmpty());
    semMensagens();

    ASSERT_TRUE(form->executa(ComandoPedido::Voltar));
    ASSERT_TRUE(form->executa(ComandoPedido::Alterar));
    QApplication::setActiveWindow(form); // again, once the exchange form has gone
    form->CodPedido->setFocus();
    digita(venda);
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    semMensagens();
    bool mostrada = false;
    teste::quandoModal([&](QWidget *w) {
        auto *f = qobject_cast<TFTrocaPdvVenda *>(w);
        EXPECT_NE(f, nullptr);
        if (!f) {
            w->close();
            return;
        }
        mostrada = f->StringTroca->item(0, 0)->text() == S("000007");
        // As the clerk presses them, on whatever holds the focus: the first clears, the second asks.
        for (int i = 0; i < 2 && f->isVisible(); ++i) {
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco && f->isAncestorOf(foco) ? foco : f, Qt::Key_Escape);
        }
    });
    EXPECT_FALSE(form->executa(ComandoPedido::SoGravar));
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Deseja excluir o pedido de troca?")});
    mensagens.limpa();

    bool deNovo = false;
    teste::quandoModal([&](QWidget *w) {
        auto *f = qobject_cast<TFTrocaPdvVenda *>(w);
        EXPECT_NE(f, nullptr);
        if (!f) {
            w->close();
            return;
        }
        deNovo = f->StringTroca->item(0, 0)->text() == S("000007");
        f->BtOk->click();
    });
    EXPECT_TRUE(form->executa(ComandoPedido::SoGravar));
    EXPECT_TRUE(deNovo);
    semMensagens();
    EXPECT_EQ(linhas("SELECT DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDOTROCA <> ''"),
              QStringList{S("3.0000")});
    EXPECT_EQ(linhas("SELECT I.CODPROD, I.QUANTIDADE FROM PEDIDOI I JOIN PEDIDOC C ON C.CODPEDIDO = "
                     "I.CODPEDIDO WHERE C.CODPEDIDOVENDA <> ''"),
              QStringList{S("000007|1.0000")});
}

// While an order is keyed, the exchange and the prescriptions buttons each have a key of their own, so
// Alt with it reaches that button and no other.
TEST_F(TrocaPDVNFiscTest, TrocaEReceitasComTeclasProprias)
{
    abreInclusao();
    // Every button that may show while keying, as a fully configured station shows them.
    for (QPushButton *b : {form->BtEntrega, form->BtReceitas, form->BtImportaListaEscolar, form->BtImpRes,
                           form->BtSoGrava, form->btTroca})
        b->setVisible(true);
    auto tecla = [](const QAbstractButton *b) {
        const QString t = b->text();
        const qsizetype i = t.indexOf(u'&');
        return i < 0 || i + 1 >= t.size() ? QChar() : t.at(i + 1).toUpper();
    };
    for (QAbstractButton *alvo :
         {static_cast<QAbstractButton *>(form->btTroca), static_cast<QAbstractButton *>(form->BtReceitas)}) {
        SCOPED_TRACE(alvo->objectName().toStdString());
        ASSERT_FALSE(tecla(alvo).isNull());
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            if (b != alvo && b->isVisible() && b->isEnabled()) {
                EXPECT_NE(tecla(b), tecla(alvo)) << b->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(form->btTroca->text().remove(u'&'), S("Troca"));
    EXPECT_EQ(form->BtReceitas->text().remove(u'&'), S("Receitas"));

    // The exchange's key opens the form from the grid.
    bool aberta = false;
    teste::quandoModal([&](QWidget *w) {
        aberta = qobject_cast<TFTrocaPdvVenda *>(w) != nullptr;
        w->close();
    });
    QTest::keyClick(form->GridPDV, tecla(form->btTroca).toLatin1(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return aberta; }));
}

} // namespace
