#include "purchases/entrada/ui/DocumentoOrigemTela.h"
#include "purchases/entrada/ui/ListasItensTela.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/ui/Editores.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Entry 500 of supplier 000012: a shirt in two grades at one price and a third grade at another, and a
// screw; invoice 00000123 of the branch sold the screw and the shirt to client 00000077.
class ListasItens : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE) VALUES ('000200', 'CAMISA', "
               "'CM-1', 1)"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE) VALUES ('000100', 'PARAFUSO', "
               "'PF', 0)"));
        const auto item = [this](const char *prod, const char *grade, const char *q, const char *preco,
                                 int seq) {
            cx->executar(
                S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
                  "PRECONF, DESCVLR, DESCPERC, ALIQIPI, SEQUENCIADIGITACAO) VALUES ('01', '500', '000012', "
                  ":P, :G, :Q, :V, 1, 10, 10, :S)"),
                {{S("P"), S(prod)},
                 {S("G"), S(grade)},
                 {S("Q"), Decimal::doTexto(QString::fromLatin1(q))},
                 {S("V"), Decimal::doTexto(QString::fromLatin1(preco))},
                 {S("S"), std::int64_t(seq)}});
        };
        item("000200", "0001", "2", "10", 1);
        item("000200", "0002", "3", "10", 1);
        item("000200", "0003", "1", "12", 1);
        item("000100", "0000", "1500", "0.5", 2);
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
               "DT_EMISSAO) VALUES ('01', '00000123', '1', '00000077', '51', '000123', 130, '2026-03-02')"));
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
               "DT_EMISSAO) VALUES ('01', '00000124', '1', '00000077', '51', '000124', 40.5, '2026-03-09')"));
        exec(S(
            "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) VALUES "
            "('01', '00000123', '1', '000100', '0000', 1234.5, 0.1)"));
    }
    static QStringList coluna(const QTableWidget *g, int c)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, c)->text();
        return r;
    }
};

// Grades at one price are one line, their quantities summed; the order follows the choice; Enter picks the
// line's product and Esc none.
TEST_F(ListasItens, ItensDaNotaAgrupadosOrdenadosEEscolhidos)
{
    compras::TFItensEntProd d(*cx);
    ASSERT_TRUE(d.PMostraItens(S("01"), S("000012"), S("500")));
    QTableWidget *g = d.grade();
    EXPECT_EQ(g->columnCount(), 13);
    EXPECT_EQ(coluna(g, 0), (QStringList{S("000200"), S("000200"), S("000100")}));
    EXPECT_EQ(coluna(g, 3), (QStringList{S("5,00"), S("1,00"), S("1.500,00")}));
    // (10 - 1) x 5 x 0.9 = 40.50 net, plus the discount 5: IPI base 45.50, IPI 4.55.
    EXPECT_EQ(g->item(0, 8)->text(), S("4,550000"));
    EXPECT_EQ(g->item(0, 5)->text(), S("50,00"));
    d.ordem()->button(2)->click();
    EXPECT_EQ(coluna(g, 2), (QStringList{S("CAMISA"), S("CAMISA"), S("PARAFUSO")}));
    d.ordem()->button(1)->click();
    EXPECT_EQ(coluna(g, 0).first(), S("000100"));

    d.show();
    g->setFocus();
    g->setCurrentCell(0, 2);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(d.escolhido(), S("000100"));

    compras::TFItensEntProd esc(*cx);
    ASSERT_TRUE(esc.PMostraItens(S("01"), S("000012"), S("500")));
    esc.show();
    QTest::keyClick(esc.grade(), Qt::Key_Escape);
    EXPECT_TRUE(esc.escolhido().isEmpty());
    EXPECT_FALSE(esc.isVisible());
}

TEST_F(ListasItens, ListasVaziasSoInformam)
{
    compras::TFItensEntProd itens(*cx);
    EXPECT_FALSE(itens.PMostraItens(S("01"), S("000012"), S("999")));
    compras::TFItensDocOrigem origem(*cx);
    EXPECT_FALSE(origem.PMostraItens(S("01"), S("00000124")));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Não existem itens a serem exibidos nesta nota fiscal."),
                           S("O Documento escolhido não possui itens para ser listados.")}));
}

TEST_F(ListasItens, ItensDoDocumentoDeOrigem)
{
    compras::TFItensDocOrigem d(*cx);
    ASSERT_TRUE(d.PMostraItens(S("01"), S("00000123")));
    EXPECT_EQ(d.rotulo()->text(), S("Itens - Doc. Origem Nº 00000123"));
    EXPECT_EQ(d.grade()->rowCount(), 1);
    EXPECT_EQ(d.grade()->item(0, 1)->text(), S("PARAFUSO"));
    EXPECT_EQ(d.grade()->item(0, 2)->text(), S("1.234,50"));
    EXPECT_EQ(d.grade()->item(0, 3)->text(), S("0,10"));
}

// Blank dates take the open ends on Enter; Ok lists the client's invoices newest first; Enter on the grid
// chooses one with its total.
TEST_F(ListasItens, DocumentoDeOrigemPeloPeriodo)
{
    compras::TFDocumentoOrigem d(*cx, S("01"), S("00000077"), S("CLIENTE 77"));
    d.show();
    QApplication::setActiveWindow(&d);
    d.dataIni()->setFocus();
    QTest::keyClick(d.dataIni(), Qt::Key_Return);
    EXPECT_EQ(d.dataIni()->text(), S("01/01/1950"));
    QTest::keyClick(d.dataFim(), Qt::Key_Return);
    EXPECT_EQ(d.dataFim()->text(), S("01/01/2999"));
    d.ok()->click();
    EXPECT_EQ(coluna(d.grade(), 0), (QStringList{S("00000124"), S("00000123")}));
    EXPECT_EQ(coluna(d.grade(), 2), (QStringList{S("40,50"), S("130,00")}));
    d.grade()->setCurrentCell(1, 0);
    QTest::keyClick(d.grade(), Qt::Key_Return);
    ASSERT_TRUE(d.escolha());
    EXPECT_EQ(d.escolha()->numNf, S("00000123"));
    EXPECT_EQ(d.escolha()->total, Decimal(130));

    compras::TFDocumentoOrigem periodo(*cx, S("01"), S("00000077"), {});
    periodo.dataIni()->defineValor(QDate(2026, 3, 5));
    periodo.dataFim()->defineValor(QDate(2026, 3, 31));
    periodo.ok()->click();
    EXPECT_EQ(coluna(periodo.grade(), 0), QStringList{S("00000124")});
}

} // namespace
