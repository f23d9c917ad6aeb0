#include "pdv/ui/ControleReceituario.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

class ControleReceituarioTest : public teste::TelaPedido
{
protected:
    static std::vector<ReceituarioItem> lista()
    {
        return {{S("000010"), S("0000"), S("R-1"), S("LENTE A")}, {S("000011"), S("0000"), {}, S("LENTE B")}};
    }
    static void digitaNumero(TFControleReceituario &d, int linha, const char *numero)
    {
        d.Grid->setCurrentCell(linha, 2);
        d.Grid->setFocus();
        d.Grid->editItem(d.Grid->item(linha, 2));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, S(numero));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(20);
    }
};

// Enter goes down the numbers and from the last goes to OK; a product left without its number is
// asked for and the dialog stays; numbers take digits only.
TEST_F(ControleReceituarioTest, NumeroDeCadaProduto)
{
    TFControleReceituario d(lista());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Grid->item(1, 1)->text(), S("LENTE B"));
    EXPECT_EQ(d.Grid->horizontalHeaderItem(1)->text(), S("Descrição Produto"));
    d.Grid->setFocus();
    EXPECT_EQ(d.Grid->currentRow(), 0);
    QTest::keyClick(d.Grid, Qt::Key_Return);
    EXPECT_EQ(d.Grid->currentRow(), 1);
    QTest::keyClick(d.Grid, Qt::Key_Return);
    EXPECT_TRUE(d.BtOK->hasFocus());
    d.BtOK->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Informe o receituário de todos os produtos."));
    mensagens.limpa();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Grid->currentRow(), 1);

    digitaNumero(d, 1, "R-12345678901X");
    EXPECT_TRUE(d.BtOK->hasFocus());
    d.BtOK->click();
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(d.lista().size(), 2u);
    EXPECT_EQ(d.lista()[1].numReceituario, S("1234567890")); // the column's 10 digits
}

// With the repeat box, 123 typed on the first row goes into the blank rows after it; a number
// already there stays. Limpar blanks them all.
TEST_F(ControleReceituarioTest, RepeteNumeroNasLinhasEmBranco)
{
    TFControleReceituario d({{S("000010"), S("0000"), {}, S("LENTE A")},
                             {S("000011"), S("0000"), {}, S("LENTE B")},
                             {S("000012"), S("0000"), S("77"), S("LENTE C")},
                             {S("000013"), S("0000"), {}, S("LENTE D")}});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.CbRepete->setChecked(true);
    digitaNumero(d, 0, "123");
    EXPECT_EQ(d.Grid->currentRow(), 1);
    QStringList numeros;
    for (int r = 0; r < 4; ++r)
        numeros << d.Grid->item(r, 2)->text();
    EXPECT_EQ(numeros, (QStringList{S("123"), S("123"), S("77"), S("123")}));
    d.BtLimpar->click();
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(d.Grid->item(r, 2)->text().isEmpty());
}

// Nothing to number: true at once, no window.
TEST_F(ControleReceituarioTest, ListaVaziaSemJanela)
{
    std::vector<ReceituarioItem> vazia;
    EXPECT_TRUE(TFControleReceituario::FInformaReceituarios(vazia));
}

// Esc leaves the list as it was and gives false.
TEST_F(ControleReceituarioTest, EscDeixaALista)
{
    std::vector<ReceituarioItem> l = lista();
    bool resultado = true;
    teste::quandoModal([](QWidget *w) {
        auto *d = dynamic_cast<TFControleReceituario *>(w);
        EXPECT_NE(d, nullptr);
        if (d)
            d->Grid->item(0, 2)->setText(S("OUTRO"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    resultado = TFControleReceituario::FInformaReceituarios(l);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(l[0].numReceituario, S("R-1"));
    EXPECT_EQ(l[1].numReceituario, QString());
}

} // namespace
