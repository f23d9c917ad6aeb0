#include "station/ui/ComparaEncerra.h"
#include "station/ui/CoresGrades.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QItemSelectionModel>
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
    // The first row is selected on both sides from the start.
    for (QTableWidget *g : {f.GridVendBB, f.GridEncBB, f.GridVendTotProd, f.GridEncTotProd})
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0)) << g->objectName().toStdString();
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

// The grids' colours: from the third column on blue figures on their column's colour; the
// selected row on sky blue. Nozzle figures right-aligned, product figures from the left.
TEST(ComparaEncerraForm, CoresDasColunasEDaLinhaSelecionada)
{
    teste::aplicacao();
    TFComparaEncerra f(exemplo(), QDate(2012, 3, 15));
    const struct
    {
        QTableWidget *grade;
        int coluna;
        QColor fundo;
        Qt::Alignment alinhamento;
    } casos[] = {
        {f.GridVendBB, 2, kCorFundoBotao, Qt::AlignRight},
        {f.GridVendBB, 3, kCorFundoDica, Qt::AlignRight},
        {f.GridEncBB, 4, kCorFundoDica, Qt::AlignRight},
        {f.GridEncBB, 5, kCorFundoBotao, Qt::AlignRight},
        {f.GridVendTotProd, 2, kCorFundoBotao, Qt::AlignLeft},
        {f.GridVendTotProd, 3, kCorFundoDica, Qt::AlignLeft},
        {f.GridEncTotProd, 4, kCorFundoBotao, Qt::AlignLeft},
        {f.GridEncTotProd, 5, kCorFundoDica, Qt::AlignLeft},
        {f.GridEncTotProd, 6, kCorFundoBotao, Qt::AlignLeft},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade->objectName().toStdString() + " " + std::to_string(c.coluna));
        const QTableWidgetItem *i = c.grade->item(1, c.coluna);
        EXPECT_EQ(i->background().color(), c.fundo);
        EXPECT_EQ(i->foreground().color(), kCorNumeroComparacao);
        EXPECT_TRUE(Qt::Alignment(i->textAlignment()) & c.alinhamento);
    }
    // The code and description keep the grid's own colours.
    for (QTableWidget *g : {f.GridVendBB, f.GridEncTotProd})
        for (int coluna : {0, 1})
            EXPECT_EQ(g->item(0, coluna)->background().style(), Qt::NoBrush);
    for (QTableWidget *g : {f.GridVendBB, f.GridEncBB, f.GridVendTotProd, f.GridEncTotProd})
        for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(g->palette().color(grupo, QPalette::Highlight), kCorLinhaSelecionada);
}
