#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "purchases/entrada/ConhecimentoFrete.h"
#include "shell/financeiro/ContaCaixa.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// Two purchase operations, two terms and two debit cash accounts; entry 123456789 of supplier 000012 is of
// operation 902, term 030.
class ListasEntProd : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql :
             {"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS) VALUES ('901', '9', "
              "'S', "
              "'COMPRA', '2')",
              "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS) VALUES ('902', '9', "
              "'S', "
              "'BONIFICACAO', '2')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('045', '45 DIAS')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'FRETES', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'D')",
              "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
              "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, CODPRAZO, CIFFOB, DT_ENTRADA, "
              "DT_EMISSAO, TOTALNF) VALUES ('01', '000012', '123456789', '902', '030', 'F', '2026-03-15', "
              "'2026-03-14', 10)"})
            cx->executar(S(sql));
        abre();
    }
    QComboBox *lista(const char *n) const { return qobject_cast<QComboBox *>(form->controle(S(n))); }
    QLineEdit *campo(const char *n) const { return qobject_cast<QLineEdit *>(form->controle(S(n))); }
};

} // namespace

TEST_F(ListasEntProd, EscolhidaNaListaOCodigoVaiAoCampoEOEnterChecaComoDigitado)
{
    ASSERT_TRUE(lista("MostraOperacao") && lista("MostraPrazo") && lista("MostraTipoFrete"));
    EXPECT_EQ(lista("MostraOperacao")->count(), 2); // by description
    EXPECT_EQ(lista("MostraOperacao")->itemText(0), S("BONIFICACAO"));
    EXPECT_FALSE(lista("MostraOperacao")->isEnabled()); // idle

    teste::teclaNoForm(form, Qt::Key_F2);
    ASSERT_EQ(focado(), S("CodOper"));
    ASSERT_TRUE(lista("MostraOperacao")->isEnabled());
    // Alt+Down in the field drops its list; the row chosen comes back to the field.
    QTest::keyClick(campo("CodOper"), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(lista("MostraOperacao")->view()->isVisible());
    QTest::keyClick(lista("MostraOperacao")->view(), Qt::Key_Down);
    QTest::keyClick(lista("MostraOperacao")->view(), Qt::Key_Return);
    EXPECT_EQ(campo("CodOper")->text(), S("901"));
    EXPECT_EQ(focado(), S("CodOper"));
    EXPECT_EQ(form->entrada().texto(S("MostraOperacao")), S("COMPRA"));
    teste::teclaNoForm(form, Qt::Key_Return);
    EXPECT_NE(focado(), S("CodOper"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();

    // A code typed that no row has leaves the list empty.
    campo("CodOper")->setText(S("999"));
    form->entrada().defineTexto(S("CodOper"), S("999"));
    form->aplica();
    EXPECT_EQ(lista("MostraOperacao")->currentIndex(), -1);
}

TEST_F(ListasEntProd, EntradaMostradaPosicionaAsListas)
{
    teste::teclaNoForm(form, Qt::Key_F5);
    QTest::keyClicks(QApplication::focusWidget(), S("123456789"));
    teste::teclaNoForm(form, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), S("12"));
    teste::teclaNoForm(form, Qt::Key_Return);
    ASSERT_EQ(campo("MostraFornec")->text(), S("DISTRIBUIDORA SUL"));
    EXPECT_EQ(lista("MostraOperacao")->currentText(), S("BONIFICACAO"));
    EXPECT_EQ(lista("MostraPrazo")->currentText(), S("30 DIAS"));
    EXPECT_EQ(lista("MostraTipoFrete")->currentText(), S("FOB"));
    EXPECT_FALSE(lista("MostraPrazo")->isEnabled()); // consulted, not changed
}

TEST_F(ListasEntProd, EnterNaContaCaixaVaziaAbreSuaListaNaPrimeiraConta)
{
    teste::teclaNoForm(form, Qt::Key_F2);
    QTest::keyClicks(campo("CodOper"), S("901"));
    teste::teclaNoForm(form, Qt::Key_Return);
    ASSERT_TRUE(campo("ContaCxa")->isEnabled());
    campo("ContaCxa")->setFocus();
    mensagens.limpa();
    teste::teclaNoForm(form, Qt::Key_Return);
    QAbstractItemView *v = lista("MostraContaCxa")->view();
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->currentIndex().row(), 0);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(shell::FContaCaixaDigitada(campo("ContaCxa")->text()), S("1010001"));
    EXPECT_EQ(focado(), S("ContaCxa"));
    // Filled, Enter checks it and goes on; the list stays closed.
    teste::teclaNoForm(form, Qt::Key_Return);
    EXPECT_FALSE(v->isVisible());
    EXPECT_NE(focado(), S("ContaCxa"));
    EXPECT_NE(focado(), S("MostraContaCxa"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
}

// A new freight bill's type left blank with Enter drops its list; the row chosen comes back to the code, and
// Enter checks it as if typed (FOB asks its due date).
TEST_F(ListasEntProd, EnterNoTipoDeFreteVazioAbreSuaLista)
{
    teste::teclaNoForm(form, Qt::Key_F2);
    QTest::keyClicks(campo("CodOper"), S("901"));
    teste::teclaNoForm(form, Qt::Key_Return);
    compras::PHabilitaDadosConhecimento(form->entrada());
    form->entrada().defineTexto(S("CifFob"), QString());
    form->aplica();
    ASSERT_TRUE(campo("CifFob")->isEnabled());
    campo("CifFob")->setFocus();
    mensagens.limpa();
    teste::teclaNoForm(form, Qt::Key_Return);
    QAbstractItemView *v = lista("MostraTipoFrete")->view();
    ASSERT_TRUE(v->isVisible());
    QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(campo("CifFob")->text(), S("F"));
    EXPECT_EQ(focado(), S("CifFob"));
    teste::teclaNoForm(form, Qt::Key_Return);
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(campo("VencFreteConh")->isEnabled());
    EXPECT_EQ(focado(), S("VencFreteConh"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
}

// The payables' term, document type and cost centre left blank with Enter drop their lists too; the row
// chosen comes back to the code.
TEST_F(ListasEntProd, EnterNoCodigoVazioDosPagarAbreSuaLista)
{
    for (const char *sql : {"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
                            "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'LOJA')"})
        cx->executar(S(sql));
    form->close();
    abre();
    teste::teclaNoForm(form, Qt::Key_F2);
    QTest::keyClicks(campo("CodOper"), S("901"));
    teste::teclaNoForm(form, Qt::Key_Return);
    struct Caso
    {
        const char *codigo, *lista, *escolhido;
    };
    for (const Caso &k : {Caso{"CodPrazo", "MostraPrazo", "030"}, Caso{"TipoDocto", "MostraTipoDocto", "DP"},
                          Caso{"CentroCusto", "MostraCentroCusto", "0000001"}}) {
        SCOPED_TRACE(k.codigo);
        form->entrada().campo(S(k.codigo)).habilitado = true;
        form->entrada().campo(S(k.codigo)).visivel = true;
        form->entrada().campo(S(k.lista)).habilitado = true;
        form->entrada().campo(S(k.lista)).visivel = true;
        form->entrada().defineTexto(S(k.codigo), QString());
        form->aplica();
        campo(k.codigo)->setFocus();
        mensagens.limpa();
        teste::teclaNoForm(form, Qt::Key_Return);
        QAbstractItemView *v = lista(k.lista)->view();
        ASSERT_TRUE(v->isVisible()) << mensagens.textos().join(S(" | ")).toStdString();
        EXPECT_EQ(v->currentIndex().row(), 0);
        QTest::keyClick(v, Qt::Key_Return);
        EXPECT_EQ(campo(k.codigo)->text(), S(k.escolhido));
        EXPECT_EQ(focado(), S(k.codigo));
    }
}

TEST_F(ListasEntProd, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    form->showMaximized();
    while (form && form->isVisible())
        QTest::qWait(100);
}
