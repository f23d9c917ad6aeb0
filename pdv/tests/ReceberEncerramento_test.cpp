#include "pdv/encerramento/ReceberEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A sale of 100.00 with 20.00 in cash.
EstadoEncerramento venda()
{
    EstadoEncerramento e;
    e.TotalGeral = e.TotalVenda = D("100");
    e.TotalDinheiro = e.ValorPago = D("20");
    e.TotalRestante = D("80");
    return e;
}

ParcelaEncerramento parcela(const char *data, const char *valor)
{
    ParcelaEncerramento p;
    p.Vencimento = QString::fromLatin1(data);
    p.Valor = D(valor);
    return p;
}

} // namespace

// Only the first seven days measure the term for the credit check; all thirteen decide a cash term.
TEST(ReceberEncerramento, DiasDoPrazo)
{
    PrazoReceber p;
    p.somaPrazos = 30; // Prazo8 only
    EXPECT_EQ(FDiasPrazoReceber(p), 0);
    EXPECT_FALSE(FPrazoAVista(p));
    p = {};
    EXPECT_TRUE(FPrazoAVista(p));
    p.somaSetePrazos = p.somaPrazos = 90;
    EXPECT_EQ(FDiasPrazoReceber(p), 90);
    p.numParcelas = 4;
    EXPECT_EQ(FDiasPrazoReceber(p), 120);
}

// Mend: the client's released terms are whole codes; "01" used to pass inside "101".
TEST(ReceberEncerramento, PrazosLiberadosComCodigosInteiros)
{
    struct Caso
    {
        const char *prazo, *lista;
        bool aceita;
    } casos[] = {{"01", "101", false},     {"001", "101;102", false}, {"101", "101", true},
                 {"1", "001;030", true},   {"030", "001;030", true},  {"030", "001,030", true},
                 {"031", "001;030", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.prazo) + " in " + c.lista);
        EXPECT_EQ(FLocPrazos(QString::fromLatin1(c.prazo), QString::fromLatin1(c.lista)), c.aceita);
    }
}

// A discount term on 100.00: 5.00 to the discount; a second term takes the first one out first; a typed
// value withdraws it.
TEST(ReceberEncerramento, AcrescimoDoPrazo)
{
    EstadoEncerramento e;
    Decimal valor = D("100");
    PAplicaAcrescimoPrazo(e, valor, D("-5"));
    EXPECT_EQ(e.Desconto, D("5"));
    EXPECT_EQ(valor, D("95"));
    EXPECT_EQ(e.VlrAcrescimoPrazo, D("-5"));
    PAplicaAcrescimoPrazo(e, valor, D("10"));
    EXPECT_EQ(e.Desconto, D("0"));
    EXPECT_EQ(e.Acrescimo, D("10"));
    EXPECT_EQ(valor, D("110"));
    PRetiraAcrescimoPrazo(e);
    EXPECT_EQ(e.Acrescimo, D("0"));
    EXPECT_TRUE(e.VlrAcrescimoPrazo.zero());
    // Rounded to cents.
    valor = D("33.33");
    PAplicaAcrescimoPrazo(e, valor, D("2.5"));
    EXPECT_EQ(e.VlrAcrescimoPrazo, D("0.83"));
}

// Opening the tab offers the accepted amount again; a sale already paid refuses.
TEST(ReceberEncerramento, AberturaDaAba)
{
    EstadoEncerramento e = venda();
    Decimal valor;
    ASSERT_TRUE(PAbreReceber(e, valor).aceita());
    EXPECT_EQ(valor, D("80"));
    PConfirmaReceber(e, D("80"));
    EXPECT_EQ(e.ValorPago, D("100"));
    EXPECT_TRUE(e.TotalRestante.zero());
    ASSERT_TRUE(PAbreReceber(e, valor).aceita());
    EXPECT_EQ(valor, D("80"));
    EXPECT_EQ(e.ValorPago, D("20"));
    e.ValorPago = D("100");
    EXPECT_EQ(PAbreReceber(e, valor).texto, S("Valor pago maior ou igual ao total da venda."));
}

// A cancelled receivable with cash keyed: the sale's full total stays, the rest is total less cash.
TEST(ReceberEncerramento, CancelamentoMantemTotalDaVenda)
{
    EstadoEncerramento e = venda();
    Decimal valor = D("80");
    PAplicaAcrescimoPrazo(e, valor, D("10"));
    e.TotalVenda = e.TotalGeral + e.Acrescimo;
    PConfirmaReceber(e, valor);
    e.ArrayParcelas.adiciona(parcela("10/04/2026", "88"));
    BtCancRecClick(e);
    EXPECT_EQ(e.TotalVenda, D("100"));
    EXPECT_EQ(e.TotalRestante, D("80"));
    EXPECT_EQ(e.ValorPago, D("20"));
    EXPECT_TRUE(e.TotalReceber.zero());
    EXPECT_FALSE(e.ReceberInformado);
    EXPECT_TRUE(e.ArrayParcelas[0].Vencimento.isEmpty());
}

TEST(ReceberEncerramento, ValorDaAba)
{
    EstadoEncerramento e = venda();
    Decimal v = D("0");
    EXPECT_EQ(FValidaValorReceber(e, v).texto, S("Valor a Receber não pode ser menor ou igual a 0."));
    v = D("90");
    EXPECT_EQ(FValidaValorReceber(e, v).texto,
              S("Valor a Receber não pode ser maior que o valor restante (80,00)."));
    EXPECT_EQ(v, D("80"));
    EXPECT_TRUE(FValidaValorReceber(e, v).aceita());
}

// The free instalments' refusals in their order, and their sum at 3 decimals.
TEST(ReceberEncerramento, ParcelasAvulsas)
{
    const EstadoEncerramento e = venda();
    Decimal v = D("80.01");
    EXPECT_EQ(FPodeInformarParcelas(e, v, {}, false, true, {}).texto,
              S("Valor a receber não pode ser superior ao total a pagar!"));
    EXPECT_EQ(v, D("80"));
    EXPECT_EQ(FPodeInformarParcelas(e, v, {}, true, true, {}).texto, kMsgSoVendaAVista);
    EXPECT_EQ(FPodeInformarParcelas(e, v, S("030"), false, true, {}).texto,
              S("Prazo informado acima.\rVocê não pode informar as parcelas avulsas!"));
    const shell::Recusa r = FPodeInformarParcelas(e, v, {}, false, true, S("030"));
    EXPECT_EQ(r.titulo, S("Operação cancelada"));
    EXPECT_TRUE(FPodeInformarParcelas(e, v, {}, false, true, {}).aceita());

    EstadoEncerramento p = e;
    p.ArrayParcelas.adiciona(parcela("10/04/2026", "40.0004"));
    p.ArrayParcelas.adiciona(parcela("10/05/2026", "40"));
    EXPECT_TRUE(FConfereSomaParcelas(p, D("80")).aceita());
    p.ArrayParcelas[1].Valor = D("39.99");
    EXPECT_EQ(FConfereSomaParcelas(p, D("80")).texto,
              S("A soma das parcelas está diferente do valor a receber!"));
}

// The "S" message breaks the line before the client; the "P" one does not.
TEST(ReceberEncerramento, MensagensDoLimite)
{
    EXPECT_EQ(
        FMensagemLimiteCredito(false, S("00000007"), S("ANA"), D("500"), D("12.5")),
        S("O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000007 - ANA\".\rSeu "
          "limite total é de R$ 500,00.\rSeu limite disponível é de R$ 12,50.\rInforme a senha de "
          "liberação ou utilize a forma de pagamento à vista."));
    EXPECT_EQ(FMensagemLimiteCredito(true, S("00000007"), S("ANA"), D("500"), D("12.5")),
              S("O valor deste documento ultrapassou o limite de crédito do cliente\"00000007 - ANA\".\rSeu "
                "limite total é de R$ 500,00.\rSeu limite disponível é de R$ 12,50.\rO sistema não irá gerar "
                "este documento."));
}

// The amount compared with the credit: the accepted receivable on a term, the post-dated cheques.
TEST(ReceberEncerramento, ValorLimiteCredito)
{
    EstadoEncerramento e;
    e.TotalReceber = D("30");
    ChequeEncerramento hoje, depois, trocado;
    hoje.Dt_Emissao = hoje.Dt_Entrada = S("10/03/2026");
    hoje.VlrCheque = D("1");
    depois.Dt_Emissao = S("10/03/2026");
    depois.Dt_Entrada = S("10/04/2026");
    depois.VlrCheque = D("10");
    trocado = depois;
    trocado.Dt_Emissao = kChequeSubstituido;
    for (const auto &c : {hoje, depois, trocado})
        e.ArrayCh.adiciona(c);
    const QDate mov(2026, 3, 10);
    EXPECT_EQ(FValorLimiteCredito(e, D("50"), {S("S"), S("N")}, S("030"), mov), D("80"));
    EXPECT_EQ(FValorLimiteCredito(e, D("50"), {S("P"), S("S")}, S("000"), mov), D("60"));
    EXPECT_EQ(FValorLimiteCredito(e, D("50"), {S("N"), S("P")}, S("030"), mov), D("60"));
}

// ClienteAtrasoPDV 0 to 3.
TEST(ReceberEncerramento, ClienteEmAtraso)
{
    const QString recusa = S("Não é possível gerar contas a receber para este cliente,\rpois o mesmo possui "
                             "documentos e/ou cheques em atraso.");
    struct Caso
    {
        int ajuste;
        bool emDebito, jaLiberado, responde, concede;
        bool aceita;
        bool liberadoDepois;
        int perguntas;
    } casos[] = {
        {0, true, false, false, false, true, false, 0}, {3, false, false, false, false, true, false, 0},
        {1, true, false, false, false, true, false, 0}, {2, true, false, true, true, false, false, 0},
        {3, true, true, false, false, true, true, 0},   {3, true, false, false, false, false, false, 1},
        {3, true, false, true, false, false, false, 1}, {3, true, false, true, true, true, true, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.ajuste << " " << c.jaLiberado << c.responde << c.concede);
        int perguntas = 0;
        QStringList motivos;
        Atraso a;
        a.clienteAtrasoPdv = c.ajuste;
        a.emDebito = c.emDebito;
        a.pergunta = [&](const QString &q) {
            ++perguntas;
            EXPECT_EQ(q, recusa + S("\rDeseja informar a senha de liberação?"));
            return c.responde;
        };
        a.liberacao = [&](const QString &m) {
            motivos << m;
            return c.concede;
        };
        bool liberado = c.jaLiberado;
        LiberacoesFechamento lib;
        const shell::Recusa r = FVerificaClienteAtraso(a, liberado, lib);
        EXPECT_EQ(r.aceita(), c.aceita);
        EXPECT_EQ(liberado, c.liberadoDepois);
        EXPECT_EQ(perguntas, c.perguntas);
        if (c.ajuste == 2 && c.emDebito) {
            EXPECT_EQ(r.texto, recusa);
        }
        if (c.ajuste == 1 && c.emDebito) {
            ASSERT_EQ(r.avisos.size(), 1u);
        }
        if (c.responde && c.perguntas) {
            EXPECT_EQ(motivos, QStringList{S("05")});
        }
    }
}

// A cash-only sale type: every cheque due at once and cash, cheques and receivables make up the payment;
// replaced cheques count in neither.
TEST(ReceberEncerramento, VendaAVista)
{
    ChequeEncerramento vista, pre, trocado;
    vista.Dt_Emissao = vista.Dt_Entrada = S("10/03/2026");
    vista.VlrCheque = D("30");
    pre = vista;
    pre.Dt_Entrada = S("10/04/2026");
    trocado = pre;
    trocado.Dt_Emissao = kChequeSubstituido;
    struct Caso
    {
        const char *nome;
        std::vector<ChequeEncerramento> cheques;
        const char *pago;
        bool tipoAVista, aceita;
    } casos[] = {
        {"tipo livre", {pre}, "100", false, true},
        {"cheque a vista", {vista, trocado}, "100", true, true},
        {"cheque pre", {vista, pre}, "130", true, false},
        {"pago a mais", {vista}, "101", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoEncerramento e;
        e.TotalDinheiro = D("20");
        e.TotalReceber = D("50");
        e.ValorPago = D(c.pago);
        for (const auto &ch : c.cheques)
            e.ArrayCh.adiciona(ch);
        const shell::Recusa r = FValidaVendaAVista(e, c.tipoAVista);
        EXPECT_EQ(r.aceita(), c.aceita);
        if (!c.aceita) {
            EXPECT_EQ(r.texto, kMsgSoVendaAVista);
        }
    }
}

// Mend: a discount term's adjustment is kept when the tab opens again; it was forgotten for an empty
// surcharge, and the next F9 took the discount a second time.
TEST(ReceberEncerramento, ReaberturaComPrazoDeDesconto)
{
    EstadoEncerramento e;
    e.TotalGeral = e.TotalVenda = e.TotalRestante = D("100");
    Decimal v;
    ASSERT_TRUE(PAbreReceber(e, v).aceita());
    PAplicaAcrescimoPrazo(e, v, D("-5"));
    PValorTroco(e);
    PConfirmaReceber(e, v);
    ASSERT_TRUE(PAbreReceber(e, v).aceita());
    PAplicaAcrescimoPrazo(e, v, D("-5"));
    EXPECT_EQ(e.Desconto, D("5"));
    EXPECT_EQ(v, D("95"));
}
