#include "stock/ui/PesqReferencia.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Enter takes the current row, Esc none.
TEST(PesqReferenciaTest, EnterEscolheEscCancela)
{
    teste::aplicacao();
    std::vector<ProdutoReferencia> lista(2);
    lista[0].codProd = S("000001");
    lista[1].codProd = S("000002");
    struct Caso
    {
        std::vector<Qt::Key> teclas;
        std::optional<int> esperado;
    } casos[] = {
        {{Qt::Key_Down, Qt::Key_Return}, 1},
        {{Qt::Key_Return}, 0},
        {{Qt::Key_Escape}, std::nullopt},
    };
    for (const Caso &c : casos) {
        TFPesqReferencia d(lista);
        d.show();
        QApplication::setActiveWindow(&d);
        d.activateWindow();
        d.Grid->setFocus();
        EXPECT_EQ(d.Grid->item(1, 7)->text(), S("000002"));
        for (Qt::Key k : c.teclas)
            QTest::keyClick(QApplication::focusWidget(), k);
        EXPECT_EQ(d.escolha(), c.esperado);
        EXPECT_FALSE(d.isVisible());
    }
}

} // namespace
