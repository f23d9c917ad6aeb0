#include "station/ui/ComparaEncerra.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

ComparacaoEncerrante exemplo()
{
    ComparacaoEncerrante c;
    c.vendaBicos = {{S("01/01"), S("GASOLINA - TANQUE 1"), D("1000"), D("1030"), D("0"), D("30")},
                    {S("01/02"), S("GASOLINA - TANQUE 1"), D("2000"), D("2010"), D("0"), D("10")}};
    c.encBicos = {{S("01/01"), S("GASOLINA - TANQUE 1"), D("1000"), D("1030"), D("0"), D("30")},
                  {S("01/02"), S("GASOLINA - TANQUE 1"), D("2000"), D("2012.5"), D("2"), D("10.5")}};
    c.vendaProdutos = {
        {S("000045"), S("0102"), S("GASOLINA"), D("40"), D("5"), D("0"), D("200"), S("01/02"), S("*")},
        {S("000046"), S("0203"), S("DIESEL"), D("0"), D("4"), D("0"), D("0"), S("02/03"), S("*")}};
    c.encProdutos = {
        {S("000045"), S("0102"), S("GASOLINA"), D("40.5"), D("5"), D("0"), D("202.5"), S("01/02"), S("*")},
        {S("000046"), S("0203"), S("DIESEL"), D("10"), D("4"), D("0"), D("40"), S("02/03"), S("*")}};
    return c;
}

} // namespace

TEST(ComparaEncerraForm, TituloPaginasEDiferencasDaLinhaSelecionada)
{
    teste::aplicacao();
    TFComparaEncerra f(exemplo(), QDate(2012, 3, 15));
    EXPECT_EQ(f.windowTitle(), S("Comparação entre os dados da Venda e o Encerrante de : 15/03/2012"));
    EXPECT_TRUE(f.PCComparaEncerra->isTabVisible(0));
    EXPECT_TRUE(f.PCComparaEncerra->isTabVisible(1));
    EXPECT_FALSE(f.PCComparaEncerra->isTabVisible(2));
    EXPECT_EQ(f.DifFinal->text(), S("0,000"));
    // Selecting on the closing side selects the same sales row and shows closing minus sales.
    f.GridEncBB->setCurrentCell(1, 2);
    EXPECT_EQ(f.GridVendBB->currentRow(), 1);
    EXPECT_EQ(f.DifFinal->text(), S("2,500"));
    EXPECT_EQ(f.DifAfericao->text(), S("2,000"));
    EXPECT_EQ(f.DifSaida->text(), S("0,500"));
    f.GridVendTotProd->setCurrentCell(1, 0);
    EXPECT_EQ(f.GridEncTotProd->currentRow(), 1);
    EXPECT_EQ(f.DifQuantidade->text(), S("10,000"));
    EXPECT_EQ(f.DifTotUnit->text(), S("40,000"));
    EXPECT_EQ(f.GridVendTotProd->item(1, 6)->text(), S("02/03"));
}
