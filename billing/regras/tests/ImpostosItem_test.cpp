#include "billing/regras/ImpostosItem.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

ProdutoImpostos produto(const char *codProd = "000010")
{
    ProdutoImpostos p;
    p.codProd = S(codProd);
    for (int r = 0; r < 4; ++r)
        p.regioes[static_cast<std::size_t>(r)] = {
            Decimal(10 + r), Decimal(100 - r), QStringLiteral("00%1").arg(r), QStringLiteral("M0%1X").arg(r)};
    p.diversos = {D("4"), D("50"), S("020"), S("MDIX")};
    p.diversos2 = {D("5"), D("60"), S("051"), S("MD2X")};
    p.tipoDiversos = S("07;09");
    p.segmentoIcmDiversos = S("SEG");
    p.aliqIpi = D("0");
    p.valorIpi = D("1.5");
    return p;
}

ParametrosImpostos parametros()
{
    ParametrosImpostos p;
    p.regioes = {S("SP"), S("RJ MG"), S("PR SC RS"), S("BA PE")};
    p.icmsPadrao = D("18");
    return p;
}

ClienteImpostos juridica(const char *estado)
{
    ClienteImpostos c;
    c.estado = S(estado);
    c.pessoaFJ = S("J");
    c.inscEst = S("123456");
    return c;
}

} // namespace

TEST(ImpostosItem, RegiaoPeloEstadoDeEntregaEDepoisPeloEstado)
{
    const auto regioes = parametros().regioes;
    EXPECT_EQ(FAchaRegiaoIcms(regioes, S("MG"), S("SP")), 1);
    EXPECT_EQ(FAchaRegiaoIcms(regioes, S(""), S("RS")), 2);
    EXPECT_EQ(FAchaRegiaoIcms(regioes, S(" "), S("PE")), 3);
    EXPECT_EQ(FAchaRegiaoIcms(regioes, S("AM"), S("SP")), 0);
    EXPECT_EQ(FAchaRegiaoIcms(regioes, S(""), S("")), 0);
}

// The set each client and setting takes (a sale, type "2").
TEST(ImpostosItem, ConjuntoDeIcmsPorClienteEParametro)
{
    struct Caso
    {
        const char *nome;
        ClienteImpostos cliente;
        bool icmsPorRegiao, tribUnica00;
        const char *codProd;
        ImpostosItem esperado;
    };
    const auto conjunto = [](const ConjuntoIcms &c) {
        ImpostosItem i;
        i.aliqIcm = c.aliquota;
        i.baseIcm = c.base;
        i.ct = c.cst;
        i.mensagem = c.mensagem.left(3);
        return i;
    };
    ProdutoImpostos p = produto();
    p.valorIpi = Decimal();
    ClienteImpostos fisica = juridica("MG");
    fisica.pessoaFJ = S("F");
    ClienteImpostos fisicaPr = fisica;
    fisicaPr.inscEst = S("PR-1234");
    ClienteImpostos tipo = juridica("SP");
    tipo.tipoCliente = S("09");
    ClienteImpostos segmento = juridica("RJ");
    segmento.codSegmento = S("SEG");
    const Caso casos[] = {
        {"pessoa física sem IE PR: o 03", fisica, true, false, "000010", conjunto(p.regioes[3])},
        {"pessoa física com IE PR: a região", fisicaPr, true, false, "000010", conjunto(p.regioes[1])},
        {"ICMS único: o 00", fisica, false, false, "000010", conjunto(p.regioes[0])},
        {"tributação única da região 00", tipo, true, true, "000010", conjunto(p.regioes[0])},
        {"tipo de cliente nos diversos", tipo, true, false, "000010", conjunto(p.diversos)},
        {"segmento dos diversos 2", segmento, true, false, "000010", conjunto(p.diversos2)},
        {"região 1", juridica("MG"), true, false, "000010", conjunto(p.regioes[1])},
        {"região 2", juridica("SC"), true, false, "000010", conjunto(p.regioes[2])},
        {"jurídica da região 3: o 03", juridica("BA"), true, false, "000010", conjunto(p.regioes[3])},
        {"fora das regiões: a 00", juridica("AM"), true, false, "000010", conjunto(p.regioes[0])},
        {"linha não cadastrada",
         juridica("MG"),
         true,
         false,
         "P00001",
         {{}, {}, D("18"), D("100"), {}, S("000"), {}, {}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosImpostos par = parametros();
        par.icmsPorRegiao = c.icmsPorRegiao;
        par.tribUnicaRegiao00 = c.tribUnica00;
        ProdutoImpostos prod = p;
        prod.codProd = S(c.codProd);
        ImpostosItem esperado = c.esperado;
        esperado.codCsosn = S("0102");
        EXPECT_EQ(CarregaImpostos(prod, c.cliente, {S("2"), S("S"), false, false}, par, D("1"), D("10"),
                                  D("0"), S("0102")),
                  esperado);
    }
}

// A product registered with its 00 set alone (CST 000, 18 %, base 100): every client and operation
// that would take another set takes that one instead of a blank CST and no ICMS.
TEST(ImpostosItem, ConjuntoEmBrancoTomaOPrincipal)
{
    ProdutoImpostos p;
    p.codProd = S("000002");
    p.regioes[0] = {D("18"), D("100"), S("000"), S("")};
    p.tipoDiversos = S("09");
    p.segmentoIcmDiversos = S("SEG");
    ClienteImpostos fisica = juridica("MG");
    fisica.pessoaFJ = S("F");
    ClienteImpostos tipo = juridica("SP");
    tipo.tipoCliente = S("09");
    ClienteImpostos segmento = juridica("RJ");
    segmento.codSegmento = S("SEG");
    struct Caso
    {
        const char *nome;
        ClienteImpostos cliente;
        const char *tipo, *icms, *aliqIcm, *baseIcm;
    } casos[] = {
        {"pessoa física: o PF em branco", fisica, "2", "S", "18", "100"},
        {"região 1 em branco", juridica("MG"), "2", "S", "18", "100"},
        {"diversos em branco", tipo, "2", "S", "18", "100"},
        {"diversos 2 em branco", segmento, "2", "S", "18", "100"},
        {"sem ICMS: só o CST", juridica("MG"), "2", "N", "0", "0"},
        {"serviço: só o CST", fisica, "1", "S", "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ImpostosItem i = CarregaImpostos(p, c.cliente, {S(c.tipo), S(c.icms), false, false},
                                               parametros(), D("1"), D("10"), {}, {});
        EXPECT_EQ(i.ct, S("000"));
        EXPECT_EQ(i.aliqIcm, D(c.aliqIcm));
        EXPECT_EQ(i.baseIcm, D(c.baseIcm));
    }
}

// What each operation type loads: IPI by its rule, ISS and the region's CST of services, no ICMS
// without it, nothing but IPI and CSOSN on complement notes.
TEST(ImpostosItem, OperacoesEIpi)
{
    ProdutoImpostos p = produto();
    struct Caso
    {
        const char *tipo, *icms;
        bool ipi, devCmp;
        const char *aliqIpi, *valorIpi, *aliqIcm, *ct, *mensagem, *aliqIss;
    };
    const Caso casos[] = {
        // 2 x 1.50 of IPI on 2 x 10.00: 15 %.
        {"2", "S", false, false, "15", "3", "11", "001", "M01", "0"},
        {"3", "S", false, false, "0", "0", "11", "001", "M01", "0"},
        {"3", "S", true, false, "15", "3", "11", "001", "M01", "0"},
        {"B", "S", false, true, "15", "3", "11", "001", "M01", "0"},
        {"2", "N", false, false, "15", "3", "0", "001", "", "0"},
        // A service and resale operation keeps the region's CST without ICMS.
        {"4", "N", false, false, "0", "0", "0", "001", "", "5"},
        {"1", "S", false, false, "0", "0", "0", "001", "", "5"},
        {"C", "S", true, false, "15", "3", "0", "", "", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.icms);
        const ImpostosItem i = CarregaImpostos(p, juridica("MG"), {S(c.tipo), S(c.icms), c.ipi, c.devCmp},
                                               parametros(), D("2"), D("10"), D("5"), S("0102"));
        EXPECT_EQ(i.aliqIpi, D(c.aliqIpi));
        EXPECT_EQ(i.valorIpi, D(c.valorIpi));
        EXPECT_EQ(i.aliqIcm, D(c.aliqIcm));
        EXPECT_EQ(i.ct, S(c.ct));
        EXPECT_EQ(i.mensagem, S(c.mensagem));
        EXPECT_EQ(i.aliqIss, D(c.aliqIss));
        EXPECT_EQ(i.codCsosn, S("0102"));
    }
    // A rate of its own wins over the value.
    p.aliqIpi = D("7.5");
    const ImpostosItem i = CarregaImpostos(p, juridica("MG"), {S("2"), S("S"), false, false}, parametros(),
                                           D("2"), D("10"), {}, {});
    EXPECT_EQ(i.aliqIpi, D("7.5"));
    EXPECT_EQ(i.valorIpi, D("0"));
}

TEST(ImpostosItem, AliquotaDoIss)
{
    struct Caso
    {
        bool isencao, soRetido, retem, nfse;
        const char *produto, *padrao, *lista, *esperado;
    };
    const Caso casos[] = {
        {true, false, false, true, "5", "3", "2", "0"},  {false, true, false, true, "5", "3", "2", "0"},
        {false, true, true, true, "5", "3", "2", "5"},   {false, false, false, true, "0", "3", "2", "3"},
        {false, false, false, true, "0", "0", "2", "2"}, {false, false, false, false, "0", "0", "2", "0"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            FAliquotaISSItem({c.isencao, c.soRetido, c.retem, D(c.produto), D(c.padrao), D(c.lista), c.nfse}),
            D(c.esperado))
            << c.produto << c.padrao << c.lista;
}
