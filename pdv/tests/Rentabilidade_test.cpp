#include "pdv/encerramento/Rentabilidade.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

const QDate kBase(2026, 3, 10);

Decimal r2(const Decimal &v)
{
    return v.arredondado(2);
}

TEST(TaxaDiaria, TresPorCentoAoMes)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    EXPECT_NEAR(b.paraDouble(), 0.000986, 0.0000005);
    EXPECT_EQ(FTaxaDiaria(Decimal()), Decimal());
}

TEST(CustoDesconto, PorDias)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    struct Caso
    {
        qint64 dias;
        const char *custo;
    } casos[] = {{30, "29.13"}, {0, "0"}, {-30, "-30.00"}};
    for (const Caso &c : casos)
        EXPECT_EQ(r2(FCustoDesconto(D("1000"), b, c.dias)), D(c.custo)) << c.dias;
    EXPECT_EQ(FCustoDesconto(D("1000"), Decimal(), 30), Decimal());
}

CondicaoRentabilidade condicao(std::array<int, 7> prazo, std::array<Decimal, 7> percent = {})
{
    CondicaoRentabilidade c;
    c.prazo = prazo;
    c.percent = percent;
    return c;
}

TEST(MontaParcelas, ValoresEVencimentos)
{
    struct Caso
    {
        const char *nome;
        std::optional<CondicaoRentabilidade> condicao;
        std::vector<const char *> valores;
        std::vector<int> dias;
    } casos[] = {
        {"dois prazos sem percentuais", condicao({30, 60}), {"50.00", "50.00"}, {30, 60}},
        {"três iguais", condicao({30, 60, 90}), {"33.33", "33.33", "33.34"}, {30, 60, 90}},
        {"percentuais", condicao({0, 30}, {D("30"), D("70")}), {"30.00", "70.00"}, {0, 30}},
        {"um prazo", condicao({15}), {"100.00"}, {15}},
        {"sem condição", std::nullopt, {"100.00"}, {0}},
    };
    for (const Caso &c : casos) {
        const ParcelasRentabilidade p = PMontaParcelas(c.condicao, kBase, D("100"));
        ASSERT_EQ(p.quantidade, int(c.valores.size())) << c.nome;
        for (std::size_t i = 0; i < c.valores.size(); ++i) {
            EXPECT_EQ(p.valores[i], D(c.valores[i])) << c.nome << " " << i;
            EXPECT_EQ(p.datas[i], kBase.addDays(c.dias[i])) << c.nome << " " << i;
        }
        for (std::size_t i = c.valores.size(); i < 7; ++i)
            EXPECT_EQ(p.valores[i], Decimal()) << c.nome;
    }
}

TEST(TaxaBoletos, SoIntegracaoTresVendaUm)
{
    CondicaoRentabilidade c;
    c.txEmissaoBoleto = D("2.50");
    struct Caso
    {
        int integracao, venda;
        const char *taxa;
    } casos[] = {{3, 1, "7.50"}, {3, 0, "0"}, {4, 1, "0"}};
    for (const Caso &k : casos) {
        c.tipoIntegracao = k.integracao;
        c.tipoVenda = k.venda;
        EXPECT_EQ(FTaxaBoletos(c, 3), D(k.taxa)) << k.integracao << k.venda;
    }
    EXPECT_EQ(FTaxaBoletos(std::nullopt, 3), Decimal());
}

TEST(DataBaseReceber, PorParametro)
{
    const QDate pedido(2026, 3, 10), entrega(2026, 3, 20), movimento(2026, 3, 12);
    struct Caso
    {
        bool entrega, fatura;
        QDate dataEntrega, esperada;
    } casos[] = {{false, false, entrega, pedido},
                 {true, false, entrega, entrega},
                 {true, false, QDate(), pedido},
                 {false, true, entrega, movimento},
                 {true, true, entrega, movimento}};
    for (const Caso &c : casos)
        EXPECT_EQ(FDataBaseReceber(pedido, c.dataEntrega, movimento, c.entrega, c.fatura), c.esperada)
            << c.entrega << c.fatura;
}

TEST(CustoFinanceiroParcelas, ConvenioEFinanciamento)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    // An agreement's receivable due the day it is issued costs exactly the fee.
    const CustoParcela convenio = FCustoFinanceiroParcelas(QLatin1Char('C'), D("200"), D("5"), 0, b);
    EXPECT_EQ(convenio.custo, D("10.00"));
    EXPECT_EQ(convenio.taxa, D("10.00"));
    // Kind "4": the discount of the net value only, the fee apart.
    const CustoParcela quatro =
        FCustoFinanceiroParcelas(QLatin1Char('F'), D("1000"), D("2"), 30, b, D("100"), 10, S("N"), S("4"));
    EXPECT_EQ(quatro.taxa, D("20.00"));
    EXPECT_EQ(quatro.custo, FCustoDesconto(D("980"), b, 30));
    // Kind "3": each instalment over its own days, the first at once with a down payment.
    const CustoParcela tres =
        FCustoFinanceiroParcelas(QLatin1Char('F'), D("300"), Decimal(), 30, b, D("100"), 3, S("S"), S("3"));
    EXPECT_EQ(tres.custo, FCustoDesconto(D("100"), b, 30) + FCustoDesconto(D("100"), b, 60));
    // A plan without instalments prices nothing (no division by zero).
    EXPECT_EQ(FCustoFinanceiroParcelas(QLatin1Char('F'), D("300"), D("2"), 30, b, D("100"), 0, S("N"), S("3"))
                  .custo,
              Decimal());
    EXPECT_EQ(FCustoFinanceiroParcelas(QLatin1Char('F'), D("300"), D("2"), 30, b, D("100"), 3, S("N"), S("9"))
                  .custo,
              Decimal());
}

FinanciamentoRentabilidade financiamentoQuatro()
{
    FinanciamentoRentabilidade f;
    f.valorFinanciado = D("1000");
    f.valorMensalidade = D("100");
    f.plano = PlanoRentabilidade{30, D("2"), 10, S("010"), S("N")};
    CondicaoRentabilidade c;
    c.tipoIntegracao = 4;
    f.condicao = c;
    return f;
}

TEST(CustoFinanceiro, FinanciamentoGravadoSemTaxaEncerramentoComTaxa)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    const Decimal desconto = FCustoDesconto(D("980"), b, 30);

    PagamentoPedidoRentabilidade gravado;
    gravado.dataPedido = kBase;
    gravado.txJurosCh = D("0.03");
    EncerramentoRentabilidade e;
    e.vlrFinanc = D("1000");
    gravado.encefat = e;
    gravado.financiamento = financiamentoQuatro();
    EXPECT_EQ(FCustoFinanceiroPedido(gravado).custo, desconto);

    PagamentoVendaRentabilidade venda;
    venda.dataBase = kBase;
    venda.txJurosCh = D("0.03");
    venda.financiamento = financiamentoQuatro();
    const CustoFinanceiro cf = FCustoFinanceiroValores(venda);
    EXPECT_EQ(cf.custo, desconto + D("20"));
    EXPECT_EQ(cf.valorFinanciado, D("1000"));
}

TEST(CustoFinanceiro, CarneCobraOsBoletosDoPlano)
{
    PagamentoVendaRentabilidade venda;
    venda.dataBase = kBase;
    venda.financiamento = financiamentoQuatro();
    venda.financiamento->carne = true;
    venda.financiamento->condicao->txEmissaoBoleto = D("1.50");
    EXPECT_EQ(FCustoFinanceiroValores(venda).emissaoDocumento, D("15.00"));
}

TEST(CustoFinanceiro, ChequesDoPedidoEDoEncerramento)
{
    PagamentoPedidoRentabilidade gravado;
    gravado.dataPedido = kBase;
    gravado.txJurosCh = D("0.03");
    gravado.cheques = {{D("1000"), kBase.addDays(30)}, {D("500"), kBase}};
    const CustoFinanceiro g = FCustoFinanceiroPedido(gravado);
    EXPECT_EQ(r2(g.custo), D("29.13"));

    PagamentoVendaRentabilidade venda;
    venda.dataBase = kBase;
    venda.txJurosCh = D("0.03");
    ChequeEncerramento a, substituido, vazio, depois;
    a.NumCheque = S("000001");
    a.VlrCheque = D("1000");
    a.Dt_Entrada = S("09/04/2026");
    substituido = a;
    substituido.Dt_Emissao = kChequeSubstituido;
    depois = a;
    venda.cheques = {a, substituido, vazio, depois};
    const CustoFinanceiro v = FCustoFinanceiroValores(venda);
    // The list ends at the first cheque without a number; a replaced one counts nowhere.
    EXPECT_EQ(v.totalCheques, D("1000"));
    EXPECT_EQ(r2(v.custo), D("29.13"));
}

TEST(CustoFinanceiro, ParcelasDoPedidoParamNaPrimeiraVazia)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    PagamentoPedidoRentabilidade p;
    p.dataPedido = kBase;
    p.txJurosCh = D("0.03");
    EncerramentoRentabilidade e;
    e.vlrReceber = D("300");
    p.encefat = e;
    p.parcelasPedido = {{D("100"), kBase.addDays(30)}, {Decimal(), QDate()}, {D("200"), kBase.addDays(90)}};
    EXPECT_EQ(FCustoFinanceiroPedido(p).custo, FCustoDesconto(D("100"), b, 30));

    PagamentoVendaRentabilidade v;
    v.dataBase = kBase;
    v.txJurosCh = D("0.03");
    v.totalReceber = D("300");
    v.parcelas = {{S("09/04/2026"), D("100")}, {S("  /  /    "), Decimal()}, {S("08/06/2026"), D("200")}};
    EXPECT_EQ(FCustoFinanceiroValores(v).custo, FCustoDesconto(D("100"), b, 30));
}

TEST(CustoFinanceiro, ReceberPeloPrazoComBoletos)
{
    const Decimal b = FTaxaDiaria(D("0.03"));
    PagamentoPedidoRentabilidade p;
    p.dataPedido = kBase;
    p.dataBaseReceber = kBase.addDays(5); // the delivery date
    p.txJurosCh = D("0.03");
    EncerramentoRentabilidade e;
    e.vlrReceber = D("100");
    p.encefat = e;
    p.codPrazo = S("002");
    CondicaoRentabilidade c = condicao({30, 60});
    c.tipoIntegracao = 3;
    c.tipoVenda = 1;
    c.txEmissaoBoleto = D("2");
    p.condicao = c;
    const CustoFinanceiro cf = FCustoFinanceiroPedido(p);
    EXPECT_EQ(cf.emissaoDocumento, D("4"));
    EXPECT_EQ(cf.custo, FCustoDesconto(D("50"), b, 35) + FCustoDesconto(D("50"), b, 65));
}

TEST(CustoFinanceiro, ConvenioPelaTaxaDeCadaUm)
{
    PagamentoPedidoRentabilidade p;
    p.dataPedido = kBase;
    EncerramentoRentabilidade e;
    e.vlrConvenio = D("400");
    p.encefat = e;
    p.titulosConvenio = {{S("0001"), kBase, kBase, D("200")}, {S("0002"), kBase, kBase, D("200")}};
    p.convenios = {{S("0001"), {D("5"), Decimal(), {}}}, {S("0002"), {D("2"), Decimal(), {}}}};
    const CustoFinanceiro cf = FCustoFinanceiroPedido(p);
    EXPECT_EQ(cf.custo, D("14"));
    EXPECT_EQ(cf.totalConvenios, D("400"));
}

TEST(CustoFinanceiro, SoDinheiroNaoCusta)
{
    PagamentoPedidoRentabilidade p;
    p.dataPedido = kBase;
    p.txJurosCh = D("0.03");
    EncerramentoRentabilidade e;
    e.vlrDinheiro = D("100");
    p.encefat = e;
    EXPECT_EQ(FCustoFinanceiroPedido(p).custo, Decimal());
    EXPECT_EQ(e.total(), D("100"));
}

TEST(ComissaoLinha, PorTipo)
{
    struct Caso
    {
        bool inclui;
        int tipo;
        const char *pedido, *vendedor, *produto, *comissao;
    } casos[] = {
        {false, 1, "3", "5", "7", "0"}, {true, 1, "3", "5", "0", "3"}, {true, 1, "3", "5", "7", "7"},
        {true, 1, "0", "5", "0", "5"},  {true, 1, "0", "0", "0", "0"}, {true, 2, "3", "5", "7", "3"},
        {true, 3, "3", "5", "7", "5"},  {true, 0, "3", "5", "7", "0"}, {true, 2, "-3", "5", "7", "0"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FComissaoLinha(c.inclui, c.tipo, D(c.pedido), D(c.vendedor), D(c.produto), D("100")),
                  D(c.comissao))
            << c.inclui << " " << c.tipo << " " << c.pedido << " " << c.produto;
}

TEST(EscolheCustoUnitario, PorTipoCusto)
{
    CustosProduto comMovimento{D("10"), D("11"), D("12"), D("13"), D("14")};
    CustosProduto semMovimento{D("10"), D("11"), std::nullopt, std::nullopt, D("14")};
    struct Caso
    {
        int tipo;
        const char *com, *sem;
    } casos[] = {{1, "10", "10"}, {2, "12", "10"}, {3, "13", "11"},
                 {4, "11", "11"}, {5, "14", "14"}, {0, "10", "10"}};
    for (const Caso &c : casos) {
        EXPECT_EQ(FEscolheCustoUnitario(c.tipo, comMovimento), D(c.com)) << c.tipo;
        EXPECT_EQ(FEscolheCustoUnitario(c.tipo, semMovimento), D(c.sem)) << c.tipo;
    }
}

} // namespace
