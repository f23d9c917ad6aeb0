#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/DepositoEncerramentoTela.h"
#include "pdv/ui/tests/support/FormEncerramento.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A 100.00 sale of branch 01 on the closing form through the closing service; bank 0341, agency
// 00123 with an account of the branch, one of every branch and one of branch 02.
class DepositoFormTest : public teste::FormEncerramentoVenda
{
protected:
    void SetUp() override
    {
        FormEncerramentoVenda::SetUp();
        exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'BANCO A')");
        exec("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0341', '00123', 'CENTRO')");
        for (const char *conta : {"('1001', '01', 11)", "('2002', 'ZZ', 22)", "('3003', '02', 33)"})
            exec(S("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES ('0341', "
                   "'00123', ") +
                 S(conta).mid(1));
        exec("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO PDV', 'C')");
        parametro("PARAFAT", "TIPOLANDEPOSITOPDV", "010");
        abreVenda("100", itemPedido("000010", "10"));
        // Nothing of the program enables F11 (the form disables it at creation): the test does.
        form->BtDeposito->setEnabled(true);
    }
};

// 30.00 in cash, then F11: the tab proposes 70.00; the codes are padded, the account list holds the
// branch's and every branch's accounts; OK makes the paid 100.00 and F12 writes the deposit's bank
// movement in the account's company.
TEST_F(DepositoFormTest, DepositoDoRestanteGravadoNoEncerramento)
{
    form->Entrada->setFocus();
    digita("30");
    tecla(Qt::Key_F11);
    semMensagens();
    DepositoEncerramentoTela *dep = form->PainelDep;
    ASSERT_EQ(form->PageEnc->currentWidget(), form->TabDeposito);
    EXPECT_EQ(dep->ValorDeposito->text(), S("70,00"));
    EXPECT_EQ(dep->Historico->text(), S("REF. PAGAMENTO VIA BANCO "));
    EXPECT_EQ(foco(), S("CodBancoDep"));
    digita("341");
    EXPECT_EQ(dep->CodBancoDep->text(), S("0341"));
    EXPECT_EQ(foco(), S("CodAgenDep"));
    digita("123");
    EXPECT_EQ(dep->CodAgenDep->text(), S("00123"));
    EXPECT_EQ(foco(), S("ContaDep"));
    QStringList contas;
    for (int i = 0; i < dep->MostraContaDep->count(); ++i)
        contas << dep->MostraContaDep->itemText(i);
    EXPECT_EQ(contas, (QStringList{QString(), S("1001; 01"), S("2002; ZZ")}));
    digita("3003");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Conta não cadastrada!")});
    mensagens.limpa();
    EXPECT_EQ(foco(), S("ContaDep"));
    digita("2002");
    EXPECT_EQ(foco(), S("NumDoc"));
    digita("778899");
    dep->BtOkDeposito->click();
    QCoreApplication::processEvents();
    semMensagens();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
    EXPECT_EQ(form->TotalRestante->text(), S("0,00"));
    EXPECT_EQ(foco(), S("Entrada"));

    tecla(Qt::Key_F12);
    semMensagens();
    const QStringList movimento = teste::linhasTexto(
        *cx, S("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, VALORMOV, CTCONTAB, HISTORICO, NUMDOCORIG FROM "
               "MOVIBAN"));
    ASSERT_EQ(movimento.size(), 1);
    EXPECT_TRUE(
        movimento.front().startsWith(S("ZZ|0341|00123|2002|70.0000|22|REF. PAGAMENTO VIA BANCO (PDV ")))
        << movimento.front().toStdString();
}

// A sale paid in full refuses the tab; OK with a field left empty is refused by that field.
TEST_F(DepositoFormTest, PagoOuIncompletoRecusado)
{
    form->Entrada->setFocus();
    digita("100");
    mensagens.limpa();
    tecla(Qt::Key_F11);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago maior ou igual ao total da venda!")});
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);

    form->BtLimpar->click();
    mensagens.limpa();
    tecla(Qt::Key_F11);
    ASSERT_EQ(form->PageEnc->currentWidget(), form->TabDeposito);
    form->PainelDep->BtOkDeposito->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Banco não pode ficar em branco!")});
    mensagens.limpa();
    // Cancelar takes nothing: no deposit was confirmed.
    form->PainelDep->BtCancelarDeposito->click();
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    EXPECT_FALSE(form->estado().DepositoInformado);
}

} // namespace

namespace {

// Not a check: the deposit tab in a real window, for a person to use it with the keyboard and look at
// it. Runs only with CORVANE_OLHAR_TELA=1; waits until the form is closed.
TEST_F(DepositoFormTest, OlharNaTela)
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
