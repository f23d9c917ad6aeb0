#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/FinanciamentoEncerramentoTela.h"
#include "pdv/ui/tests/support/FormEncerramento.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A 1,000.00 sale of branch 01 on the closing form through the closing service; finance company 01
// with cash entries on account 1005 and its carnê plan 0001 (a down payment and 10 payments, TAC
// 20.00, shop TAC 10.00, coefficient 0.1200 on time, 0.1300 at +45 days).
class FinanciamentoFormTest : public teste::FormEncerramentoVenda
{
protected:
    void SetUp() override
    {
        FormEncerramentoVenda::SetUp();
        exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE, CONTACXFINANC, GERACXA, GERAREC) "
             "VALUES ('01', 'FINANCEIRA X', '00000008', '1005', 'S', 'N')");
        exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA, TAC, "
             "TACLOJA, "
             "TAXARETENCAO, TAXAAM, TAXACOBRADA, COEFICIENTE00, COEFICIENTEMAIS45) VALUES ('01', '01', "
             "'0001', "
             "10, 'S', 20, 10, 5, 2, 2, 0.12, 0.13)");
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        if (alteraRetencao())
            parametro("PARAPDV", "ALTERATAXARETENCAO", "S");
        abreVenda("1000", itemPedido("000010", "10", "100"));
        // Nothing of the program enables F7 (the form disables it at creation): the test does.
        form->btFinanciamento->setEnabled(true);
    }
    // PARAPDV.AlteraTaxaRetencao "S" when the form is created.
    virtual bool alteraRetencao() const { return false; }
};

// F7 proposes the whole sale; the company, the payment form and the plan in turn, the codes padded; the plan
// shows its coefficients and the monthly value; another coefficient recomputes it; OK pays the sale and F12
// writes the financing.
TEST_F(FinanciamentoFormTest, FinanciamentoGravadoNoEncerramento)
{
    form->Entrada->setFocus();
    tecla(Qt::Key_F7);
    semMensagens();
    FinanciamentoEncerramentoTela *fin = form->PainelFin;
    ASSERT_EQ(form->PageEnc->currentWidget(), form->TabFinanciamento);
    EXPECT_EQ(fin->VlrFinanciar->text(), S("1.000,00"));
    EXPECT_EQ(foco(), S("CodFinanc"));
    digita("1");
    EXPECT_EQ(fin->CodFinanc->text(), S("01"));
    EXPECT_EQ(foco(), S("rgFormaPgto0"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), S("CodPlano"));
    digita("1");
    semMensagens();
    EXPECT_EQ(fin->CodPlano->text(), S("0001"));
    EXPECT_EQ(fin->Coeficientes[kCoeficienteEmDia]->text(), S("0,1200"));
    EXPECT_EQ(fin->TotalFinanc->text(), S("1.030,00"));
    EXPECT_EQ(fin->Mensalidade->text(), S("123,60"));
    EXPECT_EQ(fin->EntradaF->text(), S("1"));
    EXPECT_EQ(fin->NumParc->text(), S("9"));
    EXPECT_EQ(fin->TotalParc->text(), S("1.236,00"));
    fin->rgCoeficientes->button(12)->click();
    EXPECT_EQ(fin->Mensalidade->text(), S("133,90"));
    EXPECT_FALSE(fin->rgCoeficientes->button(kCoeficienteEmDia)->isChecked());
    fin->rgCoeficientes->button(kCoeficienteEmDia)->click();
    fin->btOkFinanc->click();
    QCoreApplication::processEvents();
    semMensagens();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("1.000,00"));
    EXPECT_EQ(foco(), S("Entrada"));

    tecla(Qt::Key_F12);
    semMensagens();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT VALORFINANCIADO, VALORENTRADA, NUMPRESTACOES FROM FINANCIAMENTO")),
        QStringList{S("1030.0000|123.6000|10")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT VLRFINLIQ FROM ENCEFAT")), QStringList{S("928.8500")});
}

// An unknown plan is refused at its field; Cancelar takes nothing.
TEST_F(FinanciamentoFormTest, PlanoDesconhecidoECancelar)
{
    form->Entrada->setFocus();
    tecla(Qt::Key_F7);
    digita("1");
    tecla(Qt::Key_Return);
    digita("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Plano não cadastrado para essa financeira.")});
    mensagens.limpa();
    EXPECT_EQ(foco(), S("CodPlano"));
    form->PainelFin->btCancelFinanc->click();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    EXPECT_FALSE(form->estado().FinanciamentoInformado);
}

class FinanciamentoRetencaoFormTest : public FinanciamentoFormTest
{
protected:
    bool alteraRetencao() const override { return true; }
};

// With AlteraTaxaRetencao the retention is typed on the way to the coefficients; Enter there keeps
// the page's chosen item and goes to OK. Another page shown without a chosen item takes its first
// one on Enter (the retention computed again), and the focus stays to show it; Enter goes on to OK,
// whose Enter accepts what is shown.
TEST_F(FinanciamentoRetencaoFormTest, RetencaoECoeficientePeloTeclado)
{
    FinanciamentoEncerramentoTela *fin = form->PainelFin;
    form->Entrada->setFocus();
    tecla(Qt::Key_F7);
    digita("1");
    tecla(Qt::Key_Return);
    digita("1");
    semMensagens();
    QStringList caminho;
    for (int i = 0; i < 6 && foco() != u"Retencao"; ++i) {
        caminho << foco();
        tecla(Qt::Key_Return);
    }
    EXPECT_EQ(caminho, (QStringList{S("VlrFinanciar"), S("ChSeguro")}));
    ASSERT_EQ(foco(), S("Retencao"));
    EXPECT_EQ(fin->Retencao->text(), S("50,00"));
    fin->Retencao->selectAll();
    digita("40");
    semMensagens();
    EXPECT_EQ(fin->Retencao->text(), S("40,00"));
    EXPECT_EQ(foco(), S("rgCoeficientesX_3"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), S("btOkFinanc"));
    tecla(Qt::Key_Up);
    ASSERT_TRUE(fin->PageCoeficientes->isAncestorOf(QApplication::focusWidget())) << foco().toStdString();

    tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(fin->PageCoeficientes->currentIndex(), 1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), S("rgCoeficientesY_0"));
    EXPECT_TRUE(fin->rgCoeficientes->button(12)->isChecked());
    EXPECT_EQ(fin->Mensalidade->text(), S("133,90"));
    EXPECT_EQ(fin->Retencao->text(), S("50,00"));
    fin->Retencao->setFocus();
    fin->Retencao->selectAll();
    digita("45");
    EXPECT_EQ(foco(), S("rgCoeficientesY_0"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(foco(), S("btOkFinanc"));
    tecla(Qt::Key_Return);
    semMensagens();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->estado().DadosFinanc.Retencao, D("45"));
    EXPECT_EQ(form->estado().DadosFinanc.Coeficiente, S("COEFICIENTEMAIS45"));
}

// Without the setting the retention is shown only: never focused, never typed.
TEST_F(FinanciamentoFormTest, RetencaoSoMostrada)
{
    EXPECT_TRUE(form->PainelFin->Retencao->isReadOnly());
    EXPECT_EQ(form->PainelFin->Retencao->focusPolicy(), Qt::NoFocus);
}

// Not a check: the financing tab in a real window, for a person to use it with the keyboard and look
// at it (with and without a typed retention). Runs only with CORVANE_OLHAR_TELA=1; waits until the
// form is closed.
void olhar(TFPDVEnc &form)
{
    shell::MensageiroJanela caixas;
    shell::Mensageiro *mensageiro = shell::defineMensageiro(&caixas);
    form.hide();
    form.adjustSize(); // the size the program gives it
    form.exec();
    shell::defineMensageiro(mensageiro);
}

TEST_F(FinanciamentoFormTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    olhar(*form);
}

TEST_F(FinanciamentoRetencaoFormTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    olhar(*form);
}

} // namespace
