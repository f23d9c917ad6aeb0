// The values of an invoice's items and totals: IPI and ICMS of an item, the first invoice's freight,
// expenses and discount by the item's share, the ISS of services, the IPI an NF-e does not show, and
// the invoice's total with its own exchange value only.
#include "billing/faturamento/GravacaoNota.h"

#include "shell/estoque/MvGeral.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

ItemPedidoNota item()
{
    ItemPedidoNota i;
    i.codEmpresa = S("01");
    i.tipoPedido = S("51");
    i.codPedido = S("00000001");
    i.codProd = S("000010");
    i.codGrade = S("0000");
    i.quantidade = D("2");
    i.precoUnit = D("10");
    i.descontoVlr = D("1");
    i.aliqIpi = D("10");
    i.aliqIcm = D("18");
    i.baseIcm = D("100");
    i.totalRateado = D("18");
    return i;
}

ContextoItemNota contexto()
{
    ContextoItemNota c;
    c.codEmpresa = S("01");
    c.numNf = S("00000010");
    c.serie = S("U");
    c.numFormulario = S("7");
    c.pagina = 2;
    c.freteIncideIcms = true;
    return c;
}

} // namespace

TEST(GravacaoNota, ItemSemValoresDoCabecalho)
{
    TotaisItensNota t;
    const ItemNota r = FCalculaItemNota(item(), contexto(), {}, t);
    EXPECT_EQ(r.numNf, S("00000010"));
    EXPECT_EQ(r.pagina, 2);
    EXPECT_EQ(r.numFormulario, S("7"));
    EXPECT_EQ(r.valorIpi, D("2"));
    EXPECT_EQ(r.vlrIpiNDest, D("0"));
    EXPECT_EQ(r.vlrBaseIcms, D("20"));
    EXPECT_EQ(r.vlrIcms, D("3.6"));
    EXPECT_EQ(r.totDescItem, D("2"));
    EXPECT_EQ(r.percRateioItem, D("0"));
    EXPECT_EQ(t.totalItens, D("18"));
    EXPECT_EQ(t.totalIpi, D("2"));
    EXPECT_EQ(t.baseIpi, D("20"));
    EXPECT_EQ(t.totalIcm, D("3.6"));
    EXPECT_EQ(t.baseIcm, D("20"));
    EXPECT_EQ(t.valorImportacao, D("20"));

    // A natural person: the IPI enters the ICMS base.
    ContextoItemNota pf = contexto();
    pf.pessoaFisica = true;
    TotaisItensNota t2;
    EXPECT_EQ(FCalculaItemNota(item(), pf, {}, t2).vlrBaseIcms, D("22"));
    EXPECT_EQ(t2.totalIcm, D("3.96"));
}

TEST(GravacaoNota, ValoresDoCabecalhoSoNaPrimeiraNota)
{
    ContextoItemNota c = contexto();
    c.totalRateio = shell::FValorItemIPI(D("2"), D("10"), D("1"), D("0"), D("10"));
    c.freteNaBaseIcms = D("10");
    c.freteNoTotal = D("10");
    c.descontoCabecalho = D("3");
    c.aliqIcmsFrete = D("12");
    c.percBaseIcmsFrete = D("100");

    TotaisItensNota t;
    const ItemNota r = FCalculaItemNota(item(), c, {}, t);
    EXPECT_EQ(r.percRateioItem, D("100"));
    EXPECT_EQ(r.vlrBaseIcms, D("30"));
    EXPECT_EQ(r.vlrIcms, D("5.4"));
    EXPECT_EQ(r.totDescItem, D("5"));
    EXPECT_EQ(t.totalIcm, D("4.8"));

    // The same item on a later invoice takes no share.
    c.primeiraNota = false;
    TotaisItensNota t2;
    const ItemNota r2 = FCalculaItemNota(item(), c, {}, t2);
    EXPECT_EQ(r2.percRateioItem, D("0"));
    EXPECT_EQ(r2.vlrBaseIcms, D("20"));
    EXPECT_EQ(t2.totalIcm, D("3.6"));

    const ValoresCabecalhoNota form{D("5"), D("2"), D("3"), D("4"), S("CAIXA")};
    const ValoresCabecalhoNota primeira = FValoresCabecalhoDaNota(1, form);
    EXPECT_EQ(primeira.especie, S("CAIXA"));
    EXPECT_EQ(primeira.qtdVolumes, D("4"));
    const ValoresCabecalhoNota segunda = FValoresCabecalhoDaNota(2, form);
    EXPECT_TRUE(segunda.outrasDespesas.zero() && segunda.seguro.zero() && segunda.descontoVlr.zero() &&
                segunda.qtdVolumes.zero() && segunda.especie.isEmpty());
}

TEST(GravacaoNota, FreteDaNota)
{
    struct Caso
    {
        int k, tipo;
        bool somaCif, incideIcms;
        const char *noTotal, *naBase;
    };
    const Caso casos[] = {
        {1, 1, false, true, "0", "10"}, {1, 1, true, true, "10", "10"}, {1, 2, false, false, "10", "0"},
        {1, 3, true, true, "0", "0"},   {2, 2, true, true, "0", "0"},
    };
    for (const Caso &c : casos) {
        const FreteNota f = FFreteDaNota(c.k, c.tipo, D("10"), c.somaCif, c.incideIcms);
        EXPECT_EQ(f.noTotal, D(c.noTotal)) << c.k << "/" << c.tipo;
        EXPECT_EQ(f.naBaseIcms, D(c.naBase)) << c.k << "/" << c.tipo;
    }
}

// The typed import IPI over duty 100, items 1000, freight 50 and insurance 30 (base 1180): only for an
// import operation with a rate, and over an import header CFOP only when the base is taken over the
// order (-2).
TEST(GravacaoNota, IpiDaImportacaoDigitado)
{
    struct Caso
    {
        bool cfopImportacao, notaImportacao;
        int codigoBase;
        const char *ipi;
        bool calcula;
    };
    const Caso casos[] = {
        {true, false, 0, "10", true}, {true, true, -2, "10", true},   {true, true, 1, "10", false},
        {true, true, 0, "10", false}, {false, false, 0, "10", false}, {true, false, 0, "0", false},
    };
    for (const Caso &c : casos) {
        EntradaIpiImportacao e;
        e.cfopImportacao = c.cfopImportacao;
        e.notaImportacao = c.notaImportacao;
        e.codigoBaseIcmsImportacao = c.codigoBase;
        e.ipiImport = D(c.ipi);
        e.impostoImport = D("100");
        e.valorImportacao = D("1000");
        e.frete = D("50");
        e.seguro = D("30");
        const std::optional<IpiImportacao> r = FIpiImportacao(e);
        ASSERT_EQ(r.has_value(), c.calcula) << c.cfopImportacao << c.notaImportacao << c.codigoBase << c.ipi;
        if (r) {
            EXPECT_EQ(r->base, D("1180"));
            EXPECT_EQ(r->total, D("118"));
        }
    }
}

TEST(GravacaoNota, ServicosIpiNaoDestacadoEPisCofins)
{
    ItemPedidoNota s = item();
    s.aliqIpi = D("0");
    s.aliqIss = D("0");
    DadosItemNota servico;
    servico.servico = true;
    TotaisItensNota t;
    EXPECT_EQ(FCalculaItemNota(s, contexto(), servico, t).aliqIss, D("0"));
    EXPECT_EQ(t.totalServicos, D("18"));
    EXPECT_TRUE(t.baseIss.zero() && t.totalIss.zero());

    s.aliqIss = D("5");
    FCalculaItemNota(s, contexto(), servico, t);
    s.aliqIss = D("2.5");
    FCalculaItemNota(s, contexto(), servico, t);
    s.aliqIss = D("5");
    FCalculaItemNota(s, contexto(), servico, t);
    EXPECT_EQ(t.textoAliquotasIss(), S("5/2,5"));
    EXPECT_EQ(t.baseIss, D("54"));
    EXPECT_EQ(t.totalIss, D("2.25"));

    // A goods item keeps no ISS rate.
    ItemPedidoNota m = item();
    m.aliqIss = D("5");
    TotaisItensNota t2;
    EXPECT_EQ(FCalculaItemNota(m, contexto(), {}, t2).aliqIss, D("0"));

    ContextoItemNota nfe = contexto();
    nfe.emiteNFe = true;
    nfe.ipiNfNaoDestaca = true;
    DadosItemNota pis;
    pis.aliqPis = D("1.65");
    pis.cstPis = S("01");
    pis.aliqCofins = D("7.6");
    pis.cofinsSt = true;
    TotaisItensNota t3;
    const ItemNota r = FCalculaItemNota(item(), nfe, pis, t3);
    EXPECT_EQ(r.vlrIpiNDest, D("2"));
    EXPECT_TRUE(r.valorIpi.zero() && r.aliqIpi.zero());
    EXPECT_EQ(r.vlrPis, D("0.30"));
    EXPECT_EQ(r.cstPis, S("01"));
    EXPECT_TRUE(r.aliqCofins.zero() && r.vlrCofins.zero()) << "COFINS by substitution is not kept";
}

TEST(GravacaoNota, TotalDaNotaComSuaPropriaPermuta)
{
    TotaisItensNota primeira;
    primeira.totalItens = D("18");
    primeira.totalIpi = D("2");
    primeira.valorPermuta = D("1");
    TotalNotaArgs a;
    a.outrasDespesas = D("5");
    a.freteNoTotal = D("10");
    a.descontoVlr = D("3");
    a.descontoPerc = D("10");
    EXPECT_EQ(FTotalNota(primeira, a), D("29.2"));

    // The second invoice subtracts its own exchange value, not the first one's again.
    TotaisItensNota segunda;
    segunda.totalItens = D("30");
    segunda.valorPermuta = D("0.5");
    EXPECT_EQ(FTotalNota(segunda, TotalNotaArgs{}), D("29.5"));

    TotalNotaArgs devolucao;
    devolucao.devolucaoComImpostos = true;
    devolucao.irrf = D("1");
    devolucao.issRetido = D("2");
    devolucao.vlrRetPisCofins = D("0.5");
    EXPECT_EQ(FTotalNota(primeira, devolucao), D("13.5")) << "no IPI of the items; retentions off";
}

TEST(GravacaoNota, NotaUnicaConferidaDeNovo)
{
    EXPECT_TRUE(FConfereNotaUnica({}).aceita());
    EXPECT_EQ(FConfereNotaUnica({false, false, D("10"), D("10")}).texto,
              S("Prazo não informado ou o valor das parcelas diferente do total da nota, \ré necessário "
                "informar as "
                "parcelas!"));
    EXPECT_EQ(FConfereNotaUnica({true, true, D("100.004"), D("100")}).texto, S("")) << "compared in cents";
    EXPECT_EQ(FConfereNotaUnica({true, true, D("100.01"), D("100")}).texto,
              S("O total a ser pago é inferior ao informado."));
    EXPECT_TRUE(FConfereNotaUnica({true, false, D("100.01"), D("100")}).aceita())
        << "a payment term pays the rest";
}

TEST(GravacaoNota, IcmsNoLucroPorEstado)
{
    ContextoItemNota c = contexto();
    c.usarIcmLucroProduto = true;
    c.segmentoCliente = S("001");
    c.ufFilial = S("SP");
    c.estadoCliente = S("SP");
    c.aliquotaEstadoCliente = D("7");
    DadosItemNota d;
    d.segmentoIcmLucro = S("001");
    d.percIcmMargemLucro = D("30");
    d.aliqInternaIcmLucro = D("12");
    struct Caso
    {
        const char *nome, *estado, *segmentoProduto, *margem, *total;
    } casos[] = {
        // Net 18 raised by 30%: base 23.4.
        {"within the state: the product's internal rate", "SP", "001", "30", "2.81"},
        {"another state: its rate", "MG", "001", "30", "1.64"},
        {"another segment", "SP", "002", "30", "0"},
        {"no margin", "SP", "001", "0", "0"},
    };
    for (const Caso &k : casos) {
        ContextoItemNota ck = c;
        ck.estadoCliente = S(k.estado);
        DadosItemNota dk = d;
        dk.segmentoIcmLucro = S(k.segmentoProduto);
        dk.percIcmMargemLucro = D(k.margem);
        TotaisItensNota t;
        FCalculaItemNota(item(), ck, dk, t);
        EXPECT_EQ(t.totalIcmLucro, D(k.total)) << k.nome;
    }
    // Off by the parameter.
    c.usarIcmLucroProduto = false;
    TotaisItensNota t;
    FCalculaItemNota(item(), c, d, t);
    EXPECT_TRUE(t.totalIcmLucro.zero());
}

TEST(GravacaoNota, IcmsDaImportacaoSobreOValorDoPedido)
{
    ContextoItemNota c = contexto();
    c.cfopImportacao = true;
    c.calcBaseIcmsImportacao = 1;
    c.operacaoIcms = true;
    c.valorItensImportacao = D("40");
    c.outrasDespesasImportacao = D("10");
    // The first invoice's freight is not spread on an import grossed up this way.
    c.totalRateio = shell::FValorItemIPI(D("2"), D("10"), D("1"), D("0"), D("10"));
    c.freteNaBaseIcms = D("10");
    TotaisItensNota t;
    const ItemNota r = FCalculaItemNota(item(), c, {}, t);
    // (20 + IPI 2 + expenses 10 × 20/40) / (1 − 0.18).
    EXPECT_EQ(r.vlrBaseIcms.arredondado(4), D("32.9268"));
    EXPECT_EQ(t.totalIcm.arredondado(4), D("5.9268"));

    // Without the operation's ICMS the item has none.
    c.operacaoIcms = false;
    TotaisItensNota t2;
    EXPECT_TRUE(FCalculaItemNota(item(), c, {}, t2).vlrBaseIcms.zero());
    EXPECT_TRUE(t2.totalIcm.zero());

    // CalcBaseICMSImportacao -2: the plain ICMS and the freight spread as on any order.
    c.operacaoIcms = true;
    c.calcBaseIcmsImportacao = -2;
    c.aliqIcmsFrete = D("12");
    c.percBaseIcmsFrete = D("100");
    TotaisItensNota t3;
    EXPECT_EQ(FCalculaItemNota(item(), c, {}, t3).vlrBaseIcms, D("30"));
    // 0: plain ICMS, no spread.
    c.calcBaseIcmsImportacao = 0;
    TotaisItensNota t4;
    EXPECT_EQ(FCalculaItemNota(item(), c, {}, t4).vlrBaseIcms, D("20"));
}

TEST(GravacaoNota, PesoDosItensComPesoPorNota)
{
    ItemPedidoNota i = item();
    i.qtdeUnidPadrao = D("4");
    DadosItemNota d;
    d.peso = D("1.5");
    ContextoItemNota c = contexto();
    TotaisItensNota t;
    FCalculaItemNota(i, c, d, t);
    EXPECT_TRUE(t.peso.zero()) << "the form's weights stand";
    c.pesoPorNota = true;
    FCalculaItemNota(i, c, d, t);
    FCalculaItemNota(i, c, {}, t); // a product not registered weighs nothing
    EXPECT_EQ(t.peso, D("6"));
}

TEST(GravacaoNota, RetencoesDaNotaPelosSeusItens)
{
    ItemPedidoNota s = item();
    s.aliqIpi = D("0");
    DadosItemNota d;
    d.servico = true;
    d.aliqPis = D("1.65");
    d.aliqCofins = D("7.6");
    d.retemPisCofins = true;
    ContextoItemNota c = contexto();
    c.percCsll = D("1");
    TotaisItensNota t;
    FCalculaItemNota(s, c, d, t);
    // CSLL 0.18 of the 18 apportioned, PIS 0.30 and COFINS 1.37.
    EXPECT_EQ(t.valorRetencoes, D("1.85"));
    d.retemPisCofins = false;
    FCalculaItemNota(s, c, d, t);
    EXPECT_EQ(t.valorRetencoes, D("1.85")) << "an item the client does not retain";
    EXPECT_EQ(t.totalServicos, D("36"));

    struct Caso
    {
        const char *nome, *minPisCofins, *minIrrf, *optante, *pessoa, *retencoes, *irrf, *aliq;
    } casos[] = {
        {"both retained", "1", "0.10", "N", "J", "1.85", "0.54", "1.5"},
        {"PIS/COFINS below the minimum", "2", "0.10", "N", "J", "0", "0.54", "1.5"},
        {"IRRF below the minimum", "1", "1", "N", "J", "1.85", "0", "1.5"},
        {"Simples Nacional: no IRRF", "1", "0", "S", "J", "1.85", "0", "0"},
        {"a person: no IRRF", "1", "0", "N", "F", "1.85", "0", "0"},
    };
    for (const Caso &k : casos) {
        const RetencoesItensNota r =
            FRetencoesDaNota(t, D(k.minPisCofins), D("1.5"), D(k.minIrrf), S(k.optante), S(k.pessoa));
        EXPECT_EQ(r.valorRetencoes, D(k.retencoes)) << k.nome;
        EXPECT_EQ(r.irrf, D(k.irrf)) << k.nome;
        EXPECT_EQ(r.aliqIrrf, D(k.aliq)) << k.nome;
    }
}

// The ST of the items reaches the invoice: computed (its rates and values on the row, the header's sums
// rounded at each item as the form's are) or typed on the order's items (SubsTribManual); either way
// the invoice's total carries it.
TEST(GravacaoNota, SubstituicaoDosItensNoTotalDaNota)
{
    struct Caso
    {
        bool saida, manual;
        const char *baseItem, *valorItem, *base, *valor, *total;
    };
    const Caso casos[] = {
        {true, false, "25.2", "4.536", "50.4", "9.08", "49.08"},
        {false, true, "30", "5.4", "60", "10.8", "50.8"},
        {false, false, "0", "0", "0", "0", "40"},
    };
    for (const Caso &c : casos) {
        ContextoItemNota ctx = contexto();
        ctx.subsTribSaida = c.saida;
        ctx.subsTribManual = c.manual;
        DadosItemNota dados;
        dados.percBaseSubsTrib = D("140");
        dados.percIcmsSubsTrib = D("18");
        dados.baseSubsTrib = D("25.2");
        dados.valorSubsTrib = D("4.536");
        ItemPedidoNota i = item();
        i.vlrBaseIcmsSt = D("30");
        i.vlrIcmsSt = D("5.4");
        TotaisItensNota t;
        ItemNota r;
        for (int n = 0; n < 2; ++n)
            r = FCalculaItemNota(i, ctx, dados, t);
        EXPECT_EQ(r.vlrBaseIcmsSt, D(c.baseItem)) << c.saida << c.manual;
        EXPECT_EQ(r.vlrIcmsSt, D(c.valorItem)) << c.saida << c.manual;
        EXPECT_EQ(r.percBaseSubsTribSaida, c.saida ? D("140") : Decimal()) << c.saida << c.manual;
        EXPECT_EQ(t.baseSubsTrib, D(c.base)) << c.saida << c.manual;
        EXPECT_EQ(t.valorSubsTrib, D(c.valor)) << c.saida << c.manual;
        // Two items of 18 with 2 of IPI each.
        EXPECT_EQ(FTotalNota(t, TotalNotaArgs{}), D(c.total)) << c.saida << c.manual;
    }
}
