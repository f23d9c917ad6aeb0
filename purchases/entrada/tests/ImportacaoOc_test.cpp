#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/ImportacaoOc.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::LinhaTotalOc;

// Two lines of 100 each (IPI 10 % on the first; ICMS 18 % and 12 %), discount 20, charges 10, ST 5: each
// line takes half of discount and charges, and its ICMS base is 100 + 5 − 10 = 95 (the discount once).
TEST(TotaisOc, DuasLinhasComIpiEncargosEDesconto)
{
    const std::vector<LinhaTotalOc> linhas{{D("10"), D("10"), D("10"), D("18")},
                                           {D("5"), D("20"), D("0"), D("12")}};
    const compras::TotaisOc t =
        compras::PCalculaTotaisOC(linhas, D("20"), D("10"), D("5"), compras::FValorItensOc(linhas));
    EXPECT_EQ(t.totalIpi, D("10"));
    EXPECT_EQ(t.baseIcmNota, D("190"));
    EXPECT_EQ(t.totalIcm, D("28.5"));
    EXPECT_EQ(t.totalNf, D("205"));
}

// A line without ICMS adds nothing to the base or the ICMS, its IPI and value still count; an order worth
// nothing (zero prices) shares nothing instead of dividing by zero.
TEST(TotaisOc, SemIcmsEValorZero)
{
    const std::vector<LinhaTotalOc> semIcms{{D("2"), D("50"), D("5"), D("0")}};
    compras::TotaisOc t = compras::PCalculaTotaisOC(semIcms, D("0"), D("0"), D("0"), D("100"));
    EXPECT_EQ(t.baseIcmNota, D("0"));
    EXPECT_EQ(t.totalIcm, D("0"));
    EXPECT_EQ(t.totalNf, D("105"));

    const std::vector<LinhaTotalOc> zero{{D("3"), D("0"), D("0"), D("18")}};
    t = compras::PCalculaTotaisOC(zero, D("1"), D("2"), D("0"), compras::FValorItensOc(zero));
    EXPECT_EQ(t.baseIcmNota, D("0"));
    EXPECT_EQ(t.totalNf, D("1"));
}

// The difference payables: 60/40 of an invoice of 100 with an order of 150 owe 30 and 20; the cents lost to
// rounding land on the last instalment; a zero base changes only the document type.
TEST(ParcelasPelaOc, RateioProporcionalComRestoNaUltima)
{
    compras::ParcelasPagar p{};
    p[0] = {QStringLiteral("10/04/2026"), D("60"), QStringLiteral("NF"), {}};
    p[1] = {QStringLiteral("10/05/2026"), D("40"), QStringLiteral("NF"), {}};
    compras::PRateiaParcelas(p, QStringLiteral("DPX"), D("50"), D("100"));
    EXPECT_EQ(p[0].valor, D("30"));
    EXPECT_EQ(p[1].valor, D("20"));
    EXPECT_EQ(p[0].tipoDocumento, QStringLiteral("DP"));
    EXPECT_EQ(p[2].valor, D("0"));

    compras::ParcelasPagar tres{};
    for (int i = 0; i < 3; ++i)
        tres[std::size_t(i)].valor = D("1");
    compras::PRateiaParcelas(tres, QStringLiteral("DP"), D("1"), D("3"));
    EXPECT_EQ(tres[0].valor + tres[1].valor + tres[2].valor, D("1"));
    EXPECT_EQ(tres[2].valor, D("0.34"));

    compras::ParcelasPagar semBase{};
    semBase[0].valor = D("7");
    compras::PRateiaParcelas(semBase, QStringLiteral("DP"), D("1"), D("0"));
    EXPECT_EQ(semBase[0].valor, D("7"));
}

TEST(ParcelasPelaOc, OrdemMaiorQueANota)
{
    struct Caso
    {
        const char *ordem, *nota;
        bool maior;
    } casos[] = {{"150", "100", true},  {"100.004", "100", false}, {"100.005", "100", true},
                 {"100", "100", false}, {"90", "100", false},      {"0", "-5", false}};
    for (const Caso &c : casos)
        EXPECT_EQ(compras::FOCMaiorQueNF(D(c.ordem), D(c.nota)), c.maior) << c.ordem;
}

// A tolerance of 10 % on a balance of 100 is the range 90 to 110, said in the local notation.
TEST(SaldoOc, FaixaDaToleranciaEMensagens)
{
    const compras::FaixaSaldoOc f = compras::FFaixaSaldoOc(D("100"), D("10"), 3);
    EXPECT_EQ(f.inferior, D("90"));
    EXPECT_EQ(f.superior, D("110"));
    EXPECT_EQ(
        compras::FMsgQuantidadeForaDaFaixa(D("100"), f),
        QStringLiteral("Quantidade informada inválida.\rO saldo disponível para importação está entre 90 e "
                       "110."));
    // 5 ± 1 % rounded to whole units is 5 both ways: the message names the balance.
    const compras::FaixaSaldoOc igual = compras::FFaixaSaldoOc(D("5"), D("1"), 0);
    EXPECT_EQ(compras::FMsgQuantidadeForaDaFaixa(D("5"), igual),
              QStringLiteral("Quantidade informada inválida.\rO saldo disponível é : 5."));
    EXPECT_EQ(compras::FNumeroCurto(D("1.500")), QStringLiteral("1,5"));
    EXPECT_EQ(compras::FNumeroCurto(D("1234.50")), QStringLiteral("1.234,5"));
}
