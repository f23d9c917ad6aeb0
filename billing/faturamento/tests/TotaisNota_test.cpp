#include "billing/faturamento/TotaisNota.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Two items of 100.00 and 50.00, a sale with the freight's rate of the client's state at 12 %.
struct Fatura
{
    OperacaoFatura op{.tpOperacao = S("2")};
    ParametrosFatura par{};
    ClienteFatura cli{.tipoCliente = S("1"), .estado = S("MG"), .pessoaFJ = S("J")};
    std::vector<ItemFatura> itens;
    ContextoTotais ctx{op, par, cli, itens};
    TotaisNota t;

    Fatura()
    {
        par.decimaisPrecosProduto = 2;
        ItemFatura a;
        a.codProd = S("10");
        a.quantidade = D("2");
        a.precoUnit = D("50");
        a.totalRateado = D("100");
        ItemFatura b = a;
        b.codProd = S("20");
        b.quantidade = D("1");
        b.totalRateado = D("50");
        itens = {a, b};
        ctx.aliquotaEstadoCliente = D("12");
        ctx.aliquotaEstadoFilial = D("18");
    }
    ResultadoTotais calcula(OrigemCalculo o = OrigemCalculo::Outro) { return PCalculaTotaisNF(t, ctx, o); }
};

} // namespace

TEST(TotaisNota, TotalPeloTipoDeFrete)
{
    struct Caso
    {
        TipoFreteNota tipo;
        bool somaCif;
        const char *total, *outras;
    };
    const Caso casos[] = {
        {TipoFreteNota::Pago, false, "150", "0"},
        {TipoFreteNota::Pago, true, "160", "0"},
        {TipoFreteNota::APagar, false, "160", "0"},
        // The carrier's freight stays out; its ICMS, 80 % of 10 at 12 %, goes through the expenses.
        {TipoFreteNota::Autonomo, true, "150.96", "0.96"},
    };
    for (const Caso &c : casos) {
        Fatura f;
        f.par.somarFreteCifTotalNF = c.somaCif;
        f.t.Frete = D("10");
        f.t.TipoFrete = c.tipo;
        const ResultadoTotais r = f.calcula(OrigemCalculo::TipoFrete);
        EXPECT_FALSE(r.interrompido);
        EXPECT_EQ(f.t.ValorNotaFiscal, D(c.total)) << int(c.tipo) << c.somaCif;
        EXPECT_EQ(f.t.OutrasDespesas, D(c.outras)) << int(c.tipo);
        EXPECT_EQ(f.t.autonomoHabilitado, c.tipo == TipoFreteNota::Autonomo);
    }
}

TEST(TotaisNota, FreteAutonomoEntraUmaVezESaiAoTrocar)
{
    Fatura f;
    f.t.Frete = D("100");
    f.t.OutrasDespesas = D("5");
    f.t.TipoFrete = TipoFreteNota::Autonomo;
    f.calcula(OrigemCalculo::TipoFrete);
    EXPECT_EQ(f.t.linhaFrete, S("Vlr. Frete-> 100,00; Cred. Presm. 20%-> 20,00; B.C. ICMS Frete-> 80,00; "
                                "Alíquota-> 12%; Vlr. ICMS Frete-> 9,60"));
    EXPECT_EQ(f.t.OutrasDespesas, D("14.6"));
    f.calcula(OrigemCalculo::Frete); // again: the earlier ICMS is replaced, not added twice
    EXPECT_EQ(f.t.OutrasDespesas, D("14.6"));
    EXPECT_EQ(f.t.ValorNotaFiscal, D("164.6"));
    f.t.TipoFrete = TipoFreteNota::APagar;
    f.calcula(OrigemCalculo::TipoFrete);
    EXPECT_EQ(f.t.OutrasDespesas, D("5"));
    EXPECT_TRUE(f.t.ValorIcmsFreteAutonomo.zero());
    EXPECT_TRUE(f.t.linhaFrete.isEmpty());
    EXPECT_EQ(f.t.ValorNotaFiscal, D("255"));
    // Another control's exit leaves the freight part alone.
    f.t.TipoFrete = TipoFreteNota::Autonomo;
    EXPECT_FALSE(f.calcula(OrigemCalculo::Outro).freteRecalculado);
    EXPECT_EQ(f.t.OutrasDespesas, D("5"));
}

TEST(TotaisNota, ChecagensDoDesconto)
{
    struct Caso
    {
        const char *perc, *vlr, *notaAntes, *percPedido;
        bool criando;
        const char *texto, *campo;
        bool interrompe;
    };
    const Caso casos[] = {
        {"-1", "0", "0", "0", false, "O percentual de desconto informado é negativo.", "DescontoPerc", true},
        {"0", "-1", "0", "0", false, "O valor de desconto informado é negativo.", "DescontoVlr", true},
        {"0", "200", "150", "0", false, "O valor de desconto informado é maior que o total da nota.",
         "DescontoVlr", true},
        {"15", "0", "0", "0", false,
         "O percentual de desconto informado é superior ao percentual máximo de desconto permitido.",
         "DescontoPerc", true},
        // The order's own percentage above the maximum: nothing recomputed, nothing said.
        {"15", "0", "0", "15", false, "", "", true},
        {"15", "0", "0", "0", true, "", "", true},
        {"10", "0", "0", "0", false, "", "", false},
    };
    for (const Caso &c : casos) {
        Fatura f;
        f.par.percMaxDescNF = D("10");
        f.t.DescontoPerc = D(c.perc);
        f.t.DescontoVlr = D(c.vlr);
        f.t.ValorNotaFiscal = D(c.notaAntes);
        f.ctx.descontoPercPedido = D(c.percPedido);
        f.ctx.criandoFatura = c.criando;
        const ResultadoTotais r = f.calcula();
        EXPECT_EQ(r.recusa.texto, S(c.texto)) << c.perc << "/" << c.vlr;
        EXPECT_EQ(r.recusa.campo, S(c.campo)) << c.perc << "/" << c.vlr;
        EXPECT_EQ(r.interrompido, c.interrompe) << c.perc << "/" << c.vlr;
        if (c.interrompe) {
            EXPECT_EQ(f.t.ValorNotaFiscal, D(c.notaAntes)) << "nothing recomputed";
        }
    }
    Fatura f;
    f.t.DescontoPerc = D("10");
    EXPECT_EQ(f.calcula().recusa.texto, QString()) << "no maximum set";
    EXPECT_EQ(f.t.ValorNotaFiscal, D("135"));
}

TEST(TotaisNota, DescontoSoGravaAlemDeUmCentavo)
{
    struct Caso
    {
        const char *perc, *vlr;
        bool grava;
    };
    const Caso casos[] = {{"5.01", "1", false}, {"5", "1.01", false}, {"4.99", "0.99", false},
                          {"5.02", "1", true},  {"5", "1.02", true},  {"4.98", "1", true}};
    for (const Caso &c : casos) {
        Fatura f;
        f.ctx.descontoPercPedido = D("5");
        f.ctx.descontoVlrPedido = D("1");
        f.t.DescontoPerc = D(c.perc);
        f.t.DescontoVlr = D(c.vlr);
        EXPECT_EQ(f.calcula().descontoAlterado, c.grava) << c.perc << " " << c.vlr;
    }
}

TEST(TotaisNota, NotaComplementoIcmsDispensadoEInss)
{
    Fatura f;
    f.op.tpOperacao = S("C");
    f.t.VlrNota = D("40");
    f.t.Frete = D("5");
    f.t.Seguro = D("2");
    f.t.DescontoVlr = D("1");
    f.t.TipoFrete = TipoFreteNota::APagar;
    f.calcula();
    EXPECT_EQ(f.t.ValorNotaFiscal, D("46"));
    f.t.TipoFrete = TipoFreteNota::Autonomo;
    f.calcula();
    EXPECT_EQ(f.t.ValorNotaFiscal, D("41"));

    Fatura g; // a sale with a reduced base: the dispensed ICMS comes off the total
    g.op.icmsBaseReduzida = true;
    g.t.ValorIcmsDispensado = D("3.5");
    g.t.TipoFrete = TipoFreteNota::APagar;
    g.calcula(OrigemCalculo::Frete);
    EXPECT_EQ(g.t.ValorNotaFiscal, D("146.5"));
    EXPECT_EQ(g.t.linhaIcmsDispensado, S("ICMS dispensado: R$ 3,50"));

    Fatura h; // 11 % INSS retained off the total
    h.ctx.retemInss = true;
    h.t.PercInss = D("11");
    EXPECT_TRUE(h.calcula().recompoeDadosAdic);
    EXPECT_EQ(h.t.ValorInssRetido, D("16.5"));
    EXPECT_EQ(h.t.ValorNotaFiscal, D("133.5"));
    EXPECT_EQ(FCalculaInssRetido(D("3.333"), D("10")), D("0.3333")) << "not rounded";
}

TEST(TotaisNota, AliquotaDoFretePelaPrimeiraRegraQueResponde)
{
    const auto e = [] {
        EntradaAliquotaFrete x;
        x.maiorAliquotaItens = D("18");
        x.aliquotaEstadoCliente = D("12");
        x.ufFilial = S("SP");
        x.itemAtual = AliquotaFrete{D("7"), D("60")};
        return x;
    };
    EntradaAliquotaFrete devolucao = e();
    devolucao.devolucao = FreteDevolucao{D("12"), D("50"), D("200")};
    devolucao.maiorAliquota = true;
    EntradaAliquotaFrete semFrete = devolucao;
    semFrete.devolucao->freteNf = D("0"); // taken as 1
    EntradaAliquotaFrete maior = e();
    maior.maiorAliquota = maior.freteEstado = true;
    EntradaAliquotaFrete maiorZero = maior;
    maiorZero.maiorAliquotaItens = D("0");
    EntradaAliquotaFrete estado = e();
    estado.freteEstado = true;
    EntradaAliquotaFrete estadoAusente = estado;
    estadoAusente.aliquotaEstadoCliente.reset();
    EntradaAliquotaFrete df = e();
    df.ufFilial = S("DF");
    EntradaAliquotaFrete dfFisica = df;
    dfFisica.pessoaFJ = S("F");
    EntradaAliquotaFrete dfEntrega = df;
    dfEntrega.estadoEntCliente = S("DF");
    struct Caso
    {
        const char *nome;
        EntradaAliquotaFrete entrada;
        const char *aliquota, *base;
    };
    const Caso casos[] = {
        {"returned invoice", devolucao, "12", "25"},
        {"returned, no freight", semFrete, "12", "5000"},
        {"highest item rate", maior, "18", "100"},
        {"highest rate 0", maiorZero, "0", "0"},
        {"client's state", estado, "12", "100"},
        {"state not found", estadoAusente, "7", "60"},
        {"the item's", e(), "7", "60"},
        {"DF, legal entity", df, "12", "100"},
        {"DF, natural person", dfFisica, "17", "100"},
        {"DF delivery", dfEntrega, "17", "100"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FAliquotaIcmsFrete(c.entrada), (AliquotaFrete{D(c.aliquota), D(c.base)})) << c.nome;
}

TEST(TotaisNota, IcmsDispensadoDoItem)
{
    struct Caso
    {
        const char *base;
        bool fisica, ipiSempre;
        const char *esperado;
    };
    // 10 x (20 − 2) = 180, 10 % off the invoice, ICMS 18 %, IPI 10 % (20.00).
    const Caso casos[] = {
        {"0", false, false, "0"},      {"100", true, true, "0"},
        {"60", false, false, "11.66"}, // 0.4 x 18 % x 162
        {"60", true, false, "13.10"},  // 0.4 x 18 % x (162 + 20)
        {"60", false, true, "13.10"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FIcmsDispensadoItem(D("2"), D("20"), D("10"), D("10"), D(c.base), D("18"), D("10"),
                                      c.fisica, c.ipiSempre),
                  D(c.esperado))
            << c.base << c.fisica << c.ipiSempre;
}

TEST(TotaisNota, IcmsDaImportacao)
{
    Fatura f;
    f.ctx.cfopCabec = S("5102/3102");
    f.op.icms = true;
    f.t.OutrasDespesas = D("15");
    for (ItemFatura &i : f.itens) {
        i.aliqIcm = D("20");
        i.baseIcm = D("100");
    }
    f.itens[0].aliqIpi = D("10");
    f.calcula();
    // 150 of goods, 15 of expenses and the first item's 10 of IPI.
    EXPECT_EQ(f.t.ValorNotaFiscal, D("175")) << "PARANF.CalcBaseICMSImportacao off: the totals stay";
    f.par.calcBaseIcmsImportacao = true;
    f.calcula();
    // (100 + 10 + 10) / 0.8 = 150 and (50 + 5) / 0.8 = 68.75; ICMS 20 % of 218.75.
    EXPECT_EQ(f.t.BaseIcm, D("218.75"));
    EXPECT_EQ(f.t.ValorIcm, D("43.75"));
    EXPECT_EQ(f.t.ValorIpi, D("10"));
    EXPECT_EQ(f.t.ValorNotaFiscal, D("218.75"));
    EXPECT_FALSE(FNotaImportacao(S("5102/6102"), S("    /    ")));
    EXPECT_TRUE(FNotaImportacao(S("3102/    "), S("")));
}

// The invoice value adds the items' IPI as each invoice sums it (each item's rounded in), unless a
// purchase return types its taxes; the counter's total of the same items stays without it.
TEST(TotaisNota, ValorDaNotaComOIpiDosItens)
{
    struct Caso
    {
        const char *ipiA, *ipiB;
        bool incluiIpi;
        int decimais;
        const char *total;
    };
    const Caso casos[] = {
        {"10", "0", true, 2, "160"},
        {"10", "0", false, 2, "150"},
        // 2 x 50 at 0.333 % is 0.333, rounded in at 2 places; 50 at 5 % is 2.50.
        {"0.333", "5", true, 2, "152.83"},
        {"0.333", "5", true, 5, "152.833"},
    };
    for (const Caso &c : casos) {
        Fatura f;
        f.itens[0].aliqIpi = D(c.ipiA);
        f.itens[1].aliqIpi = D(c.ipiB);
        shell::TotalPedidoArgs a;
        a.aplicaDesconto = true;
        a.tipoFrete = S("1");
        a.incluiIPI = c.incluiIpi;
        EXPECT_EQ(FTotalPedidoNota(f.itens, a, c.decimais), D(c.total)) << c.ipiA << "/" << c.ipiB;
        std::vector<shell::ItemTotalPedido> balcao;
        for (const ItemFatura &i : f.itens)
            balcao.push_back({i.quantidade, i.precoUnit, i.descontoVlr});
        EXPECT_EQ(shell::FTotalPedido(balcao, a, c.decimais), D("150")) << "the counter's reading";
    }
}

TEST(TotaisNota, ChecagensAntesDeGravar)
{
    Fatura f;
    f.itens[0].totalRateado = D("80"); // 150 gross, 130 net: 13.33 % off
    EXPECT_TRUE(FValidaDescontoMaximo(f.itens, D("0")).aceita());
    EXPECT_TRUE(FValidaDescontoMaximo(f.itens, D("15")).aceita());
    const shell::Recusa r = FValidaDescontoMaximo(f.itens, D("12.5"));
    EXPECT_EQ(r.texto, S("Valor total de desconto ultrapassou o limite permitido de 12,5%."));
    EXPECT_EQ(r.campo, S("DescontoPerc"));
    EXPECT_TRUE(FValidaDescontoMaximo({}, D("1")).aceita());

    EXPECT_EQ(FValidaPercINSS(true, D("100.01")).texto,
              S("O percentual de INSS não pode ser maior que 100%!"));
    EXPECT_TRUE(FValidaPercINSS(true, D("100")).aceita());
    EXPECT_TRUE(FValidaPercINSS(false, D("200")).aceita());

    const shell::Recusa n = FValidaValorNaoNegativo(D("-1"), true, S("Frete"), S("frete"));
    EXPECT_EQ(n.texto, S("O campo frete não pode ser menor que zero."));
    EXPECT_TRUE(n.limpaCampo);
    EXPECT_TRUE(FValidaValorNaoNegativo(D("-1"), false, S("Frete"), S("frete")).aceita());
}
