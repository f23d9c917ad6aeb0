#include "pdv/encerramento/GradeRentabilidade.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

TEST(GradeRentabilidade, CorContraODesejado)
{
    struct Caso
    {
        const char *rent, *desejado;
        CorRentabilidade cor;
    };
    const Caso casos[] = {
        {"0", "15", CorRentabilidade::Verde},        {"14.99", "15", CorRentabilidade::Amarelo},
        {"15.00", "15", CorRentabilidade::Verde},    {"40.00", "15", CorRentabilidade::Verde},
        {"-0.01", "15", CorRentabilidade::Vermelho}, {"-5.00", "0", CorRentabilidade::Vermelho},
        {"0.01", "0", CorRentabilidade::Verde},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rent);
        EXPECT_EQ(FCorRentabilidade(D(c.rent), D(c.desejado)), c.cor);
        // The row's colour comes from its text as shown.
        EXPECT_EQ(FCorRentabilidadeTexto(FFormataRentabilidade(D(c.rent)), D(c.desejado)), c.cor);
    }
    EXPECT_EQ(FCorRentabilidadeTexto(S("1.200,50"), D("1500")), CorRentabilidade::Amarelo);
    EXPECT_EQ(FCorRentabilidadeTexto(S("-1.200,50"), D("15")), CorRentabilidade::Vermelho);
}

LinhaRentabilidade produto()
{
    LinhaRentabilidade l;
    l.codProd = QStringLiteral("000123");
    l.descricao = QStringLiteral("PARAFUSO");
    FigurasRentabilidade &f = l.figuras;
    f.CustoUnitario = D("2.50");
    f.Quantidade = D("4");
    f.CustoOperUnitario = D("0.25");
    f.ValorLiquido = D("1234.5");
    f.CustoAquisicao = D("11.00");
    f.EmissaoDocumento = D("1.10");
    f.RentabilidadeOperacional = D("-3.456");
    return l;
}

TEST(GradeRentabilidade, LinhaDoProdutoEDoFrete)
{
    const QStringList p = FLinhaGradeRentabilidade(produto());
    ASSERT_EQ(p.size(), kColunasGradeRentabilidade);
    EXPECT_EQ(p[0], S("000123 - PARAFUSO"));
    EXPECT_EQ(p[1], S("1.234,50"));
    EXPECT_EQ(p[2], S("10,00"));
    EXPECT_EQ(p[3], S("1,00"));
    EXPECT_EQ(p[kColunaEmissaoDocumento], S("1,10"));
    EXPECT_EQ(p[kColunaRentOperacional], S("-3,46"));

    // Freight 15.00: the freight in the net value and the purchase cost, no operational cost.
    LinhaRentabilidade frete;
    frete.frete = true;
    frete.figuras.CustoUnitario = D("15.00");
    frete.figuras.Quantidade = D("1");
    frete.figuras.ValorLiquido = D("15.00");
    frete.figuras.CustoOperUnitario = D("0.30");
    const QStringList f = FLinhaGradeRentabilidade(frete);
    EXPECT_EQ(f[0], S("Frete"));
    EXPECT_EQ(f[1], S("15,00"));
    EXPECT_EQ(f[2], S("15,00"));
    EXPECT_EQ(f[3], S("0,00"));
}

TEST(GradeRentabilidade, Totais)
{
    FigurasRentabilidade t;
    t.TotalValorLiquido = D("200.00");
    t.TotalCustoFinal = D("150.00");
    t.TotalCustoAquisicao = D("100.00");
    t.TotalMargemBruta = D("100.00");
    t.TotalMargemOperacional = D("50.00");
    t.RentabilidadeBrutaPedido = D("50.00");
    t.RentabilidadeOperacionalPedido = D("25.00");
    const TotaisGradeRentabilidade r = FTotaisGradeRentabilidade(t);
    EXPECT_EQ(r.edTotVenda, S("200,00"));
    EXPECT_EQ(r.edTotCusto, S("150,00"));
    EXPECT_EQ(r.edMargemBrt, S("100,00"));
    EXPECT_EQ(r.edMargemOp, S("50,00"));
    EXPECT_EQ(r.edPercentBruto, S("50,00"));
    EXPECT_EQ(r.edPercentOp, S("25,00"));
    EXPECT_EQ(r.edCustoAquisicao, S("50,00"));
    EXPECT_EQ(r.edCustoVenda, S("25,00"));
    EXPECT_EQ(r.rentOperacional, D("25.00"));

    // A sale worth 0 shows 0 shares instead of dividing by it.
    const TotaisGradeRentabilidade z = FTotaisGradeRentabilidade(FigurasRentabilidade{});
    EXPECT_EQ(z.edCustoAquisicao, S("0,00"));
    EXPECT_EQ(z.edCustoVenda, S("0,00"));
}

TEST(GradeRentabilidade, MontaLinhasETotais)
{
    ResultadoRentabilidade r;
    r.linhas.push_back(produto());
    r.totais.TotalValorLiquido = D("10");
    const GradeRentabilidade g = FMontaGradeRentabilidade(r, D("15"));
    ASSERT_EQ(g.linhas.size(), 1u);
    EXPECT_EQ(g.linhas[0][0], S("000123 - PARAFUSO"));
    EXPECT_EQ(g.totais.edTotVenda, S("10,00"));
    EXPECT_EQ(g.percRentDesejado, D("15"));
    EXPECT_EQ(FTitulosGradeRentabilidade()[kColunaRentOperacional], S("Rtb. Oper.(%)"));
}

} // namespace

namespace {

TEST(GradeRentabilidade, BotaoNumeroEVenda)
{
    EXPECT_EQ(FBotaoRentabilidade(S("btRent")), BotaoRentabilidade::Pedido);
    EXPECT_EQ(FBotaoRentabilidade(S("btRentEncPdv")), BotaoRentabilidade::Encerramento);
    EXPECT_EQ(FBotaoRentabilidade(S("BtGravar")), BotaoRentabilidade::Outro);
    EXPECT_EQ(FCodPedidoRentabilidade(S("0000001234")), S("00001234"));

    PedidoBalcao p;
    p.cabecalho.codVendedor = S("0001");
    p.cabecalho.codPrazo = S("003");
    p.cabecalho.comissao = D("3");
    p.cabecalho.frete = D("15.00");
    p.cabecalho.dataPedido = QDate(2026, 3, 10);
    ItemPedido i;
    i.codProd = S("000010");
    i.quantidade = D("2");
    i.precoUnit = D("9.90");
    p.itens = {i, ItemPedido{}};
    const VendaRentabilidade v = FVendaRentabilidade(p, QDate(2026, 3, 12));
    ASSERT_EQ(v.linhas.size(), 1u);
    EXPECT_EQ(v.linhas[0].codProd, S("000010"));
    EXPECT_EQ(v.linhas[0].precoUnitario, D("9.90"));
    EXPECT_EQ(v.frete, D("15.00"));
    EXPECT_EQ(v.comissao, D("3"));
    EXPECT_EQ(v.dataReceber, QDate(2026, 3, 12));
    EXPECT_EQ(v.dataPedido, QDate(2026, 3, 10));
}

} // namespace
