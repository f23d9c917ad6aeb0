#include "pdv/encerramento/FinanciamentoEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

PlanoFinanciamento plano(int numParc, bool entrada, const char *taxaRetencao = "5", const char *limite = "30")
{
    PlanoFinanciamento p;
    p.codPlano = S("0001");
    p.numParc = numParc;
    p.entrada = entrada;
    p.taxaRetencao = D(taxaRetencao);
    p.retencaoLimite = D(limite);
    return p;
}

// The monthly value and the retention, with and without RetencaoLimiteAlemMaximo.
TEST(FinanciamentoEncerramento, CalculoDaMensalidade)
{
    struct Caso
    {
        const char *nome;
        PlanoFinanciamento plano;
        const char *coeficiente, *seguro;
        bool limite;
        const char *total, *retencao, *mensalidade, *totalParc;
        int entradaF, numParc;
    };
    const Caso casos[] = {
        // The plan's example: the insurance enters the total and the monthly value.
        {"taxa_do_plano", plano(10, true), "0.12", "0", false, "1030", "50", "123.60", "1236.00", 1, 9},
        {"com_seguro", plano(10, false), "0.12", "100", false, "1130", "50", "135.60", "1356.00", 0, 10},
        // 100 × (1 - 1 / 1.2) = 16.67 %: within the limit, the monthly value leaves the insurance out.
        {"pelo_coeficiente", plano(10, true), "0.12", "100", true, "1130", "171.66", "103.00", "1030.00", 1,
         9},
        // 100 × (1 - 1 / 1.5) = 33.3 % is above the 30 % limit: the plan's 5 %.
        {"acima_do_limite", plano(10, true), "0.15", "0", true, "1030", "51.50", "146.78", "1467.80", 1, 9},
        // No coefficient: the plan's rate, whatever its sign.
        {"sem_coeficiente", plano(10, true, "-5"), "0", "0", true, "1030", "51.50", "0.00", "0.00", 1, 9},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const CalculoFinanciamento r = FCalculaFinanciamento(c.plano, D(c.coeficiente), D("1000"), D("20"),
                                                             D("10"), D(c.seguro), c.limite);
        EXPECT_EQ(r.totalFinanc, D(c.total));
        EXPECT_EQ(r.retencao, D(c.retencao));
        EXPECT_EQ(r.mensalidade, D(c.mensalidade));
        EXPECT_EQ(r.totalParc, D(c.totalParc));
        EXPECT_EQ(r.entradaF, c.entradaF);
        EXPECT_EQ(r.numParc, c.numParc);
        EXPECT_EQ(r.numPrestacoes, c.plano.numParc);
    }
}

TEST(FinanciamentoEncerramento, ValorPresente)
{
    EXPECT_EQ(FValorPresente(D("2"), 9, D("123.60")), D("1008.85"));
    EXPECT_EQ(FValorPresente(D("0"), 9, D("123.60")), D("1112.40"));
    EXPECT_EQ(FValorPresente(D("2"), 0, D("123.60")), Decimal());
}

// The 34 columns and radio items, from 15 days early to 150 days late.
TEST(FinanciamentoEncerramento, Coeficientes)
{
    EXPECT_EQ(kCoeficientesGrupoX + kCoeficientesGrupoY + kCoeficientesGrupoZ, kCoeficientes);
    EXPECT_EQ(FColunaCoeficiente(0), S("COEFICIENTEMENOS15"));
    EXPECT_EQ(FColunaCoeficiente(2), S("COEFICIENTEMENOS5"));
    EXPECT_EQ(FColunaCoeficiente(kCoeficienteEmDia), S("COEFICIENTE00"));
    EXPECT_EQ(FColunaCoeficiente(11), S("COEFICIENTEMAIS40"));
    EXPECT_EQ(FColunaCoeficiente(33), S("COEFICIENTEMAIS150"));
    EXPECT_EQ(FItemCoeficiente(0), S("(-15 Dias):"));
    EXPECT_EQ(FItemCoeficiente(kCoeficienteEmDia), S("( 00 Dias):"));
    EXPECT_EQ(FItemCoeficiente(12), S("(+45 Dias):"));
    // Each page's group: its first and last items.
    struct Pagina
    {
        int primeiro, ultimo;
        const char *de, *ate;
    };
    const Pagina paginas[kPaginasCoeficientes] = {{0, 11, "(-15 Dias):", "(+40 Dias):"},
                                                  {12, 23, "(+45 Dias):", "(+100 Dias):"},
                                                  {24, 33, "(+105 Dias):", "(+150 Dias):"}};
    for (int p = 0; p < kPaginasCoeficientes; ++p) {
        SCOPED_TRACE(p);
        const Pagina &g = paginas[p];
        EXPECT_EQ(FPrimeiroCoeficiente(p), g.primeiro);
        EXPECT_EQ(FItemCoeficiente(g.primeiro), S(g.de));
        EXPECT_EQ(FItemCoeficiente(g.ultimo), S(g.ate));
        EXPECT_EQ(FPaginaCoeficiente(g.primeiro), p);
        EXPECT_EQ(FPaginaCoeficiente(g.ultimo), p);
    }
    for (int i = 0; i < kCoeficientes; ++i)
        EXPECT_EQ(FIndiceCoeficiente(FColunaCoeficiente(i)), i);
    EXPECT_EQ(FIndiceCoeficiente(S("COEFICIENTEMAIS155")), -1);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(FFormaPgtoDaDescricao(FDescFormaPgto(f)), f);
    EXPECT_EQ(FCodFormaPgto(2), S("03"));
}

// The net value of the closing record: the down payment alone, or the payments after it at the rate
// charged less the fees and the retention, plus the spread over all the payments.
TEST(FinanciamentoEncerramento, ValorLiquido)
{
    PlanoFinanciamento p = plano(10, true);
    p.taxaAM = D("2");
    p.taxaCobrada = D("2");
    DadosFinanciamento f;
    f.Entrada = true;
    f.VlrFinanciar = D("1000");
    f.Tac = D("20");
    f.TacLoja = D("10");
    f.Retencao = D("50");
    f.Mensalidade = D("123.60");
    EXPECT_EQ(FValorFinanciamentoLiquido(f, p, 10, D("123.60"), true, true), D("123.60"));
    EXPECT_EQ(FValorFinanciamentoLiquido(f, p, 10, D("123.60"), true, false), D("928.85"));
    p.taxaAM = D("1");
    // PV(1 %, 10, 123.60) = 1170.65.
    EXPECT_EQ(FValorFinanciamentoLiquido(f, p, 10, D("123.60"), false, false), D("928.85"));
    EXPECT_EQ(FValorFinanciamentoLiquido(f, p, 10, D("123.60"), true, false), D("1069.50"));
}

} // namespace
