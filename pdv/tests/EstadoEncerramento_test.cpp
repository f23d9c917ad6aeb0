#include "pdv/encerramento/EstadoEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

EstadoEncerramento estado(const char *totalGeral, const char *desconto = "0", const char *acrescimo = "0")
{
    EstadoEncerramento e;
    e.TotalGeral = D(totalGeral);
    e.Desconto = D(desconto);
    e.Acrescimo = D(acrescimo);
    e.pedido.desconto = e.Desconto;
    PValorTroco(e);
    return e;
}

// Amount to pay, change, its caption and what is missing.
TEST(EstadoEncerramento, ValorTroco)
{
    struct Caso
    {
        const char *totalGeral, *desconto, *acrescimo, *pago;
        bool cheque;
        const char *dinheiro, *geraCredChq;
        const char *totalVenda, *troco, *restante;
        LegendaTroco legenda;
    };
    const Caso casos[] = {
        // A discount above the total: nothing to pay, the excess comes back as credit.
        {"100.00", "130.00", "0", "0", false, "0", "", "0", "30.00", "0", LegendaTroco::Credito},
        {"100.00", "100.00", "0", "0", false, "0", "", "0", "0", "0", LegendaTroco::Troco},
        {"100.00", "0", "0", "0", false, "0", "", "100.00", "0", "100.00", LegendaTroco::Troco},
        // Paid less: no negative change, the rest is missing.
        {"100.00", "10.00", "5.00", "40.00", false, "40.00", "", "95.00", "0", "55.00", LegendaTroco::Troco},
        {"100.00", "0", "0", "120.00", false, "120.00", "", "100.00", "20.00", "0", LegendaTroco::Troco},
        // Change above the cash, paid with a cheque: a credit unless the setting says "N".
        {"100.00", "0", "0", "120.00", true, "0", "", "100.00", "20.00", "0", LegendaTroco::Credito},
        {"100.00", "0", "0", "120.00", true, "0", "N", "100.00", "20.00", "0", LegendaTroco::Troco},
        {"100.00", "0", "0", "120.00", true, "50.00", "S", "100.00", "20.00", "0", LegendaTroco::Troco},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.totalGeral) + " -" + c.desconto + " +" + c.acrescimo + " pago " + c.pago);
        EstadoEncerramento e = estado(c.totalGeral, c.desconto, c.acrescimo);
        e.ValorPago = D(c.pago);
        e.ChequeInformado = c.cheque;
        e.TotalDinheiro = D(c.dinheiro);
        e.parametros.geraCredChq = QString::fromLatin1(c.geraCredChq);
        PValorTroco(e);
        EXPECT_EQ(e.TotalVenda, D(c.totalVenda));
        EXPECT_EQ(e.Troco, D(c.troco));
        EXPECT_EQ(e.TotalRestante, D(c.restante));
        EXPECT_EQ(e.LabelTroco, c.legenda);
    }
    EXPECT_EQ(FTextoLegendaTroco(LegendaTroco::Credito), S("Crédito"));
    EXPECT_EQ(FTextoLegendaTroco(LegendaTroco::Troco), S("Troco"));
}

// An exchange above the sale: the station's setting decides the caption.
TEST(EstadoEncerramento, TrocaMaiorQueVenda)
{
    struct Caso
    {
        const char *regra;
        LegendaTroco legenda;
    };
    for (const Caso &c : {Caso{"S", LegendaTroco::Credito}, Caso{"N", LegendaTroco::Troco},
                          Caso{"X", LegendaTroco::Credito}}) {
        SCOPED_TRACE(c.regra);
        EstadoEncerramento e = estado("100.00", "130.00");
        e.pedido.temTroca = true;
        e.parametros.trocoTrocaGeraCredito = QString::fromLatin1(c.regra);
        PValorTroco(e);
        EXPECT_EQ(e.LabelTroco, c.legenda);
    }
}

TEST(EstadoEncerramento, EntradaDeDinheiro)
{
    EstadoEncerramento e = estado("100.00");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(EntradaExit(e, FValorEntrada(QStringLiteral("30"))).aceita());
        PEntradaTecla(e, i == 0 ? TeclaEntrada::Enter : TeclaEntrada::Mais,
                      FValorEntrada(QStringLiteral("30")));
    }
    EXPECT_EQ(e.ValorPago, D("60"));
    EXPECT_EQ(e.TotalDinheiro, D("60"));
    EXPECT_EQ(e.TotalRestante, D("40"));
    EXPECT_FALSE(e.PagamentoAVista);

    // Taking back more than the cash typed changes nothing.
    const EstadoEncerramento antes = e;
    PEntradaTecla(e, TeclaEntrada::Menos, D("70"));
    EXPECT_EQ(e, antes);
    PEntradaTecla(e, TeclaEntrada::Menos, D("20"));
    EXPECT_EQ(e.ValorPago, D("40"));
    EXPECT_EQ(e.TotalDinheiro, D("40"));
    EXPECT_EQ(e.TotalRestante, D("60"));
}

TEST(EstadoEncerramento, EntradaDepoisDePago)
{
    EstadoEncerramento e = estado("100.00");
    EXPECT_TRUE(EntradaExit(e, D("150")).aceita());
    EXPECT_TRUE(e.PagamentoAVista);
    PEntradaTecla(e, TeclaEntrada::Enter, D("150"));
    EXPECT_EQ(e.Troco, D("50"));

    const SaidaEntrada r = EntradaExit(e, D("10"));
    EXPECT_EQ(r.texto, S("Valor pago já esta igual ou maior que o valor da venda!"));
    EXPECT_EQ(r.campo, S("BtOkEncerra"));
    EXPECT_TRUE(r.zeraEntrada);
    // Nothing typed passes.
    EXPECT_TRUE(EntradaExit(e, D("0")).aceita());
}

TEST(EstadoEncerramento, ValorEntradaDigitado)
{
    struct Caso
    {
        const char *texto, *valor;
    };
    const Caso casos[] = {
        {"1.500,50", "1500.50"}, {"12.50", "12.50"}, // the keypad's dot
        {"1.500", "1500"},       {"12,345", "12.35"}, {"30", "30"}, {"", "0"}, {"abc", "0"}, {"-30", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FValorEntrada(QString::fromLatin1(c.texto)), D(c.valor));
    }
}

TEST(EstadoEncerramento, RetratoRestauradoAposFalha)
{
    EstadoEncerramento e = estado("100.00", "10.00");
    PEntradaTecla(e, TeclaEntrada::Enter, D("50"));
    ChequeEncerramento ch;
    ch.Dt_Emissao = ch.Dt_Entrada = QStringLiteral("01/02/2026");
    ch.VlrCheque = D("40");
    ASSERT_TRUE(e.ArrayCh.adiciona(ch));
    e.TotalChVista = D("40");
    e.ChequeInformado = true;
    const EstadoEncerramento retrato = e.retrato();

    // What a failed write leaves behind.
    e.TotalDinheiro = {};
    e.TotalChVista = {};
    e.ArrayCh.limpa();
    e.EncerramentoIniciado = true;
    e.restaura(retrato);
    EXPECT_EQ(e, retrato);

    // A commit already made survives a later failure.
    e.PedidoGravado = true;
    e.restaura(retrato);
    EXPECT_TRUE(e.PedidoGravado);
    EXPECT_EQ(e.TotalDinheiro, D("50"));
}

} // namespace

namespace {

// F2 and Esc: payments and lists go, the order's discount and exchange come back.
TEST(EstadoEncerramento, LimpaEncerramento)
{
    EstadoEncerramento e = estado("100.00", "10.00", "5.00");
    PEntradaTecla(e, TeclaEntrada::Enter, D("20"));
    e.ChequeInformado = e.ConvenioInformado = e.ReceberInformado = e.FinanciamentoInformado = true;
    e.CreditoInformado = e.DepositoInformado = e.PagamentoAVista = true;
    e.TotalChVista = e.TotalChPreDatado = e.TotalConvenio = e.TotalReceber = e.TotalDeposito = D("1");
    e.VlrAcrescimoPrazo = e.DescontoProposta = D("2");
    e.Desconto = D("30");
    e.DadosFinanc.VlrFinanciar = D("50");
    ASSERT_TRUE(e.ArrayCh.adiciona({}));
    ASSERT_TRUE(e.ArrayConvenio.adiciona({}));
    ASSERT_TRUE(e.ArrayParcelas.adiciona({}));

    const LimpezaEncerramento r = PLimpaEncerrameto(e);
    EXPECT_FALSE(r.trocaDescartada);
    EXPECT_FALSE(r.percentualTroca);
    EstadoEncerramento limpo = estado("100.00", "10.00");
    limpo.ValorPago = limpo.TotalDinheiro = {};
    EXPECT_EQ(e, limpo);

    // A surcharge the quote's term locked stays.
    e.Acrescimo = D("5.00");
    PLimpaEncerrameto(e, false);
    EXPECT_EQ(e.Acrescimo, D("5.00"));
    EXPECT_EQ(e.TotalVenda, D("95.00"));
}

TEST(EstadoEncerramento, LimpezaETrocaDoPedido)
{
    struct Caso
    {
        bool deOrcamento, alteracao, comPedidoTroca;
        bool descartada;
    };
    const Caso casos[] = {
        {false, false, false, true}, // a new order keyed here
        {true, false, false, false},
        {false, true, false, false},
        {false, true, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.deOrcamento << c.alteracao << c.comPedidoTroca);
        EstadoEncerramento e = estado("80.00", "0");
        e.pedido = {.desconto = D("0"),
                    .totalGeral = D("80.00"),
                    .valorTroca = D("20.00"),
                    .temTroca = true,
                    .deOrcamento = c.deOrcamento,
                    .alteracao = c.alteracao,
                    .comPedidoTroca = c.comPedidoTroca};
        const LimpezaEncerramento r = PLimpaEncerrameto(e);
        EXPECT_EQ(r.trocaDescartada, c.descartada);
        EXPECT_EQ(e.pedido.temTroca, !c.descartada);
        if (c.descartada) {
            EXPECT_EQ(e.Desconto, D("0"));
            EXPECT_FALSE(r.percentualTroca);
        } else {
            EXPECT_EQ(e.Desconto, D("20.00"));
            EXPECT_EQ(e.TotalVenda, D("60.00"));
            ASSERT_TRUE(r.percentualTroca);
            EXPECT_EQ(*r.percentualTroca, D("20")); // 20 x 100 / (80 + 20)
        }
    }
}

TEST(EstadoEncerramento, LimpaDadosAposGravar)
{
    EstadoEncerramento e = estado("50.00");
    e.pedido.deOrcamento = true;
    PEntradaTecla(e, TeclaEntrada::Enter, D("50"));
    const FimEncerramento r = PLimpaDados(e);
    EXPECT_TRUE(r.limpaOrcamento);
    EXPECT_FALSE(e.pedido.deOrcamento);
    EXPECT_TRUE(e.ValorPago.zero());
    EXPECT_TRUE(e.TotalDinheiro.zero());
}

// Each list takes up to its limit; the next is refused and nothing changes.
TEST(EstadoEncerramento, ListasComLimite)
{
    EstadoEncerramento e;
    for (int i = 0; i < kMaxCheques; ++i)
        ASSERT_TRUE(e.ArrayCh.adiciona({.NumCheque = QString::number(i)}));
    EXPECT_TRUE(e.ArrayCh.cheia());
    EXPECT_FALSE(e.ArrayCh.adiciona({.NumCheque = QStringLiteral("extra")}));
    EXPECT_EQ(e.ArrayCh.tamanho(), 100);
    EXPECT_EQ(e.ArrayCh[99].NumCheque, S("99"));
    for (int i = 0; i < kMaxConvenios; ++i)
        ASSERT_TRUE(e.ArrayConvenio.adiciona({}));
    EXPECT_FALSE(e.ArrayConvenio.adiciona({}));
    for (int i = 0; i < kMaxParcelas; ++i)
        ASSERT_TRUE(e.ArrayParcelas.adiciona({}));
    EXPECT_FALSE(e.ArrayParcelas.adiciona({}));
}

TEST(EstadoEncerramento, ChequeCortadoNasLarguras)
{
    ChequeEncerramento c{.Dt_Emissao = S("01/02/2026"),
                         .Dt_Entrada = S("01/03/2026"),
                         .CodCliente = S("000000123"),
                         .CGCCPF = S("12.345.678/0001-95"),
                         .Sacado = QString(50, QLatin1Char('S')),
                         .CodBanco = S("00123"),
                         .CodAgen = S("123456"),
                         .NomeBanco = QString(25, QLatin1Char('B')),
                         .Conta = QString(20, QLatin1Char('9')),
                         .NumCheque = S("12345678901"),
                         .VlrCheque = D("10")};
    const ChequeEncerramento k = c.cortado();
    EXPECT_EQ(k.CodCliente, S("00000012"));
    EXPECT_EQ(k.CGCCPF, S("12345678000195"));
    EXPECT_EQ(k.Sacado.size(), 45);
    EXPECT_EQ(k.CodBanco, S("0012"));
    EXPECT_EQ(k.CodAgen, S("12345"));
    EXPECT_EQ(k.NomeBanco.size(), 20);
    EXPECT_EQ(k.Conta.size(), 15);
    EXPECT_EQ(k.NumCheque, S("1234567890"));
    EXPECT_FALSE(k.aVista());
    EXPECT_FALSE(k.substituido());
    c.Dt_Emissao = kChequeSubstituido;
    EXPECT_TRUE(c.substituido());
}

// Only the closing's own 24 instalments count.
TEST(EstadoEncerramento, TotalParcelas)
{
    EstadoEncerramento e;
    EXPECT_EQ(FTotalParcelas(e), D("0"));
    for (int i = 0; i < 30; ++i)
        e.ArrayParcelas.adiciona({.Vencimento = S("10/01/2027"), .Valor = D("10.01")});
    EXPECT_EQ(FTotalParcelas(e), D("240.24"));
}

TEST(EstadoEncerramento, TextoLucro)
{
    struct Caso
    {
        int exibir;
        const char *codificacao, *custo, *valor, *frete;
        bool mantemFrete, naoInsereFrete, simples;
        const char *texto;
    };
    const Caso casos[] = {
        {2, "ABCDEFGHIJXY", "80.00", "100.40", "0", false, false, false, "CFXFA"}, // 25,50
        {2, "ABCDEFGHIJXY", "80.00", "100.40", "0", false, false, true, "25,50"},
        {2, "", "80.00", "100.40", "0", false, false, false, "25,50"},
        {1, "ABCDEFGHIJXY", "80.00", "100.40", "0", false, false, false, "25,50"},
        // The freight is no profit unless kept.
        {1, "", "80.00", "110.40", "10.00", false, false, false, "25,50"},
        {1, "", "80.00", "110.40", "10.00", true, false, false, "38,00"},
        {1, "", "80.00", "110.40", "10.00", false, true, false, "38,00"},
        // In money, unless the plain figure is asked for.
        {3, "", "80.00", "100.40", "0", false, false, false, "20,40"},
        {3, "", "80.00", "100.40", "0", false, false, true, "25,50"},
        {1, "", "1000.00", "1500.00", "0", false, false, false, "50,00"},
        {2, "ABCDEFGHIJXY", "100.00", "2000.00", "0", false, false, false, "B.JAAXAA"},
        {2, "ABCDEFGHIJXY", "100.00", "90.00", "0", false, false, false, "YBAXAA"}, // -10,00
        // Nothing shown, or nothing known of the cost.
        {0, "ABCDEFGHIJXY", "80.00", "100.40", "0", false, false, false, ""},
        {2, "ABCDEFGHIJXY", "0", "100.40", "0", false, false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message()
                     << c.exibir << " " << c.custo << " " << c.valor << " " << c.simples);
        EstadoEncerramento e;
        e.parametros.exibirLucroPdv = c.exibir;
        e.parametros.codificacaoLucro = FLeCodificacaoLucro(QString::fromLatin1(c.codificacao));
        e.parametros.naoInsereFrete = c.naoInsereFrete;
        e.CustoTotalPedido = D(c.custo);
        e.pedido.frete = D(c.frete);
        EXPECT_EQ(FTextoLucro(e, c.mantemFrete, c.simples, D(c.valor)), S(c.texto));
    }
    // A letter equal to its digit stays; an empty one drops the character.
    EstadoEncerramento e;
    e.parametros.exibirLucroPdv = 2;
    e.parametros.codificacaoLucro = FLeCodificacaoLucro(S("0BCDEFGHIJ Y"));
    e.CustoTotalPedido = D("80.00");
    EXPECT_EQ(FTextoLucro(e, false, false, D("100.40")), S("CFF0"));
}

} // namespace
