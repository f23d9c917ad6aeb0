#include "pdv/ui/ImportaListaEscolar.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
    EXPECT_EQ(d.Grid->item(0, colQtd)->text(), S("5,000"));
    EXPECT_TRUE(mensagens.mensagens().empty());
    d.hide();
}

} // namespace

namespace {

// Product 000020 of composed grades 0110 AZUL P, 0111 AZUL M and 0210 VERDE P.
class RetornaGradeTest : public ImportaListaEscolarTest
{
protected:
    void SetUp() override
    {
        ImportaListaEscolarTest::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
             "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000020', 'CAMISETA', 'S', 'UN', 'UN', 'M', 1, "
             "30, 3, 'P')");
        for (const char *g : {"0110", "0111", "0210"})
            cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', :G)"),
                         {{S("G"), S(g)}});
        exec("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
        exec("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'VERDE', 1)");
        exec("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'P', 2)");
        exec("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('11', 'M', 2)");
    }
    static void tecla(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QTest::qWait(10);
    }
};

// F7 puts the grade together from its two divisions: a pair that is no grade of the product is
// refused and the first list takes the focus again; one that is closes the panel onto OK.
TEST_F(RetornaGradeTest, GradeCompostaPelasDivisoes)
{
    TFRetornaGrade d(*cx, S("000020"), FGradesDoProduto(*cx, S("000020")));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.Grade->setFocus();
    EXPECT_EQ(d.Grade->currentText(), S("0110 - AZUL P"));
    EXPECT_TRUE(d.BtSubGrade->isEnabled());
    EXPECT_EQ(d.BtSubGrade->toolTip(), S("Formata a grade composta"));

    tecla(Qt::Key_F7);
    ASSERT_TRUE(d.PainelSubGrade->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.Inicial);
    ASSERT_EQ(d.Inicial->count(), 2);
    ASSERT_EQ(d.Final->count(), 2);
    d.Inicial->setCurrentRow(1); // VERDE - 02
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Final);
    d.Final->setCurrentRow(0); // M - 11
    tecla(Qt::Key_Return);
    EXPECT_EQ(d.Grade->currentText(), S("0211 - VERDE M"));
    EXPECT_EQ(QApplication::focusWidget(), d.BtOkSubGrade);
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Esta composição de grade não existe!"));
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Informação!"));
    EXPECT_TRUE(d.PainelSubGrade->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.Inicial);

    tecla(Qt::Key_Return);
    d.Final->setCurrentRow(1); // P - 10
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(d.PainelSubGrade->isVisible());
    EXPECT_LT(d.height(), 200); // back to the list and its buttons
    EXPECT_EQ(QApplication::focusWidget(), d.BtOk);
    tecla(Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Grade->currentText(), S("0210 - VERDE P"));
    d.hide();
}

// The panel's Cancelar puts the grade back; Esc with the panel open leaves the dialog; a grade of one
// division has no panel.
TEST_F(RetornaGradeTest, CancelaEEscDoPainel)
{
    TFRetornaGrade d(*cx, S("000020"), FGradesDoProduto(*cx, S("000020")));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.Grade->setFocus();
    tecla(Qt::Key_F7);
    d.Inicial->setCurrentRow(1);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    EXPECT_EQ(d.Grade->currentText(), S("0211 - VERDE M"));
    d.BtCancelaSubGrade->click();
    EXPECT_FALSE(d.PainelSubGrade->isVisible());
    EXPECT_EQ(d.Grade->currentText(), S("0110 - AZUL P"));
    EXPECT_EQ(QApplication::focusWidget(), d.Grade);

    tecla(Qt::Key_F7);
    d.Inicial->setCurrentRow(1);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.Grade->currentText(), S("0110 - AZUL P"));

    exec("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000020'");
    TFRetornaGrade simples(*cx, S("000020"), FGradesDoProduto(*cx, S("000020")));
    simples.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&simples));
    simples.Grade->setFocus();
    tecla(Qt::Key_F7);
    EXPECT_FALSE(simples.BtSubGrade->isEnabled());
    EXPECT_FALSE(simples.PainelSubGrade->isVisible());
    simples.hide();
}

} // namespace
