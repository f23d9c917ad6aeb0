#include "station/ui/GradeMascara.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// A reading grid: column 2 with thousands dots, column 5 plain with three decimals, column 0 none.
struct GradeMascarada
{
    QTableWidget grade{1, 6};
    TDelegadoMascara *mascaras = new TDelegadoMascara(&grade);
    GradeMascarada()
    {
        mascaras->defineMascara(2, S("###,###,##0.000"));
        mascaras->defineMascara(5, S("0.000"));
        grade.setItemDelegate(mascaras);
    }
    QString mostra(int coluna, const QString &texto)
    {
        grade.setItem(0, coluna, new QTableWidgetItem(texto));
        return mascaras->textoExibido(grade.model()->index(0, coluna));
    }
};

TEST(GradeMascara, MostraOValorPelaMascaraDaColuna)
{
    teste::aplicacao();
    GradeMascarada g;
    const struct
    {
        int coluna;
        const char *celula, *mostrado;
    } casos[] = {
        {2, "1234567,5", "1.234.567,500"},
        {2, "1234567,500", "1.234.567,500"},
        {2, "1035,5", "1.035,500"},
        {2, "0", "0,000"},
        {2, "-12,5", "-12,500"},
        {2, "", ""},       // a nozzle without its stored row
        {2, "abc", "abc"}, // no number: as it stands
        {5, "1234567,5", "1234567,500"},
        // typed readings as the form reads them: the keypad dot, thousands dots
        {2, "1035.5", "1.035,500"},
        {2, "1.035,5", "1.035,500"},
        {5, "2.5", "2,500"},
        {2, "1,2,3", "1,2,3"},
        {0, "01/01", "01/01"},
        {0, "1234", "1234"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(g.mostra(c.coluna, QString::fromUtf8(c.celula)), QString::fromUtf8(c.mostrado))
            << c.coluna << " " << c.celula;
}

// The cell keeps the plain value: the editor opens on it and what is typed is what the cell holds.
TEST(GradeMascara, EditorAbreNoValorSimples)
{
    teste::aplicacao();
    GradeMascarada g;
    g.grade.setItem(0, 2, new QTableWidgetItem(S("1234567,500")));
    g.grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.grade));
    g.grade.setCurrentCell(0, 2);
    g.grade.edit(g.grade.currentIndex());
    auto *editor = g.grade.viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), S("1234567,500"));
    editor->clear();
    QTest::keyClicks(editor, "1035,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits queued
    EXPECT_EQ(g.grade.item(0, 2)->text(), S("1035,5"));
    EXPECT_EQ(g.mascaras->textoExibido(g.grade.model()->index(0, 2)), S("1.035,500"));
}

} // namespace
