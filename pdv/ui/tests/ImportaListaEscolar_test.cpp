#include "pdv/ui/ImportaListaEscolar.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace pdv;

namespace {

// List 1 holds 2 of product 000010 at 10,00.
class ImportaListaEscolarTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
             "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000010', 'CADERNO', 'S', 'UN', 'UN', 'M', 1, "
             "10, 0, 'P')");
        exec("INSERT INTO ESCOLA (IDESCOLA, RAZAOSOCIAL) VALUES (1, 'COLEGIO SOL')");
        exec("INSERT INTO TURMA (IDTURMA, NOMETURMA) VALUES (1, '1o ANO')");
        exec("INSERT INTO TIPOLISTAESC (IDTIPOLISTA, TIPOLISTA) VALUES (1, 'MATERIAL')");
        exec("INSERT INTO LISTAESCOLARC (IDLISTA, IDESCOLA, IDTURMA, IDTIPOLISTA) VALUES (1, 1, 1, 1)");
        exec("INSERT INTO LISTAESCOLARI (IDLISTA, CODPRODUTO, CODGRADE, QUANTIDADE) VALUES (1, '000010', "
             "'0000', 2)");
        parametro("PARAPESQ", "CHAVE1", "");
        exec("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto'");
    }
};

// A quantity typed into the open cell and ended with Enter is the one the row and the totals take.
TEST_F(ImportaListaEscolarTest, EnterNaCelulaAbertaTomaOTextoDigitado)
{
    TFImportaListaEscolar d(*cx, shell::globais(), 1);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.CodLista->setFocus();
    QTest::keyClicks(d.CodLista, S("1"));
    QTest::keyClick(d.CodLista, Qt::Key_Return);
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    ASSERT_EQ(d.Grid->item(0, 0)->text(), S("000010"));
    EXPECT_EQ(d.TotalOrcamento->text(), S("20,00"));

    const int colQtd = 3;
    d.Grid->setCurrentCell(0, colQtd);
    d.Grid->editItem(d.Grid->item(0, colQtd));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, S("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(d.TotalOrcamento->text(), S("50,00"));
    EXPECT_EQ(d.NumeroItens->text(), S("5,00"));
    EXPECT_TRUE(mensagens.mensagens().empty());
    d.hide();
}

} // namespace
