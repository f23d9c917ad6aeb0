#include "billing/faturamento/RetencoesNota.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

ItemFatura item(const char *tipoProd, const char *total, const char *aliqIss = "0")
{
    ItemFatura i;
    i.tipoProd = S(tipoProd);
    i.totalRateado = D(total);
    i.aliqIss = D(aliqIss);
    i.pisCofins = DetalhePisCofins{D("0.65"), D("3"), S("01"), S("0"), S("01"), S("0")};
    return i;
}

ParametrosFatura parametros()
{
    ParametrosFatura p;
    p.percPis = D("0.65");
    p.percCofins = D("3");
    p.percCsll = D("1");
    p.aliqIrrf = D("1.5");
    return p;
}

ClienteFatura cliente(const char *retem, const char *optante, const char *pessoa)
{
    ClienteFatura c;
    c.retemPisCofins = S(retem);
    c.optanteSimples = S(optante);
    c.pessoaFJ = S(pessoa);
    return c;
}

} // namespace

TEST(RetencoesNota, PisCofinsDoProduto)
{
    struct Caso
    {
        const char *nome;
        std::optional<DetalhePisCofins> detalhe;
        const char *regime;
        TDadosPisCofins esperado;
    };
    const Caso casos[] = {
        {"Simples Nacional",
         DetalhePisCofins{D("2"), D("5"), S("01"), S(""), S("01"), S("")},
         "1",
         {D("0"), S("99"), false, D("0"), S("99"), false}},
        {"01 without a rate",
         DetalhePisCofins{D("0"), D("0"), S("01"), S(""), S("01"), S("")},
         "3",
         {D("0.65"), S("01"), false, D("3"), S("01"), false}},
        {"01 with its own",
         DetalhePisCofins{D("1.2"), D("5"), S("01"), S(""), S("01"), S("")},
         "3",
         {D("1.2"), S("01"), false, D("5"), S("01"), false}},
        {"ST",
         DetalhePisCofins{D("1.2"), D("5"), S("01"), S("1"), S("02"), S("1")},
         "3",
         {D("0"), S("99"), true, D("0"), S("99"), true}},
        {"02 keeps its rate, 0 too",
         DetalhePisCofins{D("0"), D("7"), S("02"), S(""), S("02"), S("")},
         "3",
         {D("0"), S("02"), false, D("7"), S("02"), false}},
        {"other code",
         DetalhePisCofins{D("1"), D("1"), S("06"), S(""), S("49"), S("")},
         "3",
         {D("0"), S("06"), false, D("0"), S("49"), false}},
        {"no detail, default rates", std::nullopt, "3", {D("0.65"), S("01"), false, D("3"), S("01"), false}},
    };
    for (const Caso &c : casos) {
        ParametrosFatura p = parametros();
        p.codRegTribut = S(c.regime);
        EXPECT_EQ(PDadosPisCofins(c.detalhe, p), c.esperado) << c.nome;
    }
    ParametrosFatura semPadrao = parametros();
    semPadrao.percPis = D("0");
    EXPECT_EQ(PDadosPisCofins(DetalhePisCofins{}, semPadrao).CstPis, S("99")) << "empty CST, no default rate";
}

TEST(RetencoesNota, QuemRetem)
{
    struct Caso
    {
        const char *nome, *tpOperacao, *retem, *optante, *segmento;
        bool segmentoRetem, servico, retemEsperado;
    };
    const Caso casos[] = {
        {"service", "1", "S", "N", "", false, true, true},
        {"sale", "2", "S", "N", "", false, true, false},
        {"client does not retain", "4", "N", "N", "", false, true, false},
        {"Simples client", "1", "S", "S", "", false, true, false},
        {"goods, segment retains", "3", "S", "", "001", true, false, true},
        {"goods, segment does not", "3", "S", "", "001", false, false, false},
        {"goods, long segment code", "3", "S", "", "0001", true, false, false},
    };
    for (const Caso &c : casos) {
        ClienteFatura cl = cliente(c.retem, c.optante, "J");
        cl.codSegmento = S(c.segmento);
        cl.segmentoRetemPisCofins = c.segmentoRetem;
        EXPECT_EQ(FRetemPisCofins(c.servico, S(c.tpOperacao), cl), c.retemEsperado) << c.nome;
    }
}

TEST(RetencoesNota, RetencoesDaNota)
{
    const std::vector<ItemFatura> itens{item("S", "1000", "2"), item("S", "500", "5"), item("S", "300", "2"),
                                        item("P", "200")};
    Retencoes r = PCalculaRetencoes(itens, S("1"), parametros(), cliente("S", "N", "J"), true);
    // PIS 0.65 % + COFINS 3 % + CSLL 1 % of the 1800 of services.
    EXPECT_EQ(r.ValorRetencoes, D("83.7"));
    EXPECT_EQ(r.BaseIss, D("1800"));
    EXPECT_EQ(r.ValorIss, D("51"));
    EXPECT_EQ(r.AliquotasIss, S("2/5/"));
    EXPECT_EQ(r.AliquotaIrrf, D("1.5"));
    EXPECT_EQ(r.ValorIrrf, D("27"));

    EXPECT_TRUE(
        PCalculaRetencoes(itens, S("1"), parametros(), cliente("S", "S", "J"), true).ValorRetencoes.zero())
        << "Simples client";
    EXPECT_TRUE(PCalculaRetencoes(itens, S("1"), parametros(), cliente("S", "", "J"), true).ValorIrrf.zero())
        << "only \"N\" computes IRRF";
    EXPECT_TRUE(
        PCalculaRetencoes(itens, S("1"), parametros(), cliente("S", "N", "F"), true).ValorIrrf.zero());
    EXPECT_EQ(PCalculaRetencoes(itens, S("1"), parametros(), cliente("S", "N", "J"), false), Retencoes{})
        << "an unprinted invoice retains nothing";

    ParametrosFatura minimos = parametros();
    minimos.vlrMinPisCofins = D("83.71");
    minimos.vlrMinimoIrrf = D("27.01");
    r = PCalculaRetencoes(itens, S("1"), minimos, cliente("S", "N", "J"), true);
    EXPECT_TRUE(r.ValorRetencoes.zero());
    EXPECT_TRUE(r.ValorIrrf.zero());
    minimos.vlrMinPisCofins = D("83.7");
    EXPECT_EQ(PCalculaRetencoes(itens, S("1"), minimos, cliente("S", "N", "J"), true).ValorRetencoes,
              D("83.7"));
}

TEST(RetencoesNota, AliquotasIssInteiras)
{
    struct Caso
    {
        std::vector<const char *> aliquotas;
        const char *texto;
    };
    // Whole rates, however long, and 5 is not taken for the "5" of "2,5".
    const Caso casos[] = {
        {{"2.5", "3.75"}, "2,5/3,75/"},
        {{"2.5", "5"}, "2,5/5/"},
        {{"2", "2.00", "3.125", "4.5"}, "2/3,125/4,5/"},
        {{"0"}, ""},
    };
    for (const Caso &c : casos) {
        std::vector<ItemFatura> itens;
        for (const char *a : c.aliquotas)
            itens.push_back(item("S", "100", a));
        EXPECT_EQ(PCalculaRetencoes(itens, S("2"), parametros(), cliente("N", "", "J"), true).AliquotasIss,
                  S(c.texto));
    }
}
