#include "pdv/ui/PDVEnc.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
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
class FinanciamentoFormTest : public teste::FormEncerramentoSobre<teste::GravacaoPedidosPdv>
{
protected:
    void SetUp() override
    {
        FormEncerramentoSobre::SetUp();
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC) VALUES "
             "('002', 'VENDA', '2', 'S', 'N', 'N')");
        exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE, CONTACXFINANC, GERACXA, GERAREC) "
             "VALUES ('01', 'FINANCEIRA X', '00000008', '1005', 'S', 'N')");
        exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA, TAC, "
             "TACLOJA, "
             "TAXARETENCAO, TAXAAM, TAXACOBRADA, COEFICIENTE00, COEFICIENTEMAIS45) VALUES ('01', '01', "
             "'0001', "
             "10, 'S', 20, 10, 5, 2, 2, 0.12, 0.13)");
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "TPOPPAD", "002");
        parametro("PARACAD", "USARLOG", "N");
        PGaranteNPDV(*cx, S("01"));
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = D("1000");
        dados.totalVenda = D("1000");
        dados.codCliente = S("00000000");
        CabecalhoPedido &h = dados.pedido.cabecalho;
        h.codCliente = S("00000000");
        h.codOper = S("002");
        h.codVendedor = S("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {{}, {}, {}};
        dados.pedido.itens = {itemPedido("000010", "10", "100")};
        dados.pedido.totalGeral = D("1000");
        abre(FFechaVendaServico(*cx));
        // Nothing of the program enables F7 (the form disables it at creation): the test does.
        form->btFinanciamento->setEnabled(true);
        mensagens.limpa();
    }
};

// F7 proposes the whole sale; the codes are padded, the plan shows its coefficients and the monthly
// value; another coefficient recomputes it; OK pays the sale and F12 writes the financing.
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
    digita("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Plano não cadastrado para essa financeira.")});
    mensagens.limpa();
    EXPECT_EQ(foco(), S("CodPlano"));
    form->PainelFin->btCancelFinanc->click();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    EXPECT_FALSE(form->estado().FinanciamentoInformado);
}

// Not a check: the financing tab in a real window, for a person to use it with the keyboard and look
// at it. Runs only with CORVANE_OLHAR_TELA=1; waits until the form is closed.
TEST_F(FinanciamentoFormTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas;
    shell::Mensageiro *mensageiro = shell::defineMensageiro(&caixas);
    form->hide();
    form->exec();
    shell::defineMensageiro(mensageiro);
}

} // namespace
