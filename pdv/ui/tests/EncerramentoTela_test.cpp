#include "pdv/MensagensPdv.h"
#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelCheque.h"
#include "security/ui/InfSenha.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace pdv;

namespace {

// F12 on the order screen opening the closing form through its port, as a clerk keys it.
class EncerramentoTelaTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        // The number comes at the save: F12 checks a number only while the clerk types it.
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'ITEM 7', 'S', 'UN', 'UN', "
              "'M', 1, 45, 0, 'P')"));
        cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                       "('000007', '01', '0000', 5, 0)"));
        dialogo = std::make_unique<DialogoEncerramento>(
            *cx, [this](EstadoEncerramento &e, const CamposEncerramento &, const DadosEncerramento &d, bool) {
                ++encerrou;
                pago = e.ValorPago;
                recebido = d;
                ResultadoFechamento r;
                r.numero = S("00000001");
                return r;
            });
        servicosPdv().encerramento = dialogo.get();
    }
    void digitaNaGrade(const QString &texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The closing written by the closing service instead of the recorded action.
    void pelaServico()
    {
        dialogo = std::make_unique<DialogoEncerramento>(*cx, FFechaVendaServico(*cx));
        servicosPdv().encerramento = dialogo.get();
    }
    // A new order of 2 x 45,00 keyed on the grid.
    void vendaDeDoisItens()
    {
        abreInclusao();
        digitaNaGrade(S("7"));
        digitaNaGrade(S("2"));
    }
    // F12 on the grid; the closing form, once its first activation put the cursor on the cash field,
    // is handed to `naTela`. True when it opened.
    bool encerraPelaGrade(const std::function<void(TFPDVEnc &)> &naTela)
    {
        bool aberto = false;
        teste::quandoModal([&aberto, naTela](QWidget *w) {
            auto *f = qobject_cast<TFPDVEnc *>(w);
            ASSERT_NE(f, nullptr) << "the closing form was expected";
            aberto = true;
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->Entrada; }));
            naTela(*f);
        });
        QTest::keyClick(form->GridPDV, Qt::Key_F12);
        QCoreApplication::processEvents();
        return aberto;
    }

    std::unique_ptr<DialogoEncerramento> dialogo;
    int encerrou = 0;
    Decimal pago;
    DadosEncerramento recebido;
};

// 2 x 45,00: the form opens on the cash field; 100 and Enter show 10,00 of change; F12 closes the
// sale and the screen starts the next order.
TEST_F(EncerramentoTelaTest, F12DaGradeAbreNoDinheiroECemDaOTroco)
{
    operacaoPadrao();
    vendaDeDoisItens();
    mensagens.limpa();
    QString foco, troco, legenda, restante;
    ASSERT_TRUE(encerraPelaGrade([&](TFPDVEnc &f) {
        foco = QApplication::focusWidget()->objectName();
        QTest::keyClicks(f.Entrada, S("100"));
        QTest::keyClick(f.Entrada, Qt::Key_Return);
        troco = f.Troco->text();
        legenda = f.LabelTroco->text();
        restante = f.TotalRestante->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    }));
    EXPECT_EQ(foco, S("Entrada"));
    EXPECT_EQ(troco, S("10,00"));
    EXPECT_EQ(legenda, S("Troco"));
    EXPECT_EQ(restante, S("0,00"));
    EXPECT_EQ(encerrou, 1);
    EXPECT_EQ(pago, D("100"));
    EXPECT_EQ(recebido.totalVenda, D("90"));
    semMensagens();
    EXPECT_EQ(celula(0, ColCodigo), QString());
}

// A product that asks for a prescription record, sold without one: F12 refuses and the order stays
// on the screen with its lines.
TEST_F(EncerramentoTelaTest, F12SemReceituarioFicaNoPedido)
{
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    cx->executar(S("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000007', 'S')"));
    vendaDeDoisItens();
    mensagens.limpa();
    EXPECT_FALSE(
        encerraPelaGrade([](TFPDVEnc &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens().front().texto,
              S("Existem produtos que requerem receituário e o mesmo não foi informado.\rO pedido não "
                "poderá ser faturado."));
    mensagens.limpa();
    EXPECT_EQ(encerrou, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_EQ(celula(0, ColCodigo), S("000007"));
}

// A release password the screen holds for this F12 is cleared by Esc on the closing, so the next F12
// asks for it again; the field stays where it was.
TEST_F(EncerramentoTelaTest, EscNoEncerramentoLimpaASenhaDeLiberacaoDaTela)
{
    operacaoPadrao();
    vendaDeDoisItens();
    PMostraSenhaLiberacao(*form, true);
    form->SenhaLib->setText(S("LIBERA"));
    mensagens.limpa();
    QString senhaComOFormAberto;
    form->GridPDV->setFocus();
    ASSERT_TRUE(encerraPelaGrade([&](TFPDVEnc &) {
        senhaComOFormAberto = form->SenhaLib->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    EXPECT_EQ(encerrou, 0);
    EXPECT_EQ(senhaComOFormAberto, S("LIBERA"));
    EXPECT_TRUE(form->SenhaLib->text().isEmpty());
    EXPECT_TRUE(form->SenhaLib->isVisible());
    semMensagens();
}

// The same sale closed through the closing service: one closing record of 100,00 in cash and 10,00
// of change, the order billed.
TEST_F(EncerramentoTelaTest, F12DaGradeEncerraEmDinheiroPeloServico)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'VENDA', '2', 'S')");
    parametro("PARAFAT", "TPOPPAD", "002");
    pelaServico();
    vendaDeDoisItens();
    mensagens.limpa();
    ASSERT_TRUE(encerraPelaGrade([](TFPDVEnc &f) {
        QTest::keyClicks(f.Entrada, S("100"));
        QTest::keyClick(f.Entrada, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    }));
    semMensagens();
    EXPECT_EQ(linhas("SELECT VLRDINHEIRO, VLRTROCO, CODPRAZO FROM ENCEFAT"),
              QStringList{S("100.0000|10.0000|000")});
    EXPECT_EQ(celula(0, ColCodigo), QString());
}

// An entry written at once without its debit account: the closing asks for it from the chart's
// list; the list cancelled, the whole sale rolls back and the form stays open.
TEST_F(EncerramentoTelaTest, ContaContabilCanceladaDesfazOEncerramento)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERACTB) VALUES "
         "('002', 'VENDA', '2', 'S', 'S')");
    parametro("PARAFAT", "TPOPPAD", "002");
    exec("UPDATE FILIAIS SET LANCINICIO = '2026-03-01', LANCFIM = '2026-03-31' WHERE CODEMPRESA = '01'");
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (20, "
         "'3.1.01.001', 'A', 'C', 'C')");
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (10, "
         "'1.1.01.001', 'A', 'D', 'D')");
    exec("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('VENDAS', '01', "
         "'CR', 20)");
    exec("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '002', "
         "'TFPDVEnc', '1')");
    exec(
        "INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, FORMULA) VALUES ('01', '002', "
        "'TFPDVEnc', 'NENHUMA', 'VENDAS', 'TAB_ENCEFAT.VLRDINHEIRO')");
    pelaServico();
    vendaDeDoisItens();
    mensagens.limpa();
    bool abertoDepois = false;
    QStringList contas; // the list's accounts
    // The chart's list, once it is the window in front: cancelled.
    std::function<void(int)> cancelaLista = [&](int tentativas) {
        QTimer::singleShot(10, qApp, [&, tentativas] {
            auto *l = qobject_cast<shell::TFMostraContas *>(QApplication::activeModalWidget());
            if (!l) {
                if (tentativas > 0)
                    cancelaLista(tentativas - 1);
                return;
            }
            for (int i = 0; i < l->GridContas()->rowCount(); ++i)
                contas << l->GridContas()->item(i, 0)->text();
            l->reject();
        });
    };
    encerraPelaGrade([&](TFPDVEnc &f) {
        QTest::keyClicks(f.Entrada, S("100"));
        QTest::keyClick(f.Entrada, Qt::Key_Return);
        cancelaLista(200);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        abertoDepois = f.isVisible();
        f.done(QDialog::Rejected);
    });
    EXPECT_EQ(contas, QStringList{S("1.1.01.001")}) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(abertoDepois);
    const QStringList textos = mensagens.textos();
    EXPECT_TRUE(textos.contains(S("Favor informar a conta contábil de débito para este lançamento.")))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(S("Não conformidade durante a gravação/faturamento do PDV:\rNão foi possivel "
                                  "extrair os dados para a Contabilidade!")))
        << textos.join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ENCEFAT"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM LANCCTB"), QStringList{S("0")});
}

// No default operation (a new installation): F12 says so before the payment is typed, the closing form
// never opens, nothing is written and the order stays on the screen for the operation to be set.
TEST_F(EncerramentoTelaTest, F12SemOperacaoRecusaAntesDoPagamento)
{
    pelaServico();
    for (const char *tpOpPad : {"", "009"}) {
        SCOPED_TRACE(tpOpPad);
        parametro("PARAFAT", "TPOPPAD", tpOpPad);
        vendaDeDoisItens();
        mensagens.limpa();
        EXPECT_FALSE(encerraPelaGrade([](TFPDVEnc &f) { f.done(QDialog::Rejected); }));
        EXPECT_EQ(mensagens.textos(), QStringList{kMsgOperacaoVendaNaoCadastrada});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        EXPECT_EQ(celula(0, ColCodigo), S("000007"));
        EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
        delete form.data();
    }
}

// 2 x 45,00 paid 40,00 in cash and 50,00 on receivables, closed from the grid through the closing
// service. A writer of the sale failing (a trigger refusing its table) shows the failure, keeps the order
// on the screen and leaves no order, closing record, stock row, cash entry or title; the same sale
// closed again once nothing fails is written once.
TEST_F(EncerramentoTelaTest, FalhaEmCadaEscritorNaoDeixaPedidoCaixaNemTitulo)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
         "('003', 'VENDA', '2', 'S', 'S', 'S', '2')");
    parametro("PARAFAT", "TPOPPAD", "003");
    parametro("PARAFAT", "CTACXAVDVISTA", "1001");
    parametro("PARATLM", "BAIXAESTGRVPDV", "S");
    teste::preparaCaixa(*cx);
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000009', 'BETO', 'S')");
    exec("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', "
         "1, 30) MATCHING (CODPRAZO)");
    exec("CREATE EXCEPTION E_FALHA_ESCRITOR 'escritor recusado'");
    pelaServico();
    const auto gravado = [this] {
        QStringList r;
        for (const char *t : {"PEDIDOC", "PEDIDOI", "ENCEFAT", "MVGERAL", "MOVIMEN", "DOCUREC"})
            r << QString::fromLatin1(t) + u'=' +
                     linhas((std::string("SELECT COUNT(*) FROM ") + t).c_str()).value(0);
        return r;
    };
    vendaDeDoisItens();
    // The order's header, its items, the closing record, the stock ledger, the cash entry, the title;
    // none at the end: the sale closes.
    for (const char *tabela : {"PEDIDOC", "PEDIDOI", "ENCEFAT", "MVGERAL", "MOVIMEN", "DOCUREC", ""}) {
        const QString t = QString::fromLatin1(tabela);
        SCOPED_TRACE(tabela);
        if (!t.isEmpty())
            cx->executar(S("CREATE TRIGGER T_FALHA_ESCRITOR FOR %1 ACTIVE BEFORE INSERT AS BEGIN EXCEPTION "
                           "E_FALHA_ESCRITOR; END")
                             .arg(t));
        mensagens.limpa();
        bool abertoDepois = false;
        ASSERT_TRUE(encerraPelaGrade([&](TFPDVEnc &f) {
            QTest::keyClicks(f.Entrada, S("40"));
            QTest::keyClick(f.Entrada, Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            f.receber->CodCliente->setText(S("9"));
            f.receber->CodPrazo->setText(S("030"));
            f.receber->BtOkRec->click();
            QCoreApplication::processEvents();
            QTest::keyClick(f.Entrada, Qt::Key_F12);
            abertoDepois = f.isVisible();
            if (f.isVisible())
                f.done(QDialog::Rejected);
        }));
        if (t.isEmpty())
            break;
        EXPECT_TRUE(abertoDepois);
        EXPECT_TRUE(mensagens.textos().join(u'|').contains(S("escritor recusado")))
            << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(gravado(), (QStringList{S("PEDIDOC=0"), S("PEDIDOI=0"), S("ENCEFAT=0"), S("MVGERAL=0"),
                                          S("MOVIMEN=0"), S("DOCUREC=0")}));
        EXPECT_EQ(celula(0, ColCodigo), S("000007"));
        exec("DROP TRIGGER T_FALHA_ESCRITOR");
    }
    semMensagens();
    EXPECT_EQ(gravado(), (QStringList{S("PEDIDOC=1"), S("PEDIDOI=1"), S("ENCEFAT=1"), S("MVGERAL=1"),
                                      S("MOVIMEN=1"), S("DOCUREC=1")}));
    EXPECT_EQ(linhas("SELECT VALORMOV FROM MOVIMEN"), QStringList{S("40.0000")});
    EXPECT_EQ(linhas("SELECT CODCLIENTE, VALORDOCTO FROM DOCUREC"), QStringList{S("00000009|50.0000")});
    EXPECT_EQ(celula(0, ColCodigo), QString());
}

// An agreement taken on the closing of an order whose receivables follow the delivery date: its
// receivable is issued on that date, as the order screen works it out, not on the movement date.
TEST_F(EncerramentoTelaTest, ConvenioEmitidoNaDataDoReceberDaTela)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
         "('003', 'VENDA A PRAZO', '2', 'S', 'N', 'S', '1')");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CONVENIO A')");
    exec("UPDATE CONDPAG SET NUMPARCELAS = 1, PRAZO1 = 0 WHERE CODPRAZO = '000'");
    exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
         "('0001', 'CONVENIO A', '00000009', '000', '1003', 0)");
    parametro("PARAFAT", "TPOPPAD", "003");
    parametro("PARAFAT", "TPDOCPDVCART", "CV");
    parametro("PARATLM", "GERARRECDATAENTREGA", "S");
    pelaServico();
    vendaDeDoisItens();
    form->DataEntrega->setText(S("16/03/2026"));
    mensagens.limpa();
    ASSERT_TRUE(encerraPelaGrade([](TFPDVEnc &f) {
        QTest::keyClick(f.Entrada, Qt::Key_F6);
        for (const char *t : {"1", "123", "MARIA", "", ""}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        ASSERT_EQ(f.estado().TotalConvenio, D("90"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    }));
    semMensagens();
    EXPECT_EQ(linhas("SELECT CODCLIENTE, VALORDOCTO, DT_EMISSAO FROM DOCUREC"),
              QStringList{S("00000009|90.0000|16/03/2026")});
}

// A client chosen on the receivables tab of an order keyed without one: the order, its closing
// record and its receivable are written for that client, and a closing left afterwards leaves the
// screen on that client and term, so its next F12 hands them over again.
TEST_F(EncerramentoTelaTest, ClienteDoReceberVaiParaOPedidoEATela)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
         "('003', 'VENDA A PRAZO', '2', 'S', 'N', 'S', '1')");
    parametro("PARAFAT", "TPOPPAD", "003");
    parametro("PARAFAT", "TPDOCPDVN", "DP");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000009', 'BETO', 'S')");
    exec("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', "
         "1, "
         "30) MATCHING (CODPRAZO)");
    pelaServico();
    for (const bool encerra : {false, true}) {
        SCOPED_TRACE(encerra ? "encerrado" : "abandonado");
        if (!encerra)
            vendaDeDoisItens();
        mensagens.limpa();
        ASSERT_TRUE(encerraPelaGrade([&](TFPDVEnc &f) {
            QTest::keyClick(f.Entrada, Qt::Key_F9);
            EXPECT_TRUE(f.receber->CodCliente->isEnabled());
            if (encerra) {
                // The screen handed over the client of the first F12.
                EXPECT_EQ(f.receber->CodCliente->text(), S("00000009"));
            } else {
                f.receber->CodCliente->setText(S("9"));
                f.receber->CodPrazo->setText(S("030"));
            }
            f.receber->BtOkRec->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.estado().ReceberInformado) << mensagens.textos().join(u'|').toStdString();
            QTest::keyClick(f.Entrada, encerra ? Qt::Key_F12 : Qt::Key_Escape);
            if (f.isVisible())
                f.done(QDialog::Rejected);
        }));
        semMensagens();
        if (!encerra) {
            EXPECT_EQ(form->CodCliente2->text(), S("00000009"));
            EXPECT_EQ(form->MostraCliente2->text(), S("BETO"));
            EXPECT_EQ(form->CodPrazo->text(), S("030"));
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        }
    }
    EXPECT_EQ(linhas("SELECT CODCLIENTE, CODPRAZO FROM PEDIDOC"), QStringList{S("00000009|030")});
    EXPECT_EQ(linhas("SELECT CODCLIENTE, VLRRECEBER FROM ENCEFAT"), QStringList{S("00000009|90.0000")});
    EXPECT_EQ(linhas("SELECT CODCLIENTE, VALORDOCTO FROM DOCUREC"), QStringList{S("00000009|90.0000")});
}

// A walk-in sale whose cheque tab names a client with a credit: the credit offered is that client's,
// so the order goes to that client and its credit is the one spent, not another client's.
TEST_F(EncerramentoTelaTest, CreditoDoClienteDoChequeGastoPeloPedido)
{
    teste::preparaCreditos(*cx);
    parametro("PARAFAT", "TPOPPAD", "001");
    parametro("PARACAD", "USARLOG", "N");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000007', 'BETO', 'S')");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000008', 'ANA', 'S')");
    teste::creditoCliente(*cx, "01", "00000001", QDate(2026, 3, 1), D("100"));
    exec("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
         "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) VALUES "
         "('01', '99', '00000002', '00000008', 'C', '0', '00000000', '2026-03-01', 100, 0)");
    pelaServico();
    vendaDeDoisItens();
    ASSERT_TRUE(form->CodCliente2->isHidden());
    mensagens.limpa();
    mensagens.resposta = true;
    QString cliente;
    ASSERT_TRUE(encerraPelaGrade([&](TFPDVEnc &f) {
        QTest::keyClick(f.Entrada, Qt::Key_F8);
        QCoreApplication::processEvents();
        PainelCheque *p = f.PainelCh;
        EXPECT_TRUE(p->CodClienteCh->isEnabled());
        p->CodClienteCh->setFocus();
        QCoreApplication::processEvents();
        p->CodClienteCh->clear();
        digita(S("7"));
        cliente = form->CodCliente2->text() + u'|' + form->MostraCliente2->text();
        // The credit covers the sale: the tab gives way to the closing, which F12 ends.
        EXPECT_EQ(f.estado().CreditoUtilizado, D("90"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        if (f.isVisible())
            f.done(QDialog::Rejected);
    }));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O Cliente 00000007 tem um crédito de 100,00\rDeseja utilizá-lo "
                            "agora?")});
    mensagens.limpa();
    EXPECT_EQ(linhas("SELECT CODCLIENTE, VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'M'"),
              QStringList{S("00000007|90.0000")});
    EXPECT_EQ(linhas("SELECT CODCLIENTE FROM PEDIDOC"), QStringList{S("00000007")});
    EXPECT_EQ(cliente, S("00000007|BETO"));
}

// The closing's profitability gate asks for a release: the request the clerk writes from the
// dialog describes what the sale earns, so the manager decides on it.
TEST_F(EncerramentoTelaTest, RequisicaoDaRentabilidadeDescreveAVenda)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'VENDA', '2', 'S')");
    parametro("PARAFAT", "TPOPPAD", "002");
    parametro("PARARENTABILIDADE", "ATIVARENTABILIDADE", "S");
    parametro("PARARENTABILIDADE", "PERCRENTDESEJADO", "15");
    exec("UPDATE COMPPROD SET PRECOCUSTO = 44 WHERE CODPROD = '000007'");
    pelaServico();
    vendaDeDoisItens();
    mensagens.limpa();
    mensagens.resposta = true;
    bool pediu = false;
    ASSERT_TRUE(encerraPelaGrade([&pediu](TFPDVEnc &f) {
        teste::quandoModal([&pediu](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFInfSenha *>(w);
            ASSERT_NE(d, nullptr) << "the release dialog was expected";
            pediu = true;
            d->BtLiberacao->click();
            d->BtSair->click();
        });
        QTest::keyClicks(f.Entrada, S("100"));
        QTest::keyClick(f.Entrada, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        f.reject();
    }));
    ASSERT_TRUE(pediu);
    const QStringList dados = linhas("SELECT DADOS FROM LIBERAPEDIDO WHERE CODSENHA = '11'");
    ASSERT_EQ(dados.size(), 1);
    EXPECT_TRUE(dados[0].contains(S("--- Venda ---")));
    EXPECT_TRUE(dados[0].contains(S("000007 - ITEM 7")));
    EXPECT_TRUE(dados[0].contains(S(" Venda R$:          90,00 ")));
}

} // namespace
