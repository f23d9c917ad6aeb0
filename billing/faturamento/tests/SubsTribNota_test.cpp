#include "billing/faturamento/SubsTribNota.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// One item of 10 x 10.00 (TotalRateado 100) whose product has ST in every region, each region's
// base percentage telling which was used: region n at (100 + 10 n) % and 10 % of ICMS.
ItemFatura itemComSt()
{
    ItemFatura i;
    i.codProd = S("10");
    i.quantidade = D("10");
    i.precoUnit = D("10");
    i.totalRateado = D("100");
    ProdutoSt st;
    st.substribSaida = true;
    for (int r = 0; r < 5; ++r)
        st.regioes[r] = {true, Decimal(100 + 10 * r), D("10")};
    i.st = st;
    return i;
}

struct Nota
{
    OperacaoFatura op{};
    ParametrosFatura par{};
    ClienteFatura cli{};
    std::vector<ItemFatura> itens{itemComSt()};
    StNota st{};
    Decimal total = D("100");

    Nota()
    {
        par.subsTribSaida = true;
        par.regioes = {S("SP"), S("RJ/MG"), S("PR"), S("BA")};
        cli.tipoCliente = S("1");
        cli.pessoaFJ = S("J");
        cli.estado = S("SP");
    }
    ContextoSt contexto(bool imprimir = true) const
    {
        return ContextoSt{op, par, cli, itens, Decimal(0), imprimir, false, false};
    }
    ResultadoSt calcula(bool imprimir = true, bool desmarcando = false)
    {
        return PCalculaSubsTrib(contexto(imprimir), st, total, desmarcando);
    }
};

} // namespace

TEST(SubsTribNota, RegiaoDoClienteEscolheAsColunas)
{
    struct Caso
    {
        const char *nome, *tipoCliente, *pessoa, *estado, *estadoEnt, *segmento, *base;
    };
    // Base 100 + 10 x region: region 0 gives 100.00, R1 110.00 ... R4 140.00; "0" no ST at all.
    const Caso casos[] = {
        {"legal entity at home", "1", "J", "SP", "", "", "100"},
        {"legal entity, region 1", "1", "J", "MG", "", "", "110"},
        {"delivery state rules", "1", "J", "SP", "PR", "", "120"},
        {"legal entity, region 3", "1", "J", "BA", "", "", "0"},
        {"consumer", "0", "J", "SP", "", "", "0"},
        {"natural person at home", "1", "F", "SP", "", "", "130"},
        {"natural person outside, region 1", "1", "F", "MG", "", "", "140"},
        {"segment differs, region 0", "1", "J", "SP", "", "07", "0"},
        {"segment differs, region 1", "1", "J", "RJ", "", "07", "110"},
    };
    for (const Caso &c : casos) {
        Nota n;
        n.cli.tipoCliente = S(c.tipoCliente);
        n.cli.pessoaFJ = S(c.pessoa);
        n.cli.estado = S(c.estado);
        n.cli.estadoEnt = S(c.estadoEnt);
        n.cli.codSegmento = S("03");
        n.itens[0].st->codSegmentoSubTribSaida = S(c.segmento);
        n.calcula();
        EXPECT_EQ(n.st.baseNota, D(c.base)) << c.nome;
        EXPECT_EQ(n.st.valorNota, D(c.base) / D("10")) << c.nome;
        EXPECT_EQ(n.total, D("100") + D(c.base) / D("10")) << c.nome;
    }
}

TEST(SubsTribNota, BaseComIpiPrecoMaximoEAliquotaDoItem)
{
    Nota n;
    n.itens[0].aliqIpi = D("10");
    n.op.ipiBaseSt = true;
    n.calcula();
    EXPECT_EQ(n.st.baseNota, D("110")) << "100 % of 100 + 10 % of the 100 gross";

    struct Caso
    {
        const char *maximo, *base, *valor;
    };
    // Maximum consumer price: B = 10 x price, V = 10 % of B − 10 % of 100.
    const Caso casos[] = {{"12", "120", "2"}, {"10", "100", "0"}, {"9.99", "0", "0"}, {"0", "100", "10"}};
    for (const Caso &c : casos) {
        Nota m;
        m.itens[0].precoMaxVenda = D(c.maximo);
        m.calcula();
        EXPECT_EQ(m.st.baseNota, D(c.base)) << c.maximo;
        EXPECT_EQ(m.st.valorNota, D(c.valor)) << c.maximo;
    }

    Nota v; // V from the item's own ICMS over what its ICMS base already covers
    v.par.varianteSubsTribPelaAliquotaItem = true;
    v.itens[0].aliqIcm = D("18");
    v.itens[0].baseIcm = D("50");
    v.calcula();
    EXPECT_EQ(v.st.valorNota, D("9")) << "18 % of (100 − 50)";
}

TEST(SubsTribNota, SomasArredondadasPorItemENaoImpressa)
{
    Nota n;
    n.itens[0].st->regioes[0] = {true, D("33.333"), D("17")};
    n.itens.push_back(n.itens[0]);
    ResultadoStItem r = PCalculaSubsTribItem(n.itens[0], n.contexto(), n.st);
    EXPECT_EQ(r.baseItem, D("33.333"));
    EXPECT_EQ(r.baseAcumulada, D("33.33"));
    r = PCalculaSubsTribItem(n.itens[1], n.contexto(), n.st);
    EXPECT_EQ(r.baseAcumulada, D("66.66"));
    EXPECT_EQ(r.somaPercIcms, D("34"));

    Nota m;
    m.calcula();
    EXPECT_EQ(m.total, D("110"));
    m.calcula(false, true); // unticking "Imprimir" takes the ST off
    EXPECT_EQ(m.total, D("100"));
    EXPECT_TRUE(m.st.valorNota.zero());
    EXPECT_TRUE(m.st.baseNota.zero());
    m.calcula(); // ticked again
    EXPECT_EQ(m.total, D("110"));

    Nota semParametro;
    semParametro.par.subsTribSaida = false;
    semParametro.calcula();
    EXPECT_EQ(semParametro.total, D("100"));
}

TEST(SubsTribNota, StDigitadaNosItens)
{
    Nota n;
    n.op.subsTribManual = true;
    n.itens[0].vlrIcmsSt = D("7.5");
    n.itens[0].vlrBaseIcmsSt = D("60");
    n.itens.push_back(n.itens[0]);
    ResultadoSt r = n.calcula();
    EXPECT_TRUE(r.manual);
    EXPECT_FALSE(r.edicaoStHabilitada);
    EXPECT_EQ(n.st.valorNota, D("15"));
    EXPECT_EQ(n.st.baseNota, D("120"));
    EXPECT_EQ(n.total, D("115"));
    r = PCalculaSubsTrib(ContextoSt{n.op, n.par, n.cli, n.itens, Decimal(0), true, true, false}, n.st,
                         n.total);
    EXPECT_TRUE(r.edicaoStHabilitada) << "a complement invoice types its ST";
    n.total = D("115");
    n.calcula(false);
    EXPECT_EQ(n.total, D("100"));
    EXPECT_TRUE(n.st.valorNota.zero());
}
