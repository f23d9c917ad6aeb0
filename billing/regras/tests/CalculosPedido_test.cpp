#include "billing/regras/CalculosPedido.h"
#include "shell/estoque/MvGeral.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(CalculosPedido, NaturezaDaOperacaoPeloEstadoDoCliente)
{
    struct Caso
    {
        const char *tipo, *nop, *estado;
        bool passa;
    };
    const Caso casos[] = {
        {"2", "5102/5405", "SP", true}, {"2", "6102/6405", "SP", false}, {"2", "5102/5405", "MG", false},
        {"2", "6102/6405", "MG", true}, {"2", "7101/    ", "MG", true},  {"A", "1102/    ", "SP", true},
        {"A", "2102/    ", "MG", true}, {"A", "2102/    ", "SP", false}, {"1", "9999/    ", "MG", true},
        {"A", "8888/    ", "SP", true}, {"2", "", "MG", true},
    };
    for (const Caso &c : casos) {
        NaturezaCliente n{S(c.tipo),     S(c.nop), S(c.estado),
                          S("SP"),       false,    {},
                          S("00000007"), false,    S("A importação do PDV 00000123 não será efetuada.")};
        const shell::Recusa avisa = FValidaNaturezaCliente(n);
        EXPECT_TRUE(avisa.aceita()) << c.tipo << c.nop << c.estado;
        EXPECT_EQ(avisa.avisos.empty(), c.passa) << c.tipo << c.nop << c.estado;
        n.avisarNopErro = true;
        const shell::Recusa bloqueia = FValidaNaturezaCliente(n);
        EXPECT_EQ(bloqueia.aceita(), c.passa) << c.tipo << c.nop << c.estado;
        if (!c.passa) {
            EXPECT_EQ(bloqueia.texto,
                      kMsgNaturezaErrada + S("A importação do PDV 00000123 não será efetuada."));
            EXPECT_EQ(bloqueia.campo, S("CodCliente"));
        }
    }
    // The walk-in client passes whatever the nature when its invoices are asked for.
    NaturezaCliente avulso{S("2"),        S("6102/    "), S("SP"), S("SP"), true,
                           S("00000001"), S("00000001"),  true,    {}};
    EXPECT_TRUE(FValidaNaturezaCliente(avulso).aceita());
    avulso.clienteAvulsoGeraNf = false;
    EXPECT_FALSE(FValidaNaturezaCliente(avulso).aceita());
}

TEST(CalculosPedido, TotalPorCfop)
{
    const std::vector<ItemTotal> itens{{D("2"), D("1"), D("10.005"), D("0.005")},
                                       {D("1"), D("0"), D("5"), D("0")}};
    TotalPorCfop t;
    t.decimaisParametro = 2;
    t.tipoFrete = S("1");
    t.valor1 = D("3");
    t.valor4 = D("100");
    EXPECT_EQ(FTotalPedidoPorCFOP(itens, t), D("38")); // 3 x 10 + 5, freight, no insurance
    t.tipoFrete = S("2");
    EXPECT_EQ(FTotalPedidoPorCFOP(itens, t), D("138"));
    t.tipoFrete = S("1");
    t.aplicaDesconto = true;
    t.descontoPerc = D("10");
    t.descontoValor = D("1.5");
    EXPECT_EQ(FTotalPedidoPorCFOP(itens, t), D("33")); // 35 - 10 % - 1.50 + 3
}

// The percentage's value is rounded and then taken off, as the order's total and each invoice do:
// 0.15 at 50 % is 0.07 at two decimals, not the 0.08 of rounding what is left.
TEST(CalculosPedido, TotalPorCfopDescontoComoONotaFiscal)
{
    const struct
    {
        const char *preco, *perc, *total;
        int decimais;
    } casos[] = {{"0.15", "50", "0.07", 2},
                 {"0.15", "50", "0.075", 3},
                 {"33.33", "50", "16.66", 2},
                 {"10.05", "0", "10.05", 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.preco) + " " + c.perc + " " + std::to_string(c.decimais));
        TotalPorCfop t;
        t.decimais = c.decimais;
        t.tipoFrete = S("1");
        t.aplicaDesconto = true;
        t.descontoPerc = D(c.perc);
        EXPECT_EQ(FTotalPedidoPorCFOP({{D("1"), D("0"), D(c.preco), D("0")}}, t), D(c.total));
        shell::TotalPedidoArgs a;
        a.aplicaDesconto = true;
        a.descontoPerc = D(c.perc);
        a.tipoFrete = S("1");
        EXPECT_EQ(FTotalPedidoPorCFOP({{D("1"), D("0"), D(c.preco), D("0")}}, t),
                  shell::FTotalPedido({{D("1"), D(c.preco), D("0")}}, a, c.decimais))
            << "the order's total";
    }
}

TEST(CalculosPedido, ConsignacaoLotesECaixa)
{
    const std::vector<MovimentoConsignacao> mov{
        {S("01"), D("10")}, {S("05"), D("2")}, {S("02"), D("3")}, {S("51"), D("1")}};
    EXPECT_EQ(FSaldoConsignacao(mov, std::nullopt), D("8"));
    EXPECT_EQ(FSaldoConsignacao(mov, D("5")), D("5"));
    EXPECT_EQ(FSaldoConsignacao(mov, D("9")), D("8"));

    EXPECT_TRUE(FLotesSuficientes(D("10.004"), D("10")));
    EXPECT_FALSE(FLotesSuficientes(D("10.005"), D("10")));
    EXPECT_TRUE(FLotesSuficientes(D("9"), D("10")));

    const PeriodoCaixa p{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    EXPECT_TRUE(FDataNoPeriodoCaixa(p, QDate(2026, 3, 1)));
    EXPECT_TRUE(FDataNoPeriodoCaixa(p, QDate(2026, 3, 31)));
    EXPECT_FALSE(FDataNoPeriodoCaixa(p, QDate(2026, 4, 1)));
    EXPECT_FALSE(FDataNoPeriodoCaixa(std::nullopt, QDate(2026, 3, 10)));
}
