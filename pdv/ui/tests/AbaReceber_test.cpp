#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelCheque.h"

#include "pdv/ui/tests/support/FormEncerramento.h"
#include "tests/support/LetrasAlt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// A sale of 100,00 to client 00000007; terms 030 (30 days) and 095 (5 % off).
class AbaReceberTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        cliente("00000007");
        prazo("030", 30);
        prazo("095", 30, "-5");
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("100");
        dados.codCliente = S("00000007");
        dados.nomeCliente = S("ANA");
        abre();
        ASSERT_TRUE(ativado());
    }
    // F9, the term typed with Enter, Ok.
    void recebePorPrazo(const char *prazo)
    {
        tecla(Qt::Key_F9);
        ASSERT_EQ(QApplication::focusWidget(), form->receber->CodPrazo);
        digita(prazo);
        form->receber->BtOkRec->click();
        QCoreApplication::processEvents();
    }
};

// A discount term: 5,00 to the discount and 95,00 on credit; the sale is paid.
TEST_F(AbaReceberTest, PrazoComDesconto)
{
    recebePorPrazo("95");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const EstadoEncerramento &e = form->estado();
    EXPECT_TRUE(e.ReceberInformado);
    EXPECT_EQ(e.Desconto, D("5"));
    EXPECT_EQ(e.TotalReceber, D("95"));
    EXPECT_EQ(e.TotalVenda, D("95"));
    EXPECT_TRUE(e.TotalRestante.zero());
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->receber->CodPrazo->text(), S("095"));
}

// An order from a quote made for post-dated cheques gets no receivables; F9 stays on Encerramento.
TEST_F(AbaReceberTest, OrcamentoDeChequePre)
{
    parametro("PARACAD", "FORMAPGTOCHPRE", "01");
    form->estado().pedido.deOrcamento = true;
    form->estado().pedido.codFormaOrcamento = S("01");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Este orçamento foi feito para pagamento com cheque pré.\rVocê "
                            "não poderá gerar contas a receber.")});
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_FALSE(form->estado().ReceberInformado);
}

// Cash first, then the receivable cancelled: the full total stays, the rest is total less cash.
TEST_F(AbaReceberTest, CancelarMantemOTotal)
{
    form->Entrada->setFocus();
    digita("30");
    recebePorPrazo("95");
    ASSERT_TRUE(form->estado().ReceberInformado);
    tecla(Qt::Key_F9);
    EXPECT_EQ(form->receber->ValorRec->text(), S("66,50"));
    form->receber->BtCancRec->click();
    const EstadoEncerramento &e = form->estado();
    EXPECT_FALSE(e.ReceberInformado);
    EXPECT_EQ(e.TotalVenda, D("100"));
    EXPECT_EQ(e.TotalRestante, D("70"));
    EXPECT_TRUE(e.Desconto.zero());
}

// Cash first, then the rest on credit: back on Encerramento the cash field is empty for the next amount, not
// a "0" that reads as no cash, and what was paid stays in Valor Pago.
TEST_F(AbaReceberTest, DinheiroAntesDoReceber)
{
    form->Entrada->setFocus();
    digita("30");
    recebePorPrazo("30");
    ASSERT_TRUE(form->estado().ReceberInformado);
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);
    EXPECT_EQ(form->Entrada->text(), QString());
    EXPECT_EQ(form->estado().TotalDinheiro, D("30"));
    EXPECT_EQ(form->estado().TotalReceber, D("70"));
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
}

// Each tab and the bottom bar seen together: an Alt letter presses one control only.
TEST_F(AbaReceberTest, UmaLetraPorControle)
{
    EXPECT_EQ(teste::letrasRepetidas(form.get()), QStringList());
    tecla(Qt::Key_F9);
    ASSERT_EQ(form->PageEnc->currentWidget(), form->TabReceber);
    EXPECT_EQ(teste::letrasRepetidas(form.get()), QStringList());
    for (QWidget *aba :
         {form->TabCheque, form->TabConvenio, form->TabDeposito, form->TabProposta, form->TabFinanciamento}) {
        SCOPED_TRACE(aba->objectName().toStdString());
        form->PMostraAba(aba);
        QCoreApplication::processEvents();
        EXPECT_EQ(teste::letrasRepetidas(form.get()), QStringList());
    }
}

// "P": over the limit the document is refused and the tab cancelled.
TEST_F(AbaReceberTest, LimiteSemLiberacao)
{
    parametro("PARAFAT", "CHECALIMITECLIENTE", "P");
    doCliente("00000007", "LIMITECREDITO", D("50"));
    recebePorPrazo("30");
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        S("O valor deste documento ultrapassou o limite de crédito do cliente\"00000007 - ANA\".")));
    EXPECT_FALSE(form->estado().ReceberInformado);
    EXPECT_TRUE(form->estado().TotalReceber.zero());
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
}

// An unknown term is refused and cleared.
TEST_F(AbaReceberTest, PrazoNaoCadastrado)
{
    tecla(Qt::Key_F9);
    digita("9");
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(mensagens.textos()[0], S("Codigo do prazo não cadastrado."));
    EXPECT_TRUE(form->receber->CodPrazo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->receber->CodPrazo);
}

// Under PARAFAT.PEDIRCONTACXAF9PDV the cash account typed is checked as it is left: an unknown one
// is refused and cleared, an empty one passes.
TEST_F(AbaReceberTest, ContaCaixaNaoCadastrada)
{
    parametro("PARAFAT", "PEDIRCONTACXAF9PDV", "S");
    tecla(Qt::Key_F9);
    ASSERT_TRUE(form->receber->ContaCxa->isVisible());
    form->receber->ContaCxa->setFocus();
    form->receber->ContaCxa->setCursorPosition(0);
    digita("9999999");
    ASSERT_EQ(mensagens.textos(), QStringList{S("Conta caixa não cadastrada ou inválida!")});
    EXPECT_EQ(form->receber->ContaCxa->text().remove(u'.').trimmed(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form->receber->ContaCxa);
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_NE(QApplication::focusWidget(), form->receber->ContaCxa);
}

// The term list: Enter on an empty term drops it down; a row chosen writes its code, runs the term's
// check (its discount applied) and moves to the value; the list follows a code typed or cleared.
TEST_F(AbaReceberTest, ListaDePrazos)
{
    tecla(Qt::Key_F9);
    ASSERT_EQ(QApplication::focusWidget(), form->receber->CodPrazo);
    QComboBox *lista = form->receber->MostraPrazo;
    tecla(Qt::Key_Return);
    EXPECT_TRUE(lista->view()->isVisible());
    lista->hidePopup();
    const int i = lista->findText(S("095"));
    ASSERT_GE(i, 0);
    Q_EMIT lista->activated(i);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->receber->CodPrazo->text(), S("095"));
    EXPECT_EQ(form->estado().Desconto, D("5"));
    EXPECT_EQ(form->receber->ValorRec->text(), S("95,00"));
    EXPECT_EQ(QApplication::focusWidget(), form->receber->ValorRec);
    form->receber->CodPrazo->setText(S("030"));
    EXPECT_EQ(lista->currentText(), S("030"));
    form->receber->CodPrazo->clear();
    EXPECT_EQ(lista->currentIndex(), -1);
}

// With the term's surcharge built into the item prices the order screen priced the term: the tab
// neither adjusts the value nor lets the term or the value change.
TEST_F(AbaReceberTest, EncargoNosPrecos)
{
    parametro("PARAFAT", "INFPRAZ", "S");
    parametro("PARAFAT", "ALTERAPRECOPDV", "N");
    dados.codPrazo = S("095");
    form.reset();
    abre();
    ASSERT_TRUE(ativado());
    tecla(Qt::Key_F9);
    AbaReceber &r = *form->receber;
    EXPECT_EQ(r.CodPrazo->text(), S("095"));
    EXPECT_FALSE(r.CodPrazo->isEnabled());
    EXPECT_FALSE(r.MostraPrazo->isEnabled());
    EXPECT_FALSE(r.ValorRec->isEnabled());
    EXPECT_EQ(r.ValorRec->text(), S("100,00"));
    r.BtOkRec->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(form->estado().ReceberInformado);
    EXPECT_EQ(form->estado().TotalReceber, D("100"));
    EXPECT_TRUE(form->estado().Desconto.zero());
}

// PCopiaClienteCheque: the order's client goes to the cheque tab; a new order keyed without the
// client field lets the cheque and receivables tabs take a client instead.
TEST_F(AbaReceberTest, ClienteDoCheque)
{
    struct Caso
    {
        const char *nome;
        bool visivel;
        const char *opcao;
        bool livre;
    };
    for (const Caso &c : {Caso{"visivel", true, "I", false}, Caso{"alteracao", false, "A", false},
                          Caso{"sem_campo", false, "I", true}}) {
        SCOPED_TRACE(c.nome);
        dados.clienteVisivel = c.visivel;
        dados.gravacao.opcao = QString::fromLatin1(c.opcao);
        form.reset();
        abre();
        ASSERT_TRUE(ativado());
        EXPECT_EQ(form->PainelCh->CodClienteCh->isEnabled(), c.livre);
        EXPECT_EQ(form->PainelCh->CodClienteCh->text(), c.livre ? QString() : S("00000007"));
        tecla(Qt::Key_F9);
        EXPECT_EQ(form->receber->CodCliente->isEnabled(), c.livre);
        form->receber->BtCancRec->click();
    }
}

// One surcharged term after another: the new term's surcharge is charged on the sale, not on the sale
// with the old term's surcharge.
TEST_F(AbaReceberTest, TrocaDePrazoComAcrescimo)
{
    prazo("010", 30, "10");
    prazo("020", 60, "10");
    tecla(Qt::Key_F9);
    digita("10");
    AbaReceber &r = *form->receber;
    EXPECT_EQ(r.ValorRec->text(), S("110,00"));
    EXPECT_EQ(form->estado().Acrescimo, D("10"));
    r.CodPrazo->setFocus();
    r.CodPrazo->selectAll();
    digita("20");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(r.CodPrazo->text(), S("020"));
    EXPECT_EQ(r.ValorRec->text(), S("110,00"));
    EXPECT_EQ(form->estado().Acrescimo, D("10"));
}

} // namespace
