#include "pdv/ui/GridRen.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

LinhaRentabilidade linha(const char *cod, const char *rentOper)
{
    LinhaRentabilidade l;
    l.codProd = QString::fromLatin1(cod);
    l.descricao = QStringLiteral("ITEM");
    l.figuras.RentabilidadeOperacional = D(rentOper);
    l.figuras.EmissaoDocumento = D("1.00");
    return l;
}

GradeRentabilidade grade(const char *rentPedido)
{
    ResultadoRentabilidade r;
    for (const char *rent : {"0", "14.99", "15.00", "-2.00"})
        r.linhas.push_back(linha("0001", rent));
    r.totais.TotalValorLiquido = D("100.00");
    r.totais.RentabilidadeOperacionalPedido = D(rentPedido);
    return FMontaGradeRentabilidade(r, D("15"));
}

TEST(GridRen, CoresColunaOcultaETotais)
{
    teste::aplicacao();
    TFGridRen f;
    f.PPreenche(grade("10.00"));
    ASSERT_EQ(f.Grid->rowCount(), 4);
    EXPECT_EQ(f.Grid->columnCount(), 15);
    EXPECT_TRUE(f.Grid->isColumnHidden(8));
    EXPECT_EQ(f.Grid->item(0, 8)->text(), S("1,00"));
    struct Esperado
    {
        QColor fundo, texto;
    };
    const QColor verde(0, 128, 0);
    const Esperado esperado[] = {
        {verde, Qt::white}, {Qt::yellow, Qt::black}, {verde, Qt::white}, {Qt::red, Qt::white}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        for (int c : {0, 14}) {
            EXPECT_EQ(f.Grid->item(r, c)->background().color(), esperado[r].fundo);
            EXPECT_EQ(f.Grid->item(r, c)->foreground().color(), esperado[r].texto);
            EXPECT_TRUE(f.Grid->item(r, c)->font().bold());
        }
    }
    EXPECT_EQ(f.edTotVenda->text(), S("100,00"));
    EXPECT_TRUE(f.edPercentOp->styleSheet().contains(QStringLiteral("#ffff00")));
    EXPECT_EQ(f.Grid->horizontalHeaderItem(14)->text(), S("Rtb. Oper.(%)"));
}

TEST(GridRen, MostraComOTituloDaVendaEEscFecha)
{
    teste::aplicacao();
    QString titulo;
    teste::quandoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    TFGridRen::FMostra(grade("-1.00"));
    EXPECT_EQ(titulo, S("Rentabilidade da Venda"));
}

} // namespace
