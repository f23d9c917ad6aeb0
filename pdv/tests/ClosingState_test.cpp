#include "pdv/closing/ClosingState.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

ClosingState estado(const char *totalGeral, const char *desconto = "0", const char *acrescimo = "0")
{
    ClosingState e;
    e.TotalGeral = D(totalGeral);
    e.Desconto = D(desconto);
    e.Acrescimo = D(acrescimo);
    e.pedido.desconto = e.Desconto;
    PValorTroco(e);
    return e;
}

// Amount to pay, change, its caption and what is missing.
TEST(ClosingState, ValorTroco)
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
        ClosingState e = estado(c.totalGeral, c.desconto, c.acrescimo);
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
TEST(ClosingState, TrocaMaiorQueVenda)
{
    struct Caso
    {
        const char *regra;
        LegendaTroco legenda;
    };
    for (const Caso &c : {Caso{"S", LegendaTroco::Credito}, Caso{"N", LegendaTroco::Troco},
                          Caso{"X", LegendaTroco::Credito}}) {
        SCOPED_TRACE(c.regra);
        ClosingState e = estado("100.00", "130.00");
        e.pedido.temTroca = true;
        e.parametros.trocoTrocaGeraCredito = QString::fromLatin1(c.regra);
        PValorTroco(e);
        EXPECT_EQ(e.LabelTroco, c.legenda);
    }
}

TEST(ClosingState, EntradaDeDinheiro)
{
    ClosingState e = estado("100.00");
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
    const ClosingState antes = e;
    PEntradaTecla(e, TeclaEntrada::Menos, D("70"));
    EXPECT_EQ(e, antes);
    PEntradaTecla(e, TeclaEntrada::Menos, D("20"));
    EXPECT_EQ(e.ValorPago, D("40"));
    EXPECT_EQ(e.TotalDinheiro, D("40"));
    EXPECT_EQ(e.TotalRestante, D("60"));
}

TEST(ClosingState, EntradaDepoisDePago)
{
    ClosingState e = estado("100.00");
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

TEST(ClosingState, ValorEntradaDigitado)
{
    EXPECT_EQ(FValorEntrada(QStringLiteral("1.500,50")), D("1500.50"));
    EXPECT_EQ(FValorEntrada(QStringLiteral("12,345")), D("12.35"));
    EXPECT_EQ(FValorEntrada(QStringLiteral("")), D("0"));
    EXPECT_EQ(FValorEntrada(QStringLiteral("abc")), D("0"));
}

TEST(ClosingState, RetratoRestauradoAposFalha)
{
    ClosingState e = estado("100.00", "10.00");
    PEntradaTecla(e, TeclaEntrada::Enter, D("50"));
    ChequeEncerramento ch;
    ch.Dt_Emissao = ch.Dt_Entrada = QStringLiteral("01/02/2026");
    ch.VlrCheque = D("40");
    ASSERT_TRUE(e.ArrayCh.adiciona(ch));
    e.TotalChVista = D("40");
    e.ChequeInformado = true;
    const ClosingState retrato = e.retrato();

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
