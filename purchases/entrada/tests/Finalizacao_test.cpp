#include "purchases/entrada/Impostos.h"
#include "purchases/entrada/IntegracaoContabil.h"
#include "purchases/entrada/LivrosFiscais.h"
#include "purchases/entrada/PrecosVendaEntrada.h"
#include "purchases/entrada/TotaisEntrada.h"

#include "tests/support/Valores.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace compras;

namespace {

ItemTotais item(const char *codProd, const char *quantidade, const char *preco, const char *aliqIpi = "0",
                const char *aliqIcm = "18")
{
    ItemTotais i;
    i.codProd = S(codProd);
    i.tipoFisc = S("2");
    i.substrib = S("N");
    i.quantidade = D(quantidade);
    i.precoNf = D(preco);
    i.aliqIpi = D(aliqIpi);
    i.aliqIcm = D(aliqIcm);
    i.baseIcm = D("100");
    return i;
}

} // namespace

TEST(TotaisEntradaTest, SemItensOTotalEEncargosMaisFreteMenosDesconto)
{
    ParametrosTotais p;
    p.nota.totalNf = D("100");
    p.nota.encNaoTribut = D("5");
    p.nota.freteNf = D("20");
    p.nota.encargos = D("7.5");
    p.nota.descVlrNf = D("2.25");
    const TotaisEntrada t = FTotaisEntrada(p, {});
    EXPECT_EQ(t.totalItensCalculado, D("30.25"));
    EXPECT_EQ(t.difItens, D("69.75"));
    EXPECT_EQ(t.totalIcmCalculado, D("0"));
}

TEST(TotaisEntradaTest, GradesDeUmProdutoSaoUmGrupoComAsTaxasDaUltimaLinha)
{
    ParametrosTotais p;
    p.nota.totalNf = D("66");
    p.nota.totalIpi = D("6");
    // Three grades of 000200 (the last at IPI 10 %, ICMS 12 %) and one 000100.
    std::vector<ItemTotais> itens{item("000200", "1", "10", "5", "7"), item("000200", "2", "10", "5", "7"),
                                  item("000200", "2", "10", "10", "12"), item("000100", "1", "10")};
    const TotaisEntrada t = FTotaisEntrada(p, itens);
    // 5 x 10 + 5 IPI, plus 10 of the other product.
    EXPECT_EQ(t.totalItensCalculado, D("65"));
    EXPECT_EQ(t.totalIpiCalculado, D("5"));
    EXPECT_EQ(t.totalIcmCalculado, D("7.8")); // 50 x 12 % + 10 x 18 %
    EXPECT_EQ(t.difItens, D("1"));
    EXPECT_EQ(t.difIpi, D("1"));
}

TEST(TotaisEntradaTest, DiferencaIgualATolerancaPassa)
{
    const Decimal tol = D("0.05");
    EXPECT_FALSE(FValidaTotais(tol, S("3"), {D("0.05"), D("-0.05"), D("0"), D("0")}).recusa);
    EXPECT_TRUE(FValidaTotais(tol, S("3"), {D("0.06"), D("0"), D("0"), D("0")}).recusa);
}

TEST(TotaisEntradaTest, ValorBaseItem)
{
    // 10 x (20 - 2) x 0.9 = 162; IPI 10 % on the undiscounted 20 x 0.9 unless the discount counts.
    EXPECT_EQ(FValorBaseItem(S("S"), S("N"), D("10"), D("20"), D("2"), {}, D("10"), D("10")), D("162"));
    EXPECT_EQ(FValorBaseItem(S("C"), S("N"), D("10"), D("20"), D("2"), {}, D("10"), D("10")), D("180"));
    EXPECT_EQ(FValorBaseItem(S("C"), S("S"), D("10"), D("20"), D("2"), {}, D("10"), D("10")), D("178.2"));
}

TEST(LivrosFiscaisTest, PropostaEConferencia)
{
    CabecalhoLivros c;
    c.totalNf = D("110");
    c.baseIcmNota = D("110");
    c.totalIpi = D("10");
    c.geraLivros = S("1");
    c.geraLivroIpi = S("1");
    const std::vector<ItemLivro> itens{{D("10"), D("10"), D("0"), D("10")}};
    LivrosEntrada l = PCarregaLivrosFiscais(c, itens);
    // A base equal to the total balances with every proposed amount.
    EXPECT_EQ(l.baseIcm, D("110"));
    EXPECT_EQ(l.outrasIcm, D("0"));
    EXPECT_EQ(l.baseIpi, D("100"));
    EXPECT_EQ(l.outrasIpi, D("0"));
    EXPECT_FALSE(FConfereLivrosFiscais(l));

    struct Caso
    {
        const char *base;
        bool recusa;
    } casos[] = {{"110.01", true}, {"109.996", false}, {"110.004", false}, {"109.99", true}};
    for (const Caso &k : casos) {
        LivrosEntrada x = l;
        x.baseIcm = D(k.base);
        const shell::Recusa r = FConfereLivrosFiscais(x);
        EXPECT_EQ(bool(r), k.recusa) << k.base;
        if (k.recusa) {
            EXPECT_EQ(r.texto, kMsgLivroIcmsIncoerente);
        }
    }
    // The IPI book is checked too.
    LivrosEntrada ipi = l;
    ipi.ipi = D("9");
    EXPECT_EQ(FConfereLivrosFiscais(ipi).texto, kMsgLivroIpiIncoerente);
    EXPECT_EQ(FConfereLivrosFiscais(ipi).campo, S("ValorContabilIPI"));
    // No IPI book kept: its fields are not checked.
    ipi.livroIpi = false;
    EXPECT_FALSE(FConfereLivrosFiscais(ipi));
    // "0" books the part outside the base as exempt.
    c.baseIcmNota = D("100");
    c.geraLivros = S("0");
    c.geraLivroIpi = S("0");
    l = PCarregaLivrosFiscais(c, itens);
    EXPECT_EQ(l.isentoIcm, D("10"));
    EXPECT_EQ(l.isentoIpi, D("0"));
    EXPECT_FALSE(FConfereLivrosFiscais(l));
}

TEST(PrecosVendaEntradaTest, RecalculoDaLinha)
{
    LinhaPrecoVenda l;
    l.custo = D("10");
    l.sugestao[0] = D("15");
    PRecalculaLinhaPV(l, 0, true, 2);
    EXPECT_EQ(l.lucro[0], D("50"));
    EXPECT_EQ(l.lucro[0].texto(2), S("50.00"));
    l.lucro[1] = D("25");
    PRecalculaLinhaPV(l, 1, false, 2);
    EXPECT_EQ(l.sugestao[1], D("12.5"));
    // Cost 0: nothing is recomputed.
    LinhaPrecoVenda zero;
    zero.sugestao[0] = D("15");
    PRecalculaLinhaPV(zero, 0, true, 2);
    EXPECT_EQ(zero.lucro[0], D("0"));
}

TEST(PrecosVendaEntradaTest, SugestaoAbaixoDoCustoRecusaAGrade)
{
    LinhaPrecoVenda l;
    l.custo = D("10");
    l.sugestao = {D("10"), D("11"), D("12"), D("13")};
    EXPECT_FALSE(FConfereLinhasPV({l})); // exactly the cost is accepted
    l.sugestao[2] = D("9.99");
    EXPECT_EQ(FConfereLinhasPV({l}).texto, kMsgSugestaoAbaixoCusto);
    l.ok = false; // a dropped row is not written, nor checked
    EXPECT_FALSE(FConfereLinhasPV({l}));
}

TEST(PrecosVendaEntradaTest, OperacaoListadaNaoRevisaPrecos)
{
    EXPECT_FALSE(FGravarPrecoVenda(S("901"), S("901;902"), true));
    EXPECT_TRUE(FGravarPrecoVenda(S("90"), S("901;902"), true));
    EXPECT_FALSE(FGravarPrecoVenda(S("903"), S("901"), false));
}

TEST(IntegracaoContabilTest, DataHoraTemDozeCaracteres)
{
    shell::Sessao s;
    s.DataMovAtual = S("15/03/2026");
    const QString dh = FDataHoraContabil(s, QTime(9, 5, 7));
    EXPECT_EQ(dh, S("150326090507"));
    EXPECT_EQ(dh.size(), 12);
}
