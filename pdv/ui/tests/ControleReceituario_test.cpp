#include "pdv/ui/ControleReceituario.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLineEdit>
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

// Enter goes down the numbers and confirms from the last; a product left without its number is
// asked for and the dialog stays.
TEST_F(ControleReceituarioTest, NumeroDeCadaProduto)
{
    TFControleReceituario d(lista());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Grid->item(1, 1)->text(), S("LENTE B"));
    d.Grid->setFocus();
    EXPECT_EQ(d.Grid->currentRow(), 0);
    QTest::keyClick(d.Grid, Qt::Key_Return);
    EXPECT_EQ(d.Grid->currentRow(), 1);
    QTest::keyClick(d.Grid, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Informe o receituário de todos os produtos."));
    mensagens.limpa();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Grid->currentRow(), 1);

    digitaNumero(d, 1, "R-12345678X");
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(d.lista().size(), 2u);
    EXPECT_EQ(d.lista()[1].numReceituario, S("R-12345678")); // the column's 10 characters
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
