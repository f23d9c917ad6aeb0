#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/tests/support/FormEncerramento.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaLib.h"
#include "shell/ui/Editores.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace pdv;

namespace {

// A sale of 100,00 with 10,00 off on the closing form, shown as the order screen opens it.
class FormEncerramentoTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = D("100");
        dados.desconto = D("10");
        dados.totalVenda = D("90");
        dados.codCliente = S("00000000");
        dados.observacoes = QStringList{S("ENTREGAR NA PORTARIA")};
    }
    // The form shown and active, the cash field focused as on the first activation.
    void abre(const ParametrosFormEncerramento &p = {}) { FormEncerramento::abre(acao(), p); }
    FechaVenda acao()
    {
        return [this](EstadoEncerramento &e, const CamposEncerramento &c, const DadosEncerramento &, bool) {
            ++chamadas;
            pago = e.ValorPago;
            dinheiro = e.TotalDinheiro;
            observacao = c.observacao;
            // A closing that fails midway has already touched the state.
            ResultadoFechamento r = resposta;
            if (r.recusada())
                e.ValorPago = e.TotalDinheiro = Decimal();
            return r;
        };
    }
    void digitaEntrada(const char *texto, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        form->Entrada->setFocus();
        QTest::keyClicks(form->Entrada, QString::fromLatin1(texto));
        tecla(k, m);
    }
    // The close password typed when its dialog opens.
    static void digitaSenha(const char *senha)
    {
        teste::quandoModal([s = QString::fromLatin1(senha)](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFSenhaLib *>(w);
            ASSERT_NE(d, nullptr) << "a password dialog was expected";
            QTest::keyClicks(d->EdtSenha, s);
            d->btOkReceber->click();
        });
    }

    ResultadoFechamento resposta;
    int chamadas = 0;
    Decimal pago, dinheiro;
    QString observacao;
};

// The form's yes/no settings count only a capital "S".
TEST_F(FormEncerramentoTest, ParametrosSoComSMaiusculo)
{
    for (const char *v : {"S", "s"}) {
        parametro("PARAPDV", "SENHACANCELAENCERRAMENTO", v);
        parametro("PARAPDV", "USAPRIORIDADEENTREGA", v);
        parametro("PARARENTABILIDADE", "ATIVARENTABILIDADE", v);
        parametro("PARAFAT", "USARTROCA", v);
        parametro("PARAFAT", "NUMPDVIGUALORC", v);
        const ParametrosFormEncerramento p = FCarregaParametrosFormEncerramento(*cx);
        const bool sim = *v == 'S';
        EXPECT_EQ(p.senhaCancelaEncerramento, sim) << v;
        EXPECT_EQ(p.usaPrioridadeEntrega, sim) << v;
        EXPECT_EQ(p.ativaRentabilidade, sim) << v;
        EXPECT_EQ(p.usarTroca, sim) << v;
        EXPECT_EQ(p.numPdvIgualOrc, sim) << v;
    }
}

TEST_F(FormEncerramentoTest, AbreNoDinheiroComAsTeclasQueNadaHabilita)
{
    abre();
    EXPECT_EQ(form->windowTitle(), S("Finalizar Venda"));
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);
    EXPECT_EQ(form->TotalGeral->text(), S("100,00"));
    EXPECT_EQ(form->Desconto->text(), S("10,00"));
    EXPECT_EQ(form->TotalVenda->text(), S("90,00"));
    EXPECT_EQ(form->TotalRestante->text(), S("90,00"));
    EXPECT_EQ(form->Observacao->toPlainText(), S("ENTREGAR NA PORTARIA"));
    for (QPushButton *b : {form->btProposta, form->btFinanciamento, form->BtTroca, form->BtDeposito})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton *b :
         {form->BtLimpar, form->BtConvenio, form->BtCheque, form->BtReceber, form->BtOkEncerra})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Only Encerramento among the tabs; the release password out of sight.
    for (int i = 0; i < form->PageEnc->count(); ++i)
        EXPECT_EQ(form->PageEnc->isTabVisible(i), form->PageEnc->widget(i) == form->TabEncerra) << i;
    EXPECT_TRUE(form->SenhaLib->isHidden());
    EXPECT_TRUE(form->BtLiberacao->isHidden());
    EXPECT_TRUE(form->BtTroca->isHidden()); // PARAFAT.UsarTroca not set
    EXPECT_TRUE(form->btRentEncPdv->isHidden());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// The F-keys press their buttons only while they can be pressed, and only on Encerramento.
TEST_F(FormEncerramentoTest, TeclasFSoNoEncerramentoENosBotoesHabilitados)
{
    abre();
    struct Caso
    {
        int tecla;
        const char *aba; // the tab in front after the key; empty: Encerramento
    } casos[] = {
        {Qt::Key_F5, ""},
        {Qt::Key_F7, ""},
        {Qt::Key_F10, ""},
        {Qt::Key_F11, ""},
        {Qt::Key_F6, "TabConvenio"},
        {Qt::Key_F8, "TabCheque"},
        {Qt::Key_F9, "TabReceber"},
    };
    for (const Caso &c : casos) {
        tecla(c.tecla);
        const QString esperada = *c.aba ? QString::fromLatin1(c.aba) : S("TabEncerra");
        EXPECT_EQ(aba()->objectName(), esperada) << c.tecla;
        if (*c.aba) {
            EXPECT_FALSE(form->BtLimpar->isEnabled());
            // On a payment tab the keys do nothing, F12 included; Esc comes back.
            tecla(Qt::Key_F12);
            tecla(Qt::Key_F8);
            EXPECT_EQ(aba()->objectName(), esperada);
            tecla(Qt::Key_Escape);
            EXPECT_EQ(aba(), form->TabEncerra);
            EXPECT_FALSE(
                form->PageEnc->isTabVisible(form->PageEnc->indexOf(form->findChild<QWidget *>(esperada))));
            EXPECT_TRUE(form->BtLimpar->isEnabled());
            EXPECT_TRUE(form->isVisible());
        }
    }
    EXPECT_EQ(chamadas, 0);
}

TEST_F(FormEncerramentoTest, CemComEnterMostraOTroco)
{
    abre();
    QTest::keyClicks(QApplication::focusWidget(), S("100"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
    EXPECT_EQ(form->Troco->text(), S("10,00"));
    EXPECT_EQ(form->LabelTroco->text(), S("Troco"));
    EXPECT_EQ(form->TotalRestante->text(), S("0,00"));
    EXPECT_TRUE(form->Entrada->text().isEmpty());
    EXPECT_EQ(form->estado().TotalDinheiro, D("100"));
    EXPECT_TRUE(form->estado().PagamentoAVista);
    EXPECT_NE(QApplication::focusWidget(), form->Entrada); // Enter moved on
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Enter after the cash reaches the observations at the end of what is written there, not on the
// blank lines the order's three lines leave; nothing typed adds a line.
TEST_F(FormEncerramentoTest, EnterNoDinheiroChegaAoFimDaObservacao)
{
    dados.observacoes = QStringList{S("ENTREGAR NA PORTARIA"), {}, {}};
    abre();
    QTest::keyClicks(QApplication::focusWidget(), S("100"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form->Observacao);
    EXPECT_EQ(form->Observacao->textCursor().blockNumber(), 0);
    QTest::keyClicks(form->Observacao, S(" CEDO"));
    EXPECT_EQ(form->Observacao->toPlainText(), S("ENTREGAR NA PORTARIA CEDO"));
}

// Enter, the keypad's "+" and "-" on the cash field, one after the other.
TEST_F(FormEncerramentoTest, EntradasSomamEMenosSoTiraODinheiroDigitado)
{
    abre();
    struct Passo
    {
        const char *texto;
        int tecla;
        const char *pago, *restante;
    } passos[] = {
        {"30", Qt::Key_Return, "30,00", "60,00"},
        {"30", Qt::Key_Plus, "60,00", "30,00"},
        {"70", Qt::Key_Minus, "60,00", "30,00"}, // more than the cash typed: nothing
        {"20,5", Qt::Key_Minus, "39,50", "50,50"},
    };
    for (const Passo &p : passos) {
        digitaEntrada(p.texto, p.tecla, p.tecla == Qt::Key_Return ? Qt::NoModifier : Qt::KeypadModifier);
        EXPECT_EQ(form->ValorPago->text(), QString::fromLatin1(p.pago)) << p.texto;
        EXPECT_EQ(form->TotalRestante->text(), QString::fromLatin1(p.restante)) << p.texto;
        EXPECT_TRUE(form->Entrada->text().isEmpty()) << p.texto;
    }
    EXPECT_EQ(form->estado().TotalDinheiro, D("39.50"));
    // Letters and the dot are not kept.
    form->Entrada->setFocus();
    QTest::keyClicks(form->Entrada, S("1a.5"));
    EXPECT_EQ(form->Entrada->text(), S("15"));
}

TEST_F(FormEncerramentoTest, EntradaComAVendaPagaVaiParaOEncerrar)
{
    abre();
    digitaEntrada("90", Qt::Key_Plus, Qt::KeypadModifier);
    digitaEntrada("5", Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago já esta igual ou maior que o valor da venda!")});
    EXPECT_EQ(QApplication::focusWidget(), form->BtOkEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("90,00"));
}

TEST_F(FormEncerramentoTest, EscSemSenhaLimpaEFecha)
{
    abre();
    digitaEntrada("100", Qt::Key_Return);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->resultado().vendaEncerrada);
    EXPECT_EQ(form->estado().ValorPago, Decimal());
    EXPECT_EQ(chamadas, 0);
}

// Esc behind the close password: a wrong one keeps the form, cleaned, with the order's discount
// (the amount to pay still 90,00); the right one closes it.
TEST_F(FormEncerramentoTest, EscComSenhaDeFechamentoErradaMantemOForm)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("SEGREDO"));
    ParametrosFormEncerramento p;
    p.senhaCancelaEncerramento = true;
    abre(p);
    digitaEntrada("100", Qt::Key_Return);

    digitaSenha("ERRADA");
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Senha inválida.")});
    EXPECT_EQ(form->Desconto->text(), S("10,00"));
    EXPECT_EQ(form->estado().Desconto, D("10"));
    EXPECT_EQ(form->TotalVenda->text(), S("90,00"));
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    EXPECT_EQ(form->TotalRestante->text(), S("90,00"));
    EXPECT_EQ(form->focusWidget(), form->Entrada);
    // The password went nowhere on the form.
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        EXPECT_FALSE(e->text().contains(S("ERRADA"))) << e->objectName().toStdString();

    mensagens.limpa();
    digitaSenha("SEGREDO");
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_FALSE(form->resultado().vendaEncerrada);
}

// F12 hands the state to the closing; a refusal gives the form back as it was before.
TEST_F(FormEncerramentoTest, EncerrarRecusadoVoltaAoEstadoDeAntes)
{
    abre();
    digitaEntrada("100", Qt::Key_Return);
    resposta.texto = S("Valor pago é inferior ao valor da venda.");
    resposta.campo = S("Entrada");
    tecla(Qt::Key_F12);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(pago, D("100"));
    EXPECT_EQ(dinheiro, D("100"));
    EXPECT_EQ(observacao, S("ENTREGAR NA PORTARIA"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago é inferior ao valor da venda.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->estado().ValorPago, D("100"));
    EXPECT_EQ(form->estado().TotalDinheiro, D("100"));
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
    EXPECT_TRUE(form->PanelBot->isEnabled());
    EXPECT_TRUE(form->PageEnc->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);

    mensagens.limpa();
    resposta = {};
    resposta.numero = S("00000123");
    tecla(Qt::Key_F12);
    EXPECT_EQ(chamadas, 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->resultado().vendaEncerrada);
    EXPECT_TRUE(form->resultado().iniciarInclusao);
    EXPECT_EQ(form->resultado().numero, S("00000123"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// F12 through the closing service: its field checks refuse before anything is written, the
// focus goes to the field and the form keeps what was typed.
TEST_F(FormEncerramentoTest, ServicoRecusaPelosCamposDoForm)
{
    struct Caso
    {
        const char *acrescimo, *entrada, *observacao, *mensagem, *foco;
    } casos[] = {
        // Short of cash: the rest is typed into the cash field, not into the surcharge.
        {"", "50", "ENTREGAR NA PORTARIA", "Total da venda e acréscimo maior que valor pago!", "Entrada"},
        {"10", "95", "ENTREGAR NA PORTARIA", "Total da venda e acréscimo maior que valor pago!", "Acrescimo"},
        {"", "100", "UM\nDOIS\nTRES\nQUATRO", "A observação não pode conter mais do que 3 linhas.",
         "Observacao"},
    };
    for (const Caso &c : casos) {
        FormEncerramento::abre(FFechaVendaServico(*cx), {}, QSize());
        mensagens.limpa();
        if (*c.acrescimo) {
            form->Acrescimo->setFocus();
            QTest::keyClicks(form->Acrescimo, QString::fromLatin1(c.acrescimo));
            tecla(Qt::Key_Return);
        }
        digitaEntrada(c.entrada, Qt::Key_Return);
        form->Observacao->setPlainText(QString::fromUtf8(c.observacao));
        tecla(Qt::Key_F12);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.foco;
        EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->PanelBot->isEnabled());
        EXPECT_EQ(form->estado().TotalDinheiro, D(c.entrada)) << c.foco;
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENCEFAT")), QStringList{S("0")});
        if (QString::fromLatin1(c.foco) == u"Entrada") {
            // The rest of the cash, typed at once, pays the sale.
            QTest::keyClicks(QApplication::focusWidget(), S("40"));
            tecla(Qt::Key_Return);
            EXPECT_EQ(form->estado().TotalDinheiro, D("90"));
            EXPECT_TRUE(form->estado().Acrescimo.zero());
            EXPECT_EQ(form->estado().TotalVenda, D("90"));
        }
    }
}

// A sale carrying a goods exchange opens the exchange by itself on the first activation.
TEST_F(FormEncerramentoTest, TrocaAbrePorSiNaPrimeiraAtivacao)
{
    dados.vlrTroca = D("10");
    dados.recalculaTroco = true;
    abre();
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("Não foi cadastrado um tipo de operação para troca!\rVerifique a sua configuração.")});
    mensagens.limpa();
    form->hide();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// The profit text at opening: the order's lines at the branch's cost, coded by the profit letters.
TEST_F(FormEncerramentoTest, LucroDasLinhasPeloCusto)
{
    parametro("PARAFAT", "EXIBIRLUCROPDV", "2");
    parametro("PARAFAT", "CODIFICACAOLUCRO", "ABCDEFGHIJXY");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000001', '0000', "
         "40)");
    ItemPedido item;
    item.codProd = S("000001");
    item.quantidade = D("2");
    dados.pedido.itens = {item};
    abre();
    EXPECT_EQ(form->Lucro->text(), S("CFXAA")); // 100 against 80: 25,00
}

// An altered order opens with the surcharge it was closed with; a new one with the same number
// (not stored yet) and an order from a quote start without it.
TEST_F(FormEncerramentoTest, AlteracaoAbreComOAcrescimoGravado)
{
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRACRESCIMO) VALUES ('01', '55', "
         "'00000042', 5)");
    dados.chave.codPedido = S("00000042");
    struct Caso
    {
        const char *opcao;
        bool deOrcamento;
        const char *acrescimo, *aPagar;
    } casos[] = {
        {"A", false, "5,00", "95,00"},
        {"I", false, "", "90,00"},
        {"A", true, "", "90,00"},
    };
    for (const Caso &c : casos) {
        dados.gravacao.opcao = QString::fromLatin1(c.opcao);
        dados.pedido.orcamento.pedidoDeOrcamento = c.deOrcamento;
        abre();
        EXPECT_EQ(form->Acrescimo->text(), QString::fromLatin1(c.acrescimo)) << c.opcao << c.deOrcamento;
        EXPECT_EQ(form->TotalVenda->text(), QString::fromLatin1(c.aPagar)) << c.opcao << c.deOrcamento;
    }
}

} // namespace

namespace {

// F12 through the closing service checks the client's payment forms: cash and receivables for a
// client allowed only cheques are named together and the release asked; refused, nothing is written.
TEST_F(FormEncerramentoTest, ServicoRecusaFormaDePagamentoNaoAutorizada)
{
    operacao("002");
    dados.pedido.cabecalho.codOper = S("002");
    cx->executar(S("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('02', 'CHEQUE', 2)"));
    cx->executar(
        S("INSERT INTO CLIENTE (CODCLIENTE, NOME, FORMAPGTOLIBERADO) VALUES ('00000007', 'ANA', '02/')"));
    dados.codCliente = S("00000007");
    dados.chave.codCliente = S("00000007");
    dados.pedido.cabecalho.codCliente = S("00000007");
    FormEncerramento::abre(FFechaVendaServico(*cx), {}, QSize());
    digitaEntrada("40", Qt::Key_Return);
    form->estado().TotalReceber = D("50");
    form->estado().ReceberInformado = true;
    form->estado().ValorPago = D("90");
    mensagens.limpa();
    bool pediuLiberacao = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<seguranca::TFInfSenha *>(w);
        ASSERT_NE(d, nullptr) << "the release dialog was expected";
        pediuLiberacao = true;
        EXPECT_EQ(d->CodSenha, S("11"));
        d->reject();
    });
    tecla(Qt::Key_F12);
    EXPECT_TRUE(pediuLiberacao);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O cliente não tem autorização para pagar com Dinheiro ou Receber.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENCEFAT")), QStringList{S("0")});
}

// Mend: F12 through the closing service asks, for a sale whose receivables (50,00 of the 90,00; the
// cash part is not weighed) are above PARAFAT.VlrMaximoPDV, whether to type the release password; No,
// or the release dialog left, writes nothing (the closing wrote it before).
TEST_F(FormEncerramentoTest, ServicoPedeLiberacaoDaVendaAcimaDoValorMaximo)
{
    operacao("002");
    dados.pedido.cabecalho.codOper = S("002");
    parametro("PARAFAT", "VLRMAXIMOPDV", "45");
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        FormEncerramento::abre(FFechaVendaServico(*cx), {}, QSize());
        digitaEntrada("40", Qt::Key_Return);
        form->estado().TotalReceber = D("50");
        form->estado().ReceberInformado = true;
        form->estado().ValorPago = D("90");
        mensagens.limpa();
        mensagens.resposta = sim;
        QString motivo;
        if (sim)
            teste::quandoModal([&](QWidget *w) {
                auto *d = qobject_cast<seguranca::TFInfSenha *>(w);
                ASSERT_NE(d, nullptr) << "the release dialog was expected";
                motivo = d->CodSenha;
                d->reject();
            });
        tecla(Qt::Key_F12);
        EXPECT_EQ(mensagens.textos(), QStringList{S("O valor desta venda ultrapassou o limite máximo de "
                                                    "45,00.\rDeseja informar a Senha de Liberação?")});
        EXPECT_EQ(motivo, sim ? S("10") : QString());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENCEFAT")), QStringList{S("0")});
    }
}

} // namespace
