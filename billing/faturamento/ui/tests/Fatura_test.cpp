// The invoicing form opened from the entry's "&Faturar" on a fixture order; with
// CORVANE_OLHAR_TELA=1 one more case leaves it open in a real window at 1366x768.
#include "billing/faturamento/ui/Fatura.h"

#include "billing/faturamento/ui/EnvioNotaTela.h"
#include "billing/faturamento/ui/ExecucaoFatura.h"
#include "billing/faturamento/ui/InfoImportacaoNFE.h"
#include "billing/faturamento/ui/PagamentosTela.h"

#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/EnvioNota.h"
#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "billing/faturamento/tests/support/PassosFaturaFalsos.h"
#include "billing/faturamento/ui/tests/support/TelaFaturaTeste.h"
#include "billing/parcelas/tests/support/AbastecimentosTeste.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "billing/parcelas/ui/ParcelasRec.h"
#include "billing/regras/EstoqueEntrada.h"
#include "security/HashSenha.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaLib.h"
#include "security/ui/tests/support/RespondeSenhaLib.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/Rateio.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BaseRateio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using faturamento::TFDigEmNf;
using faturamento::TFFatura;
using faturamento::TFormInfoImportacaoNFE;
using faturamento::TInfoImportacaoNFE;
using faturamento::TProdutoAdicao;

namespace {

class TelaFatura : public teste::TelaFaturaTeste
{
protected:
    // The payment fields as an order without a payment term has them.
    void semPrazo(TFFatura *f)
    {
        f->modelo().habilita.pagamentos = true;
        f->modelo().habilita.convenio = true;
        f->VlrCheque->setEnabled(true);
        f->VlrDinheiro->setEnabled(true);
    }
};

TEST_F(TelaFatura, FaturarOpensTheOrderAndEscCancels)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), S("Emissão Nota Fiscal"));
    EXPECT_EQ(f->NumOrdem->text(), S("00000012"));
    EXPECT_EQ(f->CodDocto->text(), S("NF/"));
    EXPECT_EQ(f->ValorNotaFiscal->text(), S("10,00"));
    EXPECT_TRUE(f->CheckImprimir->isChecked());
    EXPECT_FALSE(dig->BtOkCab->isEnabled());
    // A second "&Faturar" brings the same form forward.
    TFDigEmNf::abreFaturamento()(*dig);
    EXPECT_EQ(TFFatura::aberto(), f);

    QPointer<TFFatura> guarda(f);
    f->CheckImprimir->setFocus();
    tecla(f->CheckImprimir, Qt::Key_Escape);
    EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
    EXPECT_EQ(dig->lblFaturado->text(), S("Não Faturado"));
}

TEST_F(TelaFatura, EscInTheOpenAgreementListClearsItAndGoesToCash)
{
    exec("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'CONVENIO PREFEITURA')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    // The agreement fields as an order without a payment term has them.
    for (QWidget *w : {static_cast<QWidget *>(f->VlrDinheiro), static_cast<QWidget *>(f->Codigo),
                       static_cast<QWidget *>(f->MostraConvenio)})
        w->setEnabled(true);
    f->Codigo->setText(S("0001"));
    f->MostraConvenio->setFocus();
    f->MostraConvenio->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->MostraConvenio->view()->isVisible());
    QPointer<TFFatura> guarda(f);
    tecla(f->MostraConvenio->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_FALSE(guarda.isNull());
    EXPECT_TRUE(f->isVisible()); // the form stays: only the list closed
    EXPECT_TRUE(f->Codigo->text().isEmpty());
    EXPECT_TRUE(f->VlrDinheiro->hasFocus());
}

TEST_F(TelaFatura, UntickingPrintShowsTheOrderDocument)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    // PARAFAT.DESCONTOCAB other than "S" locks the header discounts.
    EXPECT_FALSE(f->DescontoPerc->isEnabled());
    f->CheckImprimir->click();
    EXPECT_EQ(f->CodDocto->text(), S("PD/00000012"));
    EXPECT_FALSE(f->NumNotaFiscal->isEnabled());
    f->CheckImprimir->click();
    EXPECT_EQ(f->CodDocto->text(), S("NF/"));
}

// "Desconto" of the receivables reaches the run when the branch asks for it (PARAFAT.DescFinancNF
// "S"); a field the branch leaves off hands over nothing.
TEST_F(TelaFatura, DescontoDosTitulosChegaAoFaturamento)
{
    const struct
    {
        const char *descFinancNF, *esperado;
    } casos[] = {{"S", "7.5"}, {"N", "0"}};
    const auto antes = TFFatura::executaFaturamento();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descFinancNF);
        parametro("PARAFAT", "DESCFINANCNF", c.descFinancNF);
        TFFatura *f = fatura();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->DescRec->isEnabled(), *c.descFinancNF == 'S');
        f->DescRec->setText(S("7,50"));
        TFFatura::executaFaturamento() = {}; // the values are read, the run refuses
        f->BtOkClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->modelo().DescRec, D(c.esperado));
        mensagens.limpa(); // the run's refusal
        TFFatura::executaFaturamento() = antes;
        f->BtCancelarClick();
        QCoreApplication::processEvents();
    }
}

TEST_F(TelaFatura, DiscountTypedWithEnterRecomputesAndIsNotWritten)
{
    parametro("PARAFAT", "DESCONTOCAB", "S");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->DescontoPerc->isEnabled());
    f->DescontoPerc->setFocus();
    f->DescontoPerc->setText(S("10"));
    tecla(f->DescontoPerc, Qt::Key_Return);
    EXPECT_EQ(f->ValorNotaFiscal->text(), S("9,00"));
    f->BtCancelarClick();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CAST(COALESCE(DESCONTOPERC, 0) AS INTEGER) FROM PEDIDOC")),
              QStringList{S("0")});
}

// Instalments typed against the total are forgotten once a value of it is typed (each field of the
// total, and the payments); showing the values again keeps them.
TEST_F(TelaFatura, ValorDigitadoEsqueceAsParcelasDigitadas)
{
    parametro("PARAFAT", "DESCONTOCAB", "S");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    const auto digitaParcelas = [f] {
        f->modelo().parcelasInformadas.parcelas[0] = {S("10/04/2026"), D("10.00")};
        f->modelo().parcelasInformadas.valorParcelasInformadas = D("10.00");
        f->modelo().ValorReceberImportado = D("4.00");
    };
    digitaParcelas();
    f->DescontoVlr->setText(S("2,00")); // as the form shows a value it computed
    EXPECT_EQ(f->modelo().parcelasInformadas.valorParcelasInformadas, D("10.00")) << "shown, not typed";
    for (QLineEdit *e : {f->DescontoPerc, f->DescontoVlr, f->Frete, f->OutrasDespesas, f->Seguro}) {
        SCOPED_TRACE(e->objectName().toStdString());
        ASSERT_TRUE(e->isEnabled());
        digitaParcelas();
        e->setFocus();
        QTest::keyClicks(e, S("1"));
        EXPECT_TRUE(f->modelo().parcelasInformadas.valorParcelasInformadas.zero());
        EXPECT_TRUE(f->modelo().parcelasInformadas.parcelas[0].valor.zero());
        EXPECT_TRUE(f->modelo().ValorReceberImportado.zero());
        e->clear();
    }
    f->BtCancelarClick();
}

// An NF-e transferring ICMS credit: leaving "Valor ICMS" puts the legal line with the value in words
// in the additional data, and the invoice is worth the ICMS. An ordinary sale leaves the field shut.
TEST_F(TelaFatura, ValorIcmDoAjusteDeCreditoNosDadosAdicionais)
{
    exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML) VALUES ('01', '2', "
         "'1', '4.00')");
    const QStringList aviso{faturamento::kMsgDataMovimentoDiferente};
    {
        TFFatura *f = fatura(aviso);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->ValorIcm->isEnabled()) << "no adjustment";
        QPointer<TFFatura> guarda(f);
        f->BtCancelarClick();
        delete guarda.data();
        delete dig.data();
    }
    daOperacao("001", "NFEAJUSTE", S("1"));
    TFFatura *f = fatura(aviso);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), S("Emissão Nota Fiscal  - Transferência de Crédito"));
    f->DadosAdic->setPlainText(S("Texto da filial"));
    ASSERT_TRUE(f->ValorIcm->isEnabled());
    f->ValorIcm->setFocus();
    f->ValorIcm->setText(S("12,50"));
    tecla(f->ValorIcm, Qt::Key_Return); // recomputes first: the typed ICMS stays
    EXPECT_EQ(f->ValorIcm->text(), S("12,50"));
    EXPECT_EQ(
        f->DadosAdic->toPlainText(),
        S("Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, DOZE REAIS , "
          "CINQUENTA CENTAVOS"));
    EXPECT_EQ(f->ValorNotaFiscal->text(), S("12,50"));
    EXPECT_EQ(f->modelo().totais.ValorNotaFiscal, D("12.50"));
    f->BtCancelarClick();
}

// The typed instalments are refused before the invoice's emission date, and taken from it on.
TEST_F(TelaFatura, ParcelasAntesDaEmissaoRecusadas)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->BtParcelas->setEnabled(true); // as for an order without a payment term
    f->BtParcelas->click();
    auto *d = f->findChild<faturamento::TFParcelasRec *>();
    ASSERT_TRUE(d);
    const struct
    {
        const char *vencimento;
        bool aceita;
        const char *mensagem;
    } casos[] = {
        {"09/03/2026", false, "O vencimento da parcela 01 é anterior à data de emissão."},
        {"10/03/2026", true, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vencimento);
        mensagens.limpa();
        d->VencParc[0]->setText(QString::fromLatin1(c.vencimento));
        d->VlrParc[0]->setText(S("10,00"));
        EXPECT_EQ(d->BtOkClick(), c.aceita);
        EXPECT_EQ(mensagens.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        if (c.aceita)
            EXPECT_EQ(f->modelo().parcelasInformadas.parcelas[0].vencimento,
                      QString::fromLatin1(c.vencimento));
        else
            EXPECT_TRUE(f->modelo().parcelasInformadas.parcelas[0].emBranco());
    }
    f->BtCancelarClick();
}

TEST_F(TelaFatura, OkRunsTheTransactionPortAndClosingWaitsForBoletos)
{
    struct Porta : faturamento::IExecutaFaturamento
    {
        int vezes = 0;
        shell::Recusa executa(faturamento::ModeloFatura &) override
        {
            ++vezes;
            return {};
        }
    } porta;
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &porta; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    QPointer<TFFatura> guarda(f);
    f->modelo().GerandoBoletos = true;
    f->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(guarda.isNull());
    EXPECT_TRUE(guarda->isVisible());
    f->modelo().GerandoBoletos = false;
    f->BtOkClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(porta.vezes, 1);
    TFFatura::executaFaturamento() = antes;
}

// A print prompt cancelled after the commit closes the form; an entry left in its items half goes back
// to its header.
TEST_F(TelaFatura, CancelledPrintPromptTakesTheEntryOutOfItsItems)
{
    struct Porta : faturamento::IExecutaFaturamento
    {
        shell::Recusa executa(faturamento::ModeloFatura &f) override
        {
            f.ImpressaoCancelada = cancela;
            return {};
        }
        bool cancela = false;
    } porta;
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &porta; };
    for (const bool cancela : {false, true}) {
        porta.cancela = cancela;
        TFFatura *f = fatura();
        ASSERT_TRUE(f);
        QPointer<TFFatura> guarda(f);
        dig->entrada()->ModoItens = true;
        f->BtOkClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(guarda.isNull() || !guarda->isVisible()) << cancela;
        EXPECT_EQ(dig->entrada()->ModoItens, !cancela) << cancela;
        delete dig.data();
    }
    TFFatura::executaFaturamento() = antes;
}

TEST_F(TelaFatura, DatesAndTimesCheckedWhenLeftWithEnter)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->PageControl1->setCurrentIndex(0);
    for (QLineEdit *e : {f->DataEntrega, f->HoraEntrega, f->DataSaida, f->HoraSaida})
        e->setEnabled(true);
    // Before the movement date (10/03/2026): refused, cleared, the focus kept.
    f->DataEntrega->setFocus();
    f->DataEntrega->setText(S("09/03/2026"));
    tecla(f->DataEntrega, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Data de entrega não pode ser menor que a data de movimento."));
    EXPECT_TRUE(f->DataEntrega->hasFocus());
    EXPECT_EQ(f->DataEntrega->text().remove(QLatin1Char(' ')), S("//"));
    mensagens.limpa();
    // Day and month only: completed with the year and the focus moves on.
    f->DataEntrega->setText(S("20/03/"));
    tecla(f->DataEntrega, Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(f->DataEntrega->text(), S("20/03/") + QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(f->DataEntrega->hasFocus());
    // An impossible time is refused; a blank exit time takes the current time and goes to OK.
    f->HoraEntrega->setFocus();
    f->HoraEntrega->setText(S("25:00"));
    tecla(f->HoraEntrega, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Hora inválida!"));
    mensagens.limpa();
    f->HoraSaida->setFocus();
    f->HoraSaida->clear();
    tecla(f->HoraSaida, Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(f->HoraSaida->text().size(), 5);
    EXPECT_TRUE(f->BtOk->hasFocus());
    // The numeric free fields take no sign.
    f->ECampoLivre[4]->setEnabled(true);
    f->ECampoLivre[4]->clear();
    QTest::keyClicks(f->ECampoLivre[4], S("-12,5"));
    EXPECT_EQ(f->ECampoLivre[4]->text(), S("12,5"));
}

TEST_F(TelaFatura, PrintDefaultNeedsLevelThree)
{
    nivelFatura = S("2");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->DesmarcadoporDefault1Click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, faturamento::kMsgDefaultImprimirSemNivel);
    mensagens.limpa();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(DEFAULTIMPRDIGNF, '') FROM PARAFAT")),
              QStringList{S("")});
}

TEST_F(TelaFatura, StockShortageUnderBlockClosesBeforeShowing)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    dig = new TFDigEmNf(*cx);
    dig->show();
    QApplication::setActiveWindow(dig);
    QCoreApplication::processEvents();
    consulta();
    mensagens.limpa();
    TFDigEmNf::abreFaturamento()(*dig);
    EXPECT_EQ(TFFatura::aberto(), nullptr);
    bool listou = false;
    for (const auto &m : mensagens.mensagens())
        listou =
            listou ||
            m.texto == S("O(s) produto(s) abaixo não possui(em) estoque suficiente!\r000010/Grade 0000  ");
    EXPECT_TRUE(listou);
    mensagens.limpa();
}

// A shortage under "S": the list is shown, then the release prompt is asked until the password is typed
// (a wrong one told) and the form opens; cancelled, it closes before showing.
TEST_F(TelaFatura, StockShortageUnderReleaseAsksThePassword)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    for (const bool digita : {false, true}) {
        SCOPED_TRACE(digita);
        delete dig.data();
        dig = new TFDigEmNf(*cx);
        dig->show();
        QApplication::setActiveWindow(dig);
        QCoreApplication::processEvents();
        consulta();
        mensagens.limpa();
        teste::respondeSenhaLib(digita ? std::vector<const char *>{"ERRADA", "LIB1"}
                                       : std::vector<const char *>{});
        TFDigEmNf::abreFaturamento()(*dig);
        QStringList esperadas{
            S("O(s) produto(s) abaixo não possui(em) estoque suficiente!\r000010/Grade 0000  ")};
        if (digita)
            esperadas << S("Senha de liberação incorreta!");
        QStringList vistas;
        for (const auto &m : mensagens.mensagens())
            if (m.texto.startsWith(S("O(s) produto(s)")) || m.texto.startsWith(S("Senha de")))
                vistas << m.texto;
        EXPECT_EQ(vistas, esperadas);
        mensagens.limpa();
        EXPECT_EQ(TFFatura::aberto() != nullptr, digita);
        EXPECT_EQ(dig->entrada()->ProdutosSemEst().quantidade(S("000010"), S("0000")).has_value(), digita);
        if (TFFatura::aberto())
            TFFatura::aberto()->close();
        QCoreApplication::processEvents();
    }
}

// Option "L" of the entry: the small dialog with the delivery and exit data, OK and Cancelar.
TEST_F(TelaFatura, PrintModeShowsOnlyTheDeliveryData)
{
    dig = new TFDigEmNf(*cx);
    dig->show();
    QApplication::setActiveWindow(dig);
    QCoreApplication::processEvents();
    consulta();
    mensagens.limpa();
    dig->entrada()->opcaoCab = shell::ModoTela::Lista;
    TFDigEmNf::abreFaturamento()(*dig);
    TFFatura *f = TFFatura::aberto();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), S("Impressão do pedido "));
    ASSERT_TRUE(f->lblCodPedido);
    EXPECT_EQ(f->lblCodPedido->text(), S("Pedido : 00000012"));
    EXPECT_TRUE(f->DataEntrega->isVisible());
    EXPECT_TRUE(f->BtOk->isVisible());
    EXPECT_TRUE(f->BtCancelar->isVisible());
    EXPECT_FALSE(f->DescontoPerc->isVisible());
    EXPECT_FALSE(f->BtParcelas->isVisible());
    EXPECT_FALSE(f->CheckImprimir->isChecked());
}

// The payment fields left with Enter: the cheque total opens the cheque tab on the drawer, each
// cheque's date and number are checked there, and the tab is read into the model.
TEST_F(TelaFatura, ChequeTotalOpensTheChequeTabAndChecksEachCheque)
{
    exec(
        "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE) VALUES ('01', '0237', '1234', "
        "'555', '900')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    semPrazo(f);
    f->VlrCheque->setFocus();
    f->VlrCheque->setText(S("300,00"));
    tecla(f->VlrCheque, Qt::Key_Return);
    auto *sacado = f->findChild<QLineEdit *>(S("Sacado"));
    ASSERT_TRUE(sacado);
    EXPECT_TRUE(sacado->hasFocus());
    EXPECT_TRUE(f->PageComentarios->isTabVisible(1));
    const auto campo = [&](const char *nome) { return f->findChild<QLineEdit *>(S(nome)); };
    campo("CodBanco")->setText(S("0237"));
    campo("CodAgen")->setText(S("1234"));
    campo("Conta")->setText(S("555"));
    campo("Conta")->setFocus();
    tecla(campo("Conta"), Qt::Key_Return);
    EXPECT_TRUE(campo("Dt_Entrada1")->hasFocus()) << "the account typed, the cheques follow";

    // A date before the movement date (10/03/2026) is refused and cleared.
    campo("Dt_Entrada1")->setFocus();
    campo("Dt_Entrada1")->setText(S("01/03/2026"));
    tecla(campo("Dt_Entrada1"), Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Data de entrada não pode ser menor que a data de movimento."));
    EXPECT_TRUE(campo("Dt_Entrada1")->hasFocus());
    EXPECT_EQ(campo("Dt_Entrada1")->displayText(), S("__/__/____"));
    mensagens.limpa();
    campo("Dt_Entrada1")->setText(S("15/04/26"));
    tecla(campo("Dt_Entrada1"), Qt::Key_Return);
    EXPECT_EQ(campo("Dt_Entrada1")->text(), S("15/04/2026"));
    EXPECT_TRUE(mensagens.mensagens().empty());

    // A number already stored for another sale is cleared.
    campo("VlrCheque1")->setText(S("300,00"));
    campo("NumCheque1")->setFocus();
    campo("NumCheque1")->setText(S("900"));
    tecla(campo("NumCheque1"), Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Este cheque já foi informado para outra venda."));
    EXPECT_TRUE(campo("NumCheque1")->text().isEmpty());
    mensagens.limpa();
    campo("NumCheque1")->setText(S("901"));
    tecla(campo("NumCheque1"), Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    // Cheque 1 covers the total: cheque 2's date may stay empty, and the focus moves to the comments.
    campo("Dt_Entrada2")->setFocus();
    tecla(campo("Dt_Entrada2"), Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_TRUE(f->Observacao->hasFocus());

    const auto *tela = f->findChild<faturamento::PagamentosTela *>();
    ASSERT_TRUE(tela);
    const faturamento::ChequesFatura lidos = tela->cheques();
    EXPECT_EQ(lidos.cheques[0].numero, S("901"));
    EXPECT_EQ(lidos.cheques[0].data, S("15/04/2026"));
    EXPECT_EQ(lidos.soma(), D("300.00"));
    EXPECT_EQ(lidos.codBanco, S("0237"));
    EXPECT_TRUE(lidos.abaVisivel);
}

TEST_F(TelaFatura, ChequeTotalBackToZeroPutsTheTabAway)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    semPrazo(f);
    f->VlrCheque->setFocus();
    f->VlrCheque->setText(S("100,00"));
    tecla(f->VlrCheque, Qt::Key_Return);
    ASSERT_TRUE(f->PageComentarios->isTabVisible(1));
    f->VlrCheque->setFocus();
    f->VlrCheque->setText(S("0,00"));
    tecla(f->VlrCheque, Qt::Key_Return);
    EXPECT_FALSE(f->PageComentarios->isTabVisible(1));
    EXPECT_FALSE(f->findChild<QLineEdit *>(S("NumCheque1"))->isEnabled());
    f->VlrCheque->setFocus();
    f->VlrCheque->setText(S("-1,00"));
    tecla(f->VlrCheque, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("O campo cheque não pode ser menor que zero."));
    EXPECT_TRUE(f->VlrCheque->hasFocus());
}

// The agreement code is padded and looked up; the cash account must be an analytic one of the list.
TEST_F(TelaFatura, AgreementCodeAndCashAccountWithEnter)
{
    exec("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0007', 'SINDICATO')");
    exec("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010001', 'C', 'CAIXA DA LOJA')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->Codigo->setEnabled(true);
    f->Codigo->setFocus();
    f->Codigo->setText(S("7"));
    tecla(f->Codigo, Qt::Key_Return);
    EXPECT_EQ(f->Codigo->text(), S("0007"));
    EXPECT_TRUE(mensagens.mensagens().empty());
    f->Codigo->setFocus();
    f->Codigo->setText(S("8"));
    tecla(f->Codigo, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Código do convênio não cadastrado!"));
    EXPECT_TRUE(f->Codigo->text().isEmpty());
    mensagens.limpa();

    f->ContaCxa->setEnabled(true);
    f->ContaCxa->setFocus();
    f->ContaCxa->setText(S("1010002"));
    tecla(f->ContaCxa, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Conta caixa não cadastrada ou inválida!"));
    EXPECT_TRUE(f->ContaCxa->hasFocus());
    mensagens.limpa();
    f->ContaCxa->setText(S("1010001"));
    tecla(f->ContaCxa, Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_FALSE(f->ContaCxa->hasFocus());
}

// The agreement at 0 goes to the money; the financial discount to the bank, the bank (registered or
// blank) to the portfolio, which must be registered.
TEST_F(TelaFatura, AgreementZeroDiscountBankAndPortfolioWithEnter)
{
    exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0237', 'BANCO')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    semPrazo(f);
    f->VlrConvenio->setEnabled(true);
    f->VlrConvenio->setFocus();
    f->VlrConvenio->setText(S("0,00"));
    tecla(f->VlrConvenio, Qt::Key_Return);
    EXPECT_TRUE(f->VlrDinheiro->hasFocus());

    for (QWidget *w : {static_cast<QWidget *>(f->DescRec), static_cast<QWidget *>(f->CBxBanco),
                       static_cast<QWidget *>(f->CbxCarteira)})
        w->setEnabled(true);
    f->DescRec->setFocus();
    tecla(f->DescRec, Qt::Key_Return);
    EXPECT_TRUE(f->CBxBanco->hasFocus());
    f->CBxBanco->setEditable(true);
    f->CBxBanco->setEditText(S("0001-OUTRO"));
    tecla(f->CBxBanco, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Banco não existente no cadastro. Favor informar um banco correto."));
    EXPECT_TRUE(f->CBxBanco->hasFocus());
    mensagens.limpa();
    f->CBxBanco->setEditText(S("0237-BANCO"));
    tecla(f->CBxBanco, Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_TRUE(f->CbxCarteira->hasFocus());
    f->CbxCarteira->setEditable(true);
    f->CbxCarteira->setEditText(S("009-NENHUMA"));
    tecla(f->CbxCarteira, Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Carteira não existente no cadastro. Favor infomar uma carteira correta."));
}

// The credit check on the form: the release dialog of kind "08" for this order; closed without a
// release, the invoicing does not go on and the focus is back on OK.
TEST_F(TelaFatura, CreditLimitAsksTheReleaseOfThisOrder)
{
    exec("UPDATE CLIENTE SET LIMITECREDITO = 5 WHERE CODCLIENTE = '00000007'");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    faturamento::EntradaLimiteCredito e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000012");
    e.codCliente = S("00000007");
    e.parcelaDigitada = true;
    e.geraRec = true;
    e.valorNotaFiscal = D("10.00");
    e.dataMovimento = QDate(2026, 3, 10);
    e.parametros.checaLimiteCliente = S("S");
    faturamento::EntradaRequisicaoFatura r{S("01"),   S("00000012"), S("00000007"),
                                           {},        S("JOSE"),     S("0,00"),
                                           S("0,00"), S("10,00"),    QDate(2026, 3, 10)};
    QString codSenha, tipoPedido;
    teste::quandoModal([&](QWidget *w) {
        if (auto *d = qobject_cast<seguranca::TFInfSenha *>(w)) {
            codSenha = d->CodSenha;
            tipoPedido = d->TipoPedido;
            d->BtLiberacao->click(); // a remote request, not answered yet
        }
        w->close();
    });
    EXPECT_FALSE(faturamento::FChecaLimiteCreditoTela(*f, e, r));
    EXPECT_EQ(codSenha, S("08"));
    EXPECT_EQ(tipoPedido, S("51"));
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(
        S("O valor deste documento ultrapassou o limite de crédito do cliente")));
    EXPECT_EQ(f->focusWidget(), f->BtOk);
    const QStringList pedidos =
        teste::linhasTexto(*cx, S("SELECT TIPOPEDIDO, CODSENHA, STATUS FROM LIBERAPEDIDO"));
    EXPECT_EQ(pedidos, QStringList{S("51|08|R")});
    EXPECT_TRUE(
        teste::linhasTexto(*cx, S("SELECT DADOS FROM LIBERAPEDIDO")).value(0).contains(S("00000007")));
}

// The release dialog's password: the right one lets the invoicing go on; without a release password set, an
// empty one grants nothing, and closing the dialog leaves the invoicing stopped.
TEST_F(TelaFatura, CreditLimitReleasedOnlyByTheReleasePassword)
{
    seguranca::iteracoesHashSenha() = 1000;
    exec("UPDATE CLIENTE SET LIMITECREDITO = 5 WHERE CODCLIENTE = '00000007'");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    faturamento::EntradaLimiteCredito e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000012");
    e.codCliente = S("00000007");
    e.parcelaDigitada = true;
    e.geraRec = true;
    e.valorNotaFiscal = D("10.00");
    e.dataMovimento = QDate(2026, 3, 10);
    e.parametros.checaLimiteCliente = S("S");
    const faturamento::EntradaRequisicaoFatura r{S("01"),   S("00000012"), S("00000007"),
                                                 {},        S("JOSE"),     S("0,00"),
                                                 S("0,00"), S("10,00"),    QDate(2026, 3, 10)};
    const struct
    {
        const char *senhaLib, *digitada;
        bool segue;
    } casos[] = {{"", "", false}, {"LIBERA", "ERRADA", false}, {"LIBERA", "LIBERA", true}};
    for (const auto &c : casos) {
        seguranca::PDefineSenhaLiberacao(*cx, S(c.senhaLib));
        teste::quandoModal([&](QWidget *w) {
            if (auto *d = qobject_cast<seguranca::TFInfSenha *>(w)) {
                d->Senha->setText(S(c.digitada));
                d->BtOk->click();
            }
            if (w->isVisible())
                w->close();
        });
        EXPECT_EQ(faturamento::FChecaLimiteCreditoTela(*f, e, r), c.segue) << c.digitada;
        mensagens.limpa();
    }
}

// Only with CORVANE_OLHAR_TELA=1: the form over the entry in a real window, left open until closed.
TEST_F(TelaFatura, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("UPDATE PARACAD SET CAMPOLIVRENF2 = 'Placa do cliente', CAMPOLIVRENF5 = 'Km'");
    exec("UPDATE PEDIDOC SET FRETE = 15, TIPOFRETE = '2', SEGURO = 2.5");
    exec("UPDATE PARAFAT SET PEDIRCONTACXAF9PDV = 'S'");
    exec("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010001', 'C', 'CAIXA DA LOJA')");
    exec("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010002', 'C', 'CAIXA DA PISTA')");
    exec("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'CONVENIO PREFEITURA')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    dig->resize(1366, 740);
    f->show();
    f->raise();
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
}

// Only with CORVANE_OLHAR_TELA=1: an order without payment term, its payment fields to type through.
// With CORVANE_OLHAR_TELA=1 only: an NF-e transferring ICMS credit, left open for a person to type
// "Valor ICMS" and look at the additional data.
TEST_F(TelaFatura, OlharAjusteDeCredito)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML) VALUES ('01', '2', "
         "'1', '4.00')");
    daOperacao("001", "NFEAJUSTE", S("1"));
    TFFatura *f = fatura({faturamento::kMsgDataMovimentoDiferente});
    ASSERT_TRUE(f);
    dig->resize(1366, 740);
    f->show();
    f->raise();
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
}

TEST_F(TelaFatura, OlharPagamentos)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
    exec("UPDATE CDOPERC SET GERAREC = 'S'");
    exec("UPDATE PARAFAT SET PEDIRCONTACXAF9PDV = 'S'");
    exec("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010001', 'C', 'CAIXA DA LOJA')");
    exec("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0007', 'SINDICATO')");
    exec(
        "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE) VALUES ('01', '0237', '1234', "
        "'555', '900')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    dig->resize(1366, 740);
    f->show();
    f->raise();
    f->VlrDinheiro->setFocus();
    shell::MensageiroJanela caixas; // the refusals in real boxes
    shell::defineMensageiro(&caixas);
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
    shell::defineMensageiro(&mensagens);
}

// Only with CORVANE_OLHAR_TELA=1: OK on a sale of fuel on credit through the program's steps, in real
// boxes: the apportionment of its titles, then the pump fills to tick.
TEST_F(TelaFatura, OlharOkComRateioEAbastecimentos)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("DELETE FROM TABULANF");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', 10, "
        "'S')");
    exec("UPDATE PARACAD SET CAMPOLIVRENF1 = 'Placa do cliente', CAMPOLIVRENF5 = 'Km', CAMPOLIVRENF9 = "
         "'Revisão'");
    exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
    exec("UPDATE CDOPERC SET GERAREC = 'S'");
    parametro("PARANF", "USARATEIOCXACENTROCUSTO", "S");
    exec("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL, USAPOSTO) VALUES ('01', '001', 'S') "
         "MATCHING (CODEMPRESA)");
    exec("UPDATE PRODUTO SET CODGRUPO = '001' WHERE CODPROD = '000010'");
    teste::preparaRateio(*cx);
    teste::insereAbastecimentos(*cx);
    faturamento::FacesConclusao &faces = faturamento::facesConclusao();
    const faturamento::FacesConclusao antes = faces;
    faces.marcaAbastecimentos = [](db::Conexao &c,
                                   const std::vector<faturamento::AbastecimentoFaturado> &fills,
                                   const QString &numNf, const QString &serie) {
        for (const auto &a : fills)
            c.executar(
                S("UPDATE MVABAST SET EMITIDO = 'F', NUMNF = :N, SERIE = :S WHERE DATA = :D AND HORA = :H "
                  "AND CODBICO = :B"),
                {{S("N"), numNf}, {S("S"), serie}, {S("D"), a.data}, {S("H"), a.hora}, {S("B"), a.codBico}});
    };
    faturamento::PassosFaturaTela passos;
    teste::PosFaturamentoFalsoSobre<faturamento::PosFaturamentoTela> pos;
    faturamento::ExecucaoFatura execucao(passos, pos);
    const auto executa = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->modelo().parcelasInformadas.parcelas[0] = {S("10/04/2026"), f->modelo().totais.ValorNotaFiscal};
    f->modelo().parcelasInformadas.valorParcelasInformadas = f->modelo().totais.ValorNotaFiscal;
    dig->resize(1366, 740);
    f->show();
    f->raise();
    shell::MensageiroJanela caixas;
    shell::defineMensageiro(&caixas);
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
    shell::defineMensageiro(&mensagens);
    TFFatura::executaFaturamento() = executa;
    faces = antes;
}

// Only with CORVANE_OLHAR_TELA=1: the order printing dialog of option "L".
TEST_F(TelaFatura, OlharImpressao)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    dig = new TFDigEmNf(*cx);
    dig->resize(1366, 740);
    dig->show();
    QApplication::setActiveWindow(dig);
    QCoreApplication::processEvents();
    consulta();
    dig->entrada()->opcaoCab = shell::ModoTela::Lista;
    TFDigEmNf::abreFaturamento()(*dig);
    QPointer<TFFatura> guarda(TFFatura::aberto());
    ASSERT_TRUE(guarda);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
}

} // namespace

namespace {

// The run's steps with one that fails for the first `falhas` invoices written.
struct PassosQueFalham : teste::PassosFaturaFalsos
{
    int falhas = 1;
    void complementoDaNota(db::Conexao &, const faturamento::ModeloFatura &, const QString &,
                           const QString &) override
    {
        if (falhas > 0) {
            --falhas;
            throw shell::ErroNegocio(S("Falha simulada na gravação da nota."));
        }
    }
};

} // namespace

// OK on the fixture order through the program's run: a failure rolls back with its reason and OK comes
// back; the next OK invoices the order and closes the form.
TEST_F(TelaFatura, OkInvoicesTheOrderOrSaysWhyItWasCancelled)
{
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("DELETE FROM TABULANF");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', 10, "
        "'S')");
    PassosQueFalham passos;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFatura execucao(passos, pos);
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    QPointer<TFFatura> guarda(f);
    f->BtOkClick();
    QCoreApplication::processEvents();
    // The branch has no numbering row: said before the run writes anything, then the failure.
    const QString semNumeracao =
        S("Não achou o registro na tabela NumerNF para a empresa 01\rChamar suporte!");
    ASSERT_EQ(mensagens.mensagens().size(), 2u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, semNumeracao);
    EXPECT_EQ(mensagens.mensagens()[1].texto,
              S("A operação será cancelada.\rMotivo: Falha simulada na gravação da nota."));
    EXPECT_TRUE(f->BtOk->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NFSAIDC")).isEmpty());

    mensagens.limpa();
    f->BtOkClick();
    QCoreApplication::processEvents();
    // Still no row (the failed run left none): said again, and the run went on with number 1.
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, semNumeracao);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, CODPEDIDO FROM NFSAIDC")),
              QStringList{S("00000001|00000012")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000012'")),
              QStringList{S("S")});
    EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
    TFFatura::executaFaturamento() = antes;

    // The entry holds the order as the run left it: "Faturado", and Alt+A refuses its alteration.
    EXPECT_EQ(dig->lblFaturado->text(), S("Faturado"));
    mensagens.limpa();
    QApplication::setActiveWindow(dig);
    QSignalSpy alteracao(dig->BtAlt, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dig.data(), Qt::Key_A,
                    Qt::AltModifier);
    ASSERT_TRUE(alteracao.wait(2000));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não é permitida a alteração de um pedido faturado!")});
    EXPECT_NE(dig->entrada()->opcaoCab, shell::ModoTela::Alteracao);
}

// The ICMS base and value the form shows before OK are those of the invoice OK writes: one rule for
// both, item by item (the fixture's 2 x 5,00 of product 000010, a second product where the case adds it).
TEST_F(TelaFatura, IcmsShownBeforeOkIsTheInvoicesIcms)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TelaFatura &)> prepara;
        const char *base, *icms, *baseSt, *st;
    };
    const auto item = [](const char *cst, const char *aliq, const char *base) {
        return [=](TelaFatura &t) {
            t.exec(S("UPDATE PEDIDOI SET CODTRIBUT = :C, ALIQICM = :A, BASEICM = :B"),
                   {{S("C"), S(cst)}, {S("A"), D(aliq)}, {S("B"), D(base)}});
        };
    };
    const Caso casos[] = {
        {"normal", item("000", "18", "100"), "10,00", "1,80", "0,00", "0,00"},
        {"base reduzida", item("020", "18", "60"), "6,00", "1,08", "0,00", "0,00"},
        // An exempt item keeps a base percentage but has no rate: no base either.
        {"isento", item("040", "0", "100"), "0,00", "0,00", "0,00", "0,00"},
        // The own ICMS of an item under substitution, beside its ST.
        {"st",
         [&](TelaFatura &t) {
             item("010", "18", "100")(t);
             t.parametro("PARACAD", "SUBSTRIBSAIDA", "S");
             t.exec("UPDATE CLIENTE SET PESSOA_FJ = 'J', CGCCPF = '11222333000181', INSCEST = 'ISENTO', "
                    "TIPOCLIENTE = '1' WHERE CODCLIENTE = '00000007'");
             t.exec("UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S', PERCBASESUBSTRIBSAIDA = 140, "
                    "PERCICMSSUBSTRIBSAIDA = 18 WHERE CODPROD = '000010'");
         },
         "10,00", "1,80", "14,00", "2,52"},
        // Two rates; the second item's 1,1988 is rounded in the running total as each invoice sums it.
        {"varios itens",
         [&](TelaFatura &t) {
             item("000", "18", "100")(t);
             t.exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000011', "
                    "'FILTRO', 'UN', 0)");
             teste::insereItemNF(*t.cx, t.chave("00000012"), S("000011"), D("3"), D("3.33"));
             t.exec("UPDATE PEDIDOI SET CODTRIBUT = '000', ALIQICM = 12, BASEICM = 100, CFOP = '5102', "
                    "QTDEUNIDPADRAO = 3, UNIDADESAIDA = 'UN' WHERE CODPROD = '000011'");
         },
         "19,99", "3,00", "0,00", "0,00"},
    };
    bool primeiro = true;
    for (const Caso &c : casos) {
        if (!primeiro) {
            TearDown();
            SetUp();
        }
        primeiro = false;
        exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
        exec("UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0) "
             "MATCHING (CODEMPRESA)");
        exec("DELETE FROM TABULANF");
        exec("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De "
             "Itens', 10, 'S')");
        c.prepara(*this);
        PassosQueFalham passos;
        passos.falhas = 0;
        teste::PosFaturamentoFalso pos;
        faturamento::ExecucaoFatura execucao(passos, pos);
        const auto antes = TFFatura::executaFaturamento();
        TFFatura::executaFaturamento() = [&] { return &execucao; };
        TFFatura *f = fatura();
        ASSERT_TRUE(f) << c.nome;
        EXPECT_EQ(f->BaseIcm->text(), S(c.base)) << c.nome;
        EXPECT_EQ(f->ValorIcm->text(), S(c.icms)) << c.nome;
        EXPECT_EQ(f->BaseCalcSubsTrib->text(), S(c.baseSt)) << c.nome;
        EXPECT_EQ(f->IcmsSubsTrib->text(), S(c.st)) << c.nome;
        const QStringList naTela{f->BaseIcm->text(), f->ValorIcm->text(), f->BaseCalcSubsTrib->text(),
                                 f->IcmsSubsTrib->text()};
        f->BtOkClick();
        QCoreApplication::processEvents();
        TFFatura::executaFaturamento() = antes;
        EXPECT_TRUE(mensagens.textos().isEmpty())
            << c.nome << ": " << mensagens.textos().join(S("|")).toStdString();
        const db::Linha n = cx->consultar(S("SELECT BASEICM, TOTALICM, BASESUBSTRIB, TOTALICMSSUBSTRIB FROM "
                                            "NFSAIDC"))
                                .primeira();
        const auto texto = [&](const char16_t *coluna) {
            return n.decimal(coluna).texto(2, QLatin1Char(','));
        };
        EXPECT_EQ((QStringList{texto(u"BASEICM"), texto(u"TOTALICM"), texto(u"BASESUBSTRIB"),
                               texto(u"TOTALICMSSUBSTRIB")}),
                  naTela)
            << c.nome;
    }
}

// A complement's taxes are typed: the bases typed reach the invoice as the values do, and the items'
// rule leaves them alone.
TEST_F(TelaFatura, ComplementsTypedBasesAreWritten)
{
    daOperacao("001", "TPOPERACAO", S("C"));
    exec("UPDATE PEDIDOI SET ALIQICM = 18, BASEICM = 100");
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0) MATCHING "
         "(CODEMPRESA)");
    exec("DELETE FROM TABULANF");
    exec("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', "
         "10, 'S')");
    PassosQueFalham passos;
    passos.falhas = 0;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFatura execucao(passos, pos);
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    const struct
    {
        QLineEdit *campo;
        const char *valor;
    } digitados[] = {{f->BaseIcm, "50,00"},
                     {f->ValorIcm, "9,00"},
                     {f->BaseCalcSubsTrib, "70,00"},
                     {f->IcmsSubsTrib, "3,60"}};
    for (const auto &d : digitados) {
        ASSERT_TRUE(d.campo->isEnabled()) << d.campo->objectName().toStdString();
        d.campo->setFocus();
        d.campo->selectAll();
        QTest::keyClicks(d.campo, S(d.valor));
        tecla(d.campo, Qt::Key_Return);
    }
    EXPECT_EQ(f->BaseIcm->text(), S("50,00"));
    f->BtOkClick();
    QCoreApplication::processEvents();
    TFFatura::executaFaturamento() = antes;
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT BASEICM, TOTALICM, BASESUBSTRIB, TOTALICMSSUBSTRIB FROM NFSAIDC")),
        QStringList{S("50.0000|9.0000|70.0000|3.6000")})
        << mensagens.textos().join(S("|")).toStdString();
}

// An import: the duty the declaration gives the NF-e is in the value the form shows once the
// declaration's dialog closes (2 x 5.00 of goods and 3.00 of duty).
TEST_F(TelaFatura, DeclaracaoDeImportacaoSomaOImpostoAoValor)
{
    exec("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102'");
    exec("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ACME IND')");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->modelo().InfoImportacao.has_value());
    ASSERT_TRUE(f->btItensImportacao->isEnabled());
    EXPECT_EQ(f->ValorNotaFiscal->text(), S("10,00"));
    f->modelo().EmiteNFe = true;
    TInfoImportacaoNFE &di = *f->modelo().InfoImportacao;
    di.nDI = S("1234567890");
    di.dDI = di.dDesemb = QDate(2026, 3, 2);
    di.xLocDesemb = S("PORTO DE SANTOS");
    di.UFDesemb = S("SP");
    TProdutoAdicao p;
    p.CodProd = S("000010");
    p.cFabricante = S("00012");
    p.vBC = D("10");
    p.vII = D("3");
    di.FAdicionaProduto(p);
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFormInfoImportacaoNFE *>(w);
        if (!d) {
            ADD_FAILURE() << "modal: " << w->metaObject()->className();
            w->close();
            return;
        }
        d->BtOk->click();
        if (d->isVisible()) {
            ADD_FAILURE() << "the declaration's dialog refused its OK";
            d->reject();
        }
    });
    f->btItensImportacao->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ValorNotaFiscal->text(), S("13,00"));
}

// The program's OK checks the credit limit before the transaction: over it with "P" the clerk is told,
// nothing is written and the invoicing form is cancelled.
TEST_F(TelaFatura, OkChecksTheCreditLimitBeforeWriting)
{
    exec("UPDATE CLIENTE SET LIMITECREDITO = 5, ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = "
         "'00000007'");
    exec("UPDATE CDOPERC SET GERAREC = 'S'");
    exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
    exec("UPDATE PARAFAT SET CHECALIMITECLIENTE = 'P'");
    exec("DELETE FROM TABULANF");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', 10, "
        "'S')");
    faturamento::PassosFaturaTela passos;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFatura execucao(passos, pos);
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    ASSERT_EQ(TFFatura::aberto(), f);
    // A sale on credit: the first typed instalment.
    f->modelo().parcelasInformadas.parcelas[0] = {S("10/04/2026"), D("10.00")};
    QPointer<TFFatura> guarda(f);
    f->BtOkClick();
    QCoreApplication::processEvents();
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(
        S("O valor deste documento ultrapassou o limite de crédito do cliente")))
        << mensagens.mensagens()[0].texto.toStdString();
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NFSAIDC")).isEmpty());
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT COALESCE(FATURADO, 'N') FROM PEDIDOC WHERE CODPEDIDO = '00000012'")),
              QStringList{S("N")});
    EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
    TFFatura::executaFaturamento() = antes;
}

// Mend: OK without the program's transaction installed ran the form's checks and then passed as if
// invoiced; now it refuses and writes nothing. The program's run with no steps installed after the
// commit stays pending on the first of them instead of passing it as done.
TEST_F(TelaFatura, OkWithoutTheProgramsStepsRefuses)
{
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("DELETE FROM TABULANF");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', 10, "
        "'S')");
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = {};
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    f->BtOkClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{S("O passo \"gravação\" do faturamento não está instalado.")});
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->BtOk->isEnabled());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NFSAIDC")).isEmpty());

    faturamento::ExecucaoFatura::pos() = nullptr;
    TFFatura::executaFaturamento() = [] { return &faturamento::ExecucaoFatura::programa(); };
    mensagens.limpa();
    f->BtOkClick();
    QCoreApplication::processEvents();
    // The branch's missing numbering row is said first, as in any run of this fixture.
    const QStringList textos = mensagens.textos();
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().startsWith(S("O faturamento foi gravado (nota(s) 00000001)")))
        << textos.last().toStdString();
    EXPECT_TRUE(textos.last().contains(S("do faturamento não está instalado.")))
        << textos.last().toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NFSAIDC")), QStringList{S("00000001")});
    EXPECT_TRUE(f->isVisible());
    TFFatura::executaFaturamento() = antes;
}

// Only with CORVANE_OLHAR_TELA=1: OK in a real window with real boxes; the first OK fails and rolls
// back, the second invoices and closes the form.
TEST_F(TelaFatura, OlharOk)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062' WHERE CODCLIENTE = '00000007'");
    exec("DELETE FROM TABULANF");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De Itens', 10, "
        "'S')");
    PassosQueFalham passos;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFatura execucao(passos, pos);
    const auto antes = TFFatura::executaFaturamento();
    TFFatura::executaFaturamento() = [&] { return &execucao; };
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    shell::MensageiroJanela caixas;
    shell::Mensageiro *anteriorMensageiro = shell::defineMensageiro(&caixas);
    dig->resize(1366, 740);
    f->show();
    f->raise();
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
    shell::defineMensageiro(anteriorMensageiro);
    TFFatura::executaFaturamento() = antes;
}

// The page of an export's embarkation: the state picked from the registered ones; with
// CORVANE_OLHAR_TELA=1 it stays open in a real window.
TEST_F(TelaFatura, PaginaEmbarque)
{
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    QWidget *pagina = f->PageControl1->findChild<QWidget *>(S("Embarque"));
    ASSERT_TRUE(pagina);
    const int indice = f->PageControl1->indexOf(pagina);
    EXPECT_FALSE(f->PageControl1->isTabVisible(indice)); // a domestic order
    EXPECT_EQ(f->MostraEstado->itemText(0), QString());
    EXPECT_GE(f->MostraEstado->findText(S("MG")), 1);
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        return;
    f->PageControl1->setTabVisible(indice, true);
    f->PageControl1->setCurrentIndex(indice);
    f->MostraEstado->setCurrentText(S("SP"));
    f->LocalEmbarque->setText(S("PORTO DE SANTOS"));
    dig->resize(1366, 740);
    f->show();
    f->raise();
    QPointer<TFFatura> guarda(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
}

// The NF-e of each invoice of the order on the program's issuers: an undo takes the whole order, so
// only the first invoice may be undone; a later one refused stays pending (the form open to send it
// again). The authority's authorised answer is told and the invoicing goes on.
TEST_F(TelaFatura, NFeDeCadaNotaDoPedido)
{
    using namespace faturamento;
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    ModeloFatura &m = f->modelo();
    m.EmiteNFe = true;
    EstadoFaturamento e;
    e.notas = {S("00000100"), S("00000101")};
    e.serie = S("U");
    struct Caso
    {
        QStringList resultados;
        SituacaoAutoridade situacao;
        bool segue, pendente;
        size_t desfeitos;
        const char *mensagem;
    } casos[] = {
        {{S(""), S("")}, SituacaoAutoridade::NaoRecebida, true, false, 0, ""},
        {{S("Cancelar")}, SituacaoAutoridade::NaoRecebida, false, false, 1, ""},
        {{S(""), S("Cancelar")}, SituacaoAutoridade::NaoRecebida, false, true, 0, ""},
        {{S("Falha"), S("")},
         SituacaoAutoridade::Autorizada,
         true,
         false,
         0,
         "A NF-e da nota fiscal 00000100 consta como autorizada na SEFAZ.\rA nota fiscal foi mantida."},
    };
    EmissoresNota &em = EmissoresNota::programa();
    const EmissoresNota antes = em;
    for (const Caso &c : casos) {
        EmissorNfeFalso nfe;
        nfe.resultados = c.resultados;
        nfe.situacao = c.situacao;
        DesfazFaturamentoFalso desfaz;
        em.nfe = &nfe;
        em.desfaz = &desfaz;
        mensagens.limpa();
        if (c.pendente) {
            try {
                FEnviaNFeTela(m, e);
                ADD_FAILURE() << "the second invoice's refusal undid the order";
            } catch (const shell::ErroNegocio &x) {
                EXPECT_TRUE(x.texto().contains(S("nota fiscal 00000101"))) << x.texto().toStdString();
            }
        } else {
            EXPECT_EQ(FEnviaNFeTela(m, e), c.segue);
        }
        EXPECT_EQ(desfaz.chamadas.size(), c.desfeitos);
        EXPECT_EQ(mensagens.textos().join(S("|")), S(c.mensagem));
    }
    em = antes;
}

TEST_F(TelaFatura, NFSePerguntaOEmailEImprime)
{
    using namespace faturamento;
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    EstadoFaturamento e;
    e.notas = {S("00000100")};
    e.serie = S("S");
    EmissoresNota &em = EmissoresNota::programa();
    const EmissoresNota antes = em;
    for (bool sim : {true, false}) {
        EmissorNfseFalso nfse;
        em.nfse = &nfse;
        mensagens.limpa();
        mensagens.resposta = sim;
        PEnviaImprimeNFSeTela(f->modelo(), e);
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Enviar por e-mail?"));
        EXPECT_EQ(mensagens.mensagens()[0].texto, S("Deseja enviar a NFS-e para o e-mail do cliente?"));
        EXPECT_EQ(nfse.chamadas.size(), sim ? 2 : 1);
        EXPECT_TRUE(nfse.chamadas.last().startsWith(S("imprime [] ")));
    }
    em = antes;
}

namespace {

template <typename T> void quandoModalDe(std::function<void(T *)> passo)
{
    teste::quandoModal([passo](QWidget *w) {
        if (auto *t = qobject_cast<T *>(w))
            passo(t);
    });
}

} // namespace

// The program's steps after the commit: the fills ticked in the picker reach the pumps' writer with the
// invoice (nothing when the picker is left with Esc), the apportionment opens on the invoicing's titles.
TEST_F(TelaFatura, StepsAfterTheCommitOpenTheirDialogs)
{
    teste::insereAbastecimentos(*cx);
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    faturamento::FacesConclusao &faces = faturamento::facesConclusao();
    const faturamento::FacesConclusao antes = faces;
    QStringList marcados;
    bool emUnidade = false;
    faces.marcaAbastecimentos = [&](db::Conexao &c,
                                    const std::vector<faturamento::AbastecimentoFaturado> &fills,
                                    const QString &numNf, const QString &serie) {
        emUnidade = c.emTransacao();
        for (const auto &a : fills)
            marcados << a.data.toString(S("dd/MM/yyyy")) + S(" ") + a.hora + S(" ") + a.codBico + S(" ") +
                            numNf + S("/") + serie;
    };
    teste::PosFaturamentoFalsoSobre<faturamento::PosFaturamentoTela> pos;
    quandoModalDe<faturamento::TFrmMVAbast>([](faturamento::TFrmMVAbast *p) {
        p->LstAbastecimentos->setFocus();
        QTest::keyClick(p->LstAbastecimentos, Qt::Key_Down);
        QTest::keyClick(p->LstAbastecimentos, Qt::Key_Space);
        QTest::keyClick(p, Qt::Key_F10);
    });
    pos.marcaAbastecimentos(f->modelo(), S("00000001"), S("U"));
    EXPECT_EQ(marcados, QStringList{S("15/03/2012 09:05:10 7 00000001/U")});
    EXPECT_TRUE(emUnidade) << "marked in a transaction of its own";

    marcados.clear();
    quandoModalDe<faturamento::TFrmMVAbast>(
        [](faturamento::TFrmMVAbast *p) { QTest::keyClick(p, Qt::Key_Escape); });
    pos.marcaAbastecimentos(f->modelo(), S("00000001"), S("U"));
    EXPECT_TRUE(marcados.isEmpty());
    faces = antes;

    exec("UPDATE OR INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL') MATCHING "
         "(TIPODOCTO)");
    exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMORD, DT_VENCIMENTO, "
         "VALORDOCTO, "
         "VALORDESC, SITUACAO) VALUES ('01', '00000007', 'NF', '000001/1', '000000000099', '2026-04-10', 10, "
         "0, "
         "'1')");
    QString titulo;
    int documentos = -1;
    teste::quandoModal([&](QWidget *w) {
        if (auto *r = dynamic_cast<shell::TfrmRateio *>(w)) {
            titulo = r->windowTitle();
            documentos = r->GridDocumentos->rowCount();
            r->reject();
        }
    });
    pos.rateio(f->modelo(), S("NF"), S("000000000099"), S("00000007"));
    EXPECT_EQ(titulo, S("Rateio por Centro de Custo"));
    EXPECT_EQ(documentos, 1);
}

// " Tipo de Nota ": "Série D" proposes its next number in the field it opens to typing; "Única" takes
// the single series back with the field closed and empty.
TEST_F(TelaFatura, SeriesChoiceProposesTheNumber)
{
    exec("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 5, 0, 41)");
    TFFatura *f = fatura();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->rgTipoNota->isEnabled());
    f->rgSerieD->click();
    EXPECT_EQ(f->modelo().SerieNF, S("D"));
    EXPECT_TRUE(f->NumNotaFiscal->isEnabled());
    EXPECT_EQ(f->NumNotaFiscal->text(), S("00000042"));
    EXPECT_FALSE(f->NumNotaFiscal->isReadOnly()) << "typed over";
    f->rgUnica->click();
    EXPECT_EQ(f->modelo().SerieNF, S("U"));
    EXPECT_FALSE(f->NumNotaFiscal->isEnabled());
    EXPECT_TRUE(f->NumNotaFiscal->isReadOnly());
    EXPECT_TRUE(f->NumNotaFiscal->text().isEmpty());
    EXPECT_FALSE(f->modelo().serieD);
}
