#include "pdv/ui/TrocaPdvVenda.h"

#include "pdv/tests/support/BancoPdv.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

using namespace pdv;

namespace {

// Client 00000007's billed sale 00000500: 2 × 10.00 of 000010, 10 % off.
class TrocaPdvVendaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, TIPOPROD, PRECO) VALUES "
             "('000010', 'CAMISA', 'UN', 0, 'S', 'P', 20)");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
             "FATURADO, "
             "DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '0001', '2026-03-01', "
             "'S', 10, "
             "0)");
        exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "PRECOUNIT) VALUES ('01', '55', '00000500', '00000007', '000010', '0000', 2, 10)");
    }

    void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    void digitaNaCelula(QTableWidget *g, const char *texto)
    {
        g->editItem(g->currentItem());
        QWidget *editor = QApplication::focusWidget();
        if (auto *e = qobject_cast<QLineEdit *>(editor))
            e->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(texto));
        QTest::keyClick(editor ? editor : g, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    shell::MensageiroGravador mensagens{true};
};

// From the keyboard alone: the sale's number, the product's code, a quantity above the one sold put
// back with its message, Ok with the exchange of 2 × 9.00.
TEST_F(TrocaPdvVendaTest, TrocaDigitadaPeloTeclado)
{
    TFTrocaPdvVenda f(*cx, sessao, ContextoTroca{S("00000007"), D("100")}, EstadoTroca{});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.CodPedido, S("500"));
    enter(f.CodPedido);
    EXPECT_EQ(f.CodCliente->text(), S("00000007"));
    EXPECT_EQ(f.StringTroca->currentColumn(), 0);
    digitaNaCelula(f.StringTroca, "000010");
    ASSERT_EQ(f.StringTroca->currentColumn(), 3) << mensagens.textos().join(u'|').toStdString() << " celula "
                                                 << f.StringTroca->item(0, 0)->text().toStdString();
    EXPECT_EQ(f.StringTroca->item(0, 1)->text(), S("CAMISA"));
    EXPECT_EQ(f.StringTroca->item(0, 2)->text(), S("0000 - GRADE PADRÃO"));
    EXPECT_EQ(f.StringTroca->item(0, 4)->text(), S("9,00"));
    digitaNaCelula(f.StringTroca, "3");
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{
            S("Atenção esta sendo digitada uma quantidade maior \rque a vendida no Pedido...:  00000500.")});
    EXPECT_EQ(f.StringTroca->item(0, 3)->text(), S("2,000"));
    digitaNaCelula(f.StringTroca, "2");
    EXPECT_EQ(f.StringTroca->currentRow(), 1);
    EXPECT_EQ(f.VlrTroca->text(), S("18,00"));
    EXPECT_EQ(f.VlrLiquido->text(), S("82,00"));
    EXPECT_FALSE(f.CodPedido->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // The mnemonic clicks the button after its press animation.
    QTRY_VERIFY(f.resultado().confirmada);
    EXPECT_EQ(f.resultado().dados.troca.totalTroca, D("18"));
    EXPECT_EQ(f.resultado().dados.troca.matriz.NumItensTroca(), 1);
}

// Enter in the grid without a sale asks; with Yes the password panel opens and a wrong password is
// refused.
TEST_F(TrocaPdvVendaTest, SemPedidoAbreASenha)
{
    TFTrocaPdvVenda f(*cx, sessao, ContextoTroca{S("00000007"), D("100")}, EstadoTroca{});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.StringTroca->setFocus();
    f.StringTroca->setCurrentCell(0, 0);
    enter(f.StringTroca);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Atenção: nenhum pedido selecionado.\rtrocar mesmo assim?")});
    ASSERT_TRUE(f.PanelSenha->isVisible());
    QTest::keyClicks(f.Senha, S("X"));
    enter(f.Senha);
    EXPECT_EQ(mensagens.textos().value(1), S("Senha inválida!"));
}

// Enter on an empty code opens the product search; the product chosen is taken as the code, and a
// search left without a choice leaves the row empty.
TEST_F(TrocaPdvVendaTest, CodigoVazioAbreAPesquisaDeProdutos)
{
    TFTrocaPdvVenda f(*cx, sessao, ContextoTroca{S("00000007"), D("100")}, EstadoTroca{});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.CodPedido, S("500"));
    enter(f.CodPedido);
    ASSERT_EQ(f.StringTroca->currentColumn(), 0);
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe);
        bool aberta = false;
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<produtos::TFPesqProduto *>(w);
            EXPECT_NE(d, nullptr);
            aberta = true;
            if (!d || !escolhe) {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            d->EdtDescProd->setFocus();
            d->EdtDescProd->setText(S("CAMISA"));
            QTest::keyClick(d->EdtDescProd, Qt::Key_Return);
            QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Return);
        });
        f.StringTroca->setFocus();
        f.StringTroca->setCurrentCell(0, 0);
        enter(f.StringTroca);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aberta && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(f.StringTroca->item(0, 0)->text(), escolhe ? S("000010") : QString());
        EXPECT_EQ(f.StringTroca->currentColumn(), escolhe ? 3 : 0);
    }
    EXPECT_EQ(f.StringTroca->item(0, 1)->text(), S("CAMISA"));
    EXPECT_EQ(f.StringTroca->item(0, 3)->text(), S("2,000"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// A stored order's exchange shown for change: Esc clears the form, Esc again asks whether to delete
// the exchange order; No leaves the form with the exchange kept as it was.
TEST_F(TrocaPdvVendaTest, LimpaESaiSemExcluirATroca)
{
    EstadoTroca atual;
    atual.vendaComTroca = true;
    atual.matriz.cabecalho = {S("00000500"), S("00000007"), S("0001"), S("01/03/2026"), D("18")};
    ASSERT_TRUE(atual.matriz.FIncluiItem({S("000010"), S("0000"), D("2"), D("9"), {}}).aceita());
    TFTrocaPdvVenda f(*cx, sessao, ContextoTroca{S("00000007"), D("100"), true, S("00000700")}, atual);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(f.CodPedido->text(), S("00000500"));
    QTest::keyClick(f.CodPedido, Qt::Key_Escape);
    EXPECT_TRUE(f.CodPedido->text().isEmpty());
    EXPECT_TRUE(f.isVisible());
    mensagens.resposta = false;
    QTest::keyClick(f.CodPedido, Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Deseja excluir o pedido de troca?")});
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.resultado().confirmada);
    EXPECT_FALSE(f.resultado().excluida);
}

} // namespace
