#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelCheque.h"

#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/ui/tests/support/FormEncerramento.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// A 150,00 sale of client 00000007 on the closing form (movement 10/03/2026).
class ChequeTelaTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        mensagens.resposta = true;
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CLIBLOQUEADO) VALUES ('00000007', 'ANA', "
             "'12345678901', 'N')");
    }
    void abre(const char *cliente = "00000007", const char *formaOrcamento = nullptr)
    {
        if (formaOrcamento)
            dados.pedido.orcamento = {true, S("00000077"), S("01"), QString::fromLatin1(formaOrcamento)};
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("150");
        dados.codCliente = QString::fromLatin1(cliente);
        FormEncerramento::abre({}, {}, {1366, 700});
    }
    // F8, then every field with Enter, OK with Enter.
    void cheque(const char *entrada, const char *numero, const char *valor)
    {
        tecla(Qt::Key_F8);
        PainelCheque *p = form->PainelCh;
        ASSERT_EQ(QApplication::focusWidget(), p->Dt_Emissao);
        tecla(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), p->Dt_Entrada);
        p->Dt_Entrada->selectAll();
        digita(entrada);
        ASSERT_EQ(QApplication::focusWidget(), p->CGCCPFcli);
        tecla(Qt::Key_Return);
        for (const char *t : {"ANA", "341", "BANCO A", "123", "4567"})
            digita(t);
        ASSERT_EQ(QApplication::focusWidget(), p->NumCheque);
        digita(numero);
        ASSERT_EQ(QApplication::focusWidget(), p->ValorCh);
        p->ValorCh->selectAll();
        digita(valor);
        ASSERT_EQ(QApplication::focusWidget(), p->BtOkCh);
        tecla(Qt::Key_Return);
    }
};

// Keyboard only: F8 proposes what is missing and the client; a cheque for today is à vista and one
// a month later pre-dated; the same cheque again asks to overwrite and the old one stops counting.
TEST_F(ChequeTelaTest, F8DigitaDoisChequesESobregrava)
{
    abre();
    tecla(Qt::Key_F8);
    PainelCheque *p = form->PainelCh;
    ASSERT_EQ(aba(), form->TabCheque);
    EXPECT_EQ(form->PageEnc->tabText(form->PageEnc->currentIndex()), S("Dados do Cheque"));
    EXPECT_EQ(p->ValorCh->text(), S("150,00"));
    EXPECT_EQ(p->MostraCliente1->text(), S("ANA"));
    EXPECT_EQ(p->CGCCPFcli->text(), S("123.456.789-01"));
    EXPECT_EQ(p->Dt_Emissao->text(), S("10/03/2026"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(aba(), form->TabEncerra);

    cheque("10/03/2026", "1", "100");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
    EXPECT_EQ(form->estado().TotalChVista, D("100"));

    cheque("09/04/2026", "2", "50");
    EXPECT_EQ(form->estado().TotalChPreDatado, D("50"));
    EXPECT_EQ(form->TotalRestante->text(), S("0,00"));
    ASSERT_EQ(form->estado().ArrayCh.tamanho(), 2);
    EXPECT_EQ(form->estado().ArrayCh[1].CodBanco, S("341"));
    EXPECT_EQ(form->estado().ArrayCh[1].CGCCPF, S("12345678901"));

    // Paid: F8 refuses.
    mensagens.limpa();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago maior ou igual ao total da venda.")});
    EXPECT_EQ(aba(), form->TabEncerra);
}

TEST_F(ChequeTelaTest, MesmoChequeSobregravaNoSim)
{
    abre();
    cheque("10/03/2026", "1", "100");
    mensagens.limpa();
    cheque("10/03/2026", "1", "30");
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgChequeDuplicadoLista});
    EXPECT_EQ(aba(), form->TabCheque);
    EXPECT_EQ(QApplication::focusWidget(), form->PainelCh->Dt_Emissao);
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    form->PainelCh->BtOkCh->click();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("30,00"));
    EXPECT_EQ(form->estado().TotalChVista, D("30"));
}

// A pre-dated cheque is covered by the client's credit together with this closing's receivables
// (on a term other than "000") and the pre-dated cheques listed: 100,00 of credit under "P".
TEST_F(ChequeTelaTest, LimiteDoPreDatadoContaOReceberEOsListados)
{
    struct Caso
    {
        const char *nome;
        const char *receber, *prazo; // the receivables taken and their term
        const char *listado;         // a pre-dated cheque taken first; empty: none
        bool recusado;
    };
    const Caso casos[] = {
        {"so_o_cheque", "0", "", "", false},
        {"com_o_receber", "60", "030", "", true},
        {"receber_a_vista_nao_conta", "60", "000", "", false},
        {"com_um_listado", "0", "", "60", true},
    };
    doCliente("00000007", "LIMITECREDITO", D("100"));
    parametro("PARAFAT", "CHECALIMITECLIENTECHEQUE", "P");
    parametro("PARAFAT", "CHECALIMITECLIENTE", "S");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        EstadoEncerramento &e = form->estado();
        e.TotalReceber = D(c.receber);
        e.ValorPago = D(c.receber);
        PValorTroco(e);
        form->receber->CodPrazo->setText(QString::fromLatin1(c.prazo));
        if (*c.listado) {
            cheque("09/04/2026", "1", c.listado);
            ASSERT_EQ(e.ArrayCh.tamanho(), 1);
        }
        mensagens.limpa();
        cheque("09/04/2026", "2", "50");
        const bool recusado =
            mensagens.textos().join(u'|').contains(S("O sistema não irá gerar este cheque."));
        EXPECT_EQ(recusado, c.recusado) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(e.ArrayCh.tamanho(), *c.listado ? 1 + !recusado : !recusado);
        EXPECT_EQ(aba(), form->TabEncerra);
    }
}

// An order from a quote made for agreements or receivables cannot be paid by cheque; one made for
// post-dated cheques can.
TEST_F(ChequeTelaTest, OrcamentoDeOutraForma)
{
    parametro("PARACAD", "FORMAPGTOCHPRE", "01");
    parametro("PARACAD", "FORMAPGTOCONV", "02");
    parametro("PARACAD", "FORMAPGTORECEB", "03");
    abre("00000007", "02");
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  S("Este orçamento foi feito para pagamento com convênios.\rVocê não poderá usar cheque.")});
    EXPECT_EQ(aba(), form->TabEncerra);
    mensagens.limpa();
    abre("00000007", "01");
    tecla(Qt::Key_F8);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(aba(), form->TabCheque);
}

// A new order keyed without its client field names the cheque's client on the tab: Enter on the
// code checks it; an unknown, blocked or inactive client is refused and the field cleared; a blank
// one opens the search, and leaving the search stays on the field.
TEST_F(ChequeTelaTest, ClienteDoChequeNaVendaSemCliente)
{
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000008', 'BIA', 'S')");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000009', 'CAIO', 'N')");
    dados.clienteVisivel = false;
    abre("");
    tecla(Qt::Key_F8);
    PainelCheque *p = form->PainelCh;
    ASSERT_EQ(aba(), form->TabCheque);
    EXPECT_TRUE(p->CodClienteCh->isEnabled());
    EXPECT_TRUE(p->CodClienteCh->text().isEmpty());
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), p->CodClienteCh);
    const struct
    {
        const char *codigo, *mensagem;
    } recusados[] = {
        {"99", "Cliente não cadastrado!"},
        {"8", "Cliente bloqueado!"},
        {"9", "Cliente inativo!"},
    };
    for (const auto &c : recusados) {
        SCOPED_TRACE(c.codigo);
        mensagens.limpa();
        digita(QString::fromLatin1(c.codigo));
        EXPECT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
        EXPECT_TRUE(p->CodClienteCh->text().isEmpty());
        EXPECT_TRUE(p->MostraCliente1->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), p->CodClienteCh);
    }
    mensagens.limpa();
    bool pesquisou = false;
    teste::quandoModal([&](QWidget *w) {
        pesquisou = true;
        w->close();
    });
    tecla(Qt::Key_Return);
    EXPECT_TRUE(pesquisou);
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p->CodClienteCh);
    digita(S("7"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(p->CodClienteCh->text(), S("00000007"));
    EXPECT_EQ(p->MostraCliente1->text(), S("ANA"));
    EXPECT_EQ(p->CGCCPFcli->text(), S("123.456.789-01"));
    EXPECT_EQ(QApplication::focusWidget(), p->CGCCPFcli);
}

// The cheque's client typed on the tab is the closing record's client, not the order's empty one.
TEST_F(ChequeTelaTest, ClienteDoChequeVaiParaOEncerramento)
{
    dados.clienteVisivel = false;
    dados.chave.codEmpresa = S("01");
    dados.totalGeral = dados.totalVenda = D("150");
    QString clienteCheque = S("nenhum");
    FormEncerramento::abre(
        [&](EstadoEncerramento &, const CamposEncerramento &c, const DadosEncerramento &, bool) {
            clienteCheque = c.codClienteCheque;
            return ResultadoFechamento{};
        },
        {}, {1366, 700});
    tecla(Qt::Key_F8);
    PainelCheque *p = form->PainelCh;
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), p->CodClienteCh);
    digita("7");
    tecla(Qt::Key_Return);
    for (const char *t : {"ANA", "341", "BANCO A", "123", "4567", "1", ""})
        digita(t);
    ASSERT_EQ(QApplication::focusWidget(), p->BtOkCh);
    tecla(Qt::Key_Return);
    ASSERT_EQ(aba(), form->TabEncerra);
    tecla(Qt::Key_F12);
    EXPECT_EQ(clienteCheque, S("00000007"));
}

// A blocked client cannot pay by cheque.
TEST_F(ChequeTelaTest, ClienteBloqueado)
{
    exec("UPDATE CLIENTE SET CLIBLOQUEADO = 'S'");
    abre();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Esta forma de pagamento não pode ser usada para cliente bloqueado!")});
    EXPECT_EQ(aba(), form->TabEncerra);
}

} // namespace
