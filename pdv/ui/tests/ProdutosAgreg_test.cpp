#include "pdv/ui/ProdutosAgreg.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include <QTableWidget>
#include <QTemporaryDir>

using namespace pdv;

namespace {

// Product 000007 sold with 000008 (stock 5 in branch 01) and 000009 (no stock row in the branch).
class ProdutosAgregTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        for (const char *p : {"000007", "000008", "000009"})
            cx->executar(
                S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
                  "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES (:P, :D, 'S', 'UN', 'UN', 'M', 1, 2.5, "
                  "0, 'P')"),
                {{S("P"), QString::fromLatin1(p)}, {S("D"), S("ITEM ") + QString::fromLatin1(p)}});
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000008', '01', "
              "'0000', 5)"));
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000009', '02', "
              "'0000', 5)"));
        cx->executar(S("INSERT INTO SUGESTVENDAS (CODPROD1, CODPROD2) VALUES ('000007', '000008')"));
        cx->executar(S("INSERT INTO SUGESTVENDAS (CODPROD1, CODPROD2) VALUES ('000007', '000009')"));
        TFProdutosAgreg::arquivoConfiguracao() = pasta.filePath(S("Brisolt.ini"));
    }
    QStringList linhas(const TFProdutosAgreg &f) const
    {
        QStringList t;
        for (int r = 0; r < f.grdProdutos->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < 4; ++k)
                c << f.grdProdutos->item(r, k)->text();
            c << (f.grdProdutos->item(r, 2)->foreground().color() == QColor(Qt::red) ? S("vermelho")
                                                                                     : S("preto"));
            t << c.join(u'|');
        }
        return t;
    }
    QTemporaryDir pasta;
};

TEST_F(ProdutosAgregTest, CompanheirosComEstoqueEPreco)
{
    TFProdutosAgreg f(*cx, S("01"));
    QStringList escolhidos;
    auto escolha = [&](QWidget *, const QString &cod) { escolhidos << cod; };
    f.PMostraSugestoes(S("000008"), escolha, nullptr);
    EXPECT_FALSE(f.isVisible());
    f.PMostraSugestoes(S("000007XX"), escolha, nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(linhas(f),
              QStringList({S("000008|ITEM 000008|5,000|2,500|preto"), S("000009||0,000|0,000|vermelho")}));

    // The same product while shown: nothing is read again.
    cx->executar(S("DELETE FROM SUGESTVENDAS WHERE CODPROD2 = '000009'"));
    f.PMostraSugestoes(S("000007"), escolha, nullptr);
    EXPECT_EQ(f.grdProdutos->rowCount(), 2);
    f.PMostraSugestoes(S("000008"), escolha, nullptr);
    EXPECT_EQ(f.grdProdutos->rowCount(), 2);
    EXPECT_TRUE(f.isVisible());

    f.grdProdutos->setCurrentCell(0, 1);
    QTest::keyClick(f.grdProdutos, Qt::Key_Return);
    EXPECT_EQ(escolhidos, QStringList({S("000008")}));

    f.PMostraSugestoes(S("000011"), escolha, nullptr);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ProdutosAgregTest, GeometriaGuardadaEntreAberturas)
{
    {
        TFProdutosAgreg f(*cx, S("01"));
        EXPECT_EQ(f.geometry().size(), QSize(608, 115));
        f.setGeometry(40, 220, 640, 150);
    }
    TFProdutosAgreg f(*cx, S("01"));
    EXPECT_EQ(f.geometry(), QRect(40, 220, 640, 150));
}

// With no place kept the window opens at the bottom right of the area given; a kept one stays.
TEST_F(ProdutosAgregTest, PosicaoPadraoSemPosicaoGuardada)
{
    const QRect grade(20, 220, 1000, 380);
    {
        TFProdutosAgreg f(*cx, S("01"));
        f.PPosicaoPadrao(grade);
        EXPECT_EQ(f.geometry().size(), QSize(608, 115));
        EXPECT_EQ(f.pos().x(), 20 + 1000 - 608);
        // Its title bar too stays inside the area.
        EXPECT_LT(f.pos().y(), 220 + 380 - 115 - 10);
        EXPECT_GT(f.pos().y(), 220);
        f.setGeometry(40, 300, 640, 150);
    }
    TFProdutosAgreg f(*cx, S("01"));
    f.PPosicaoPadrao(grade);
    EXPECT_EQ(f.geometry(), QRect(40, 300, 640, 150));
}

} // namespace
