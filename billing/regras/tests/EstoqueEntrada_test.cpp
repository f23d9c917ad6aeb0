#include "billing/regras/EstoqueEntrada.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

using namespace faturamento;

// A released quantity covers that quantity only; a kit never needs one; without the password nothing
// is recorded.
TEST(EstoqueEntrada, QuantidadeLiberadaSoAMesma)
{
    ProdutosAutorizados a;
    EXPECT_FALSE(a.FAutorizQteProd(S("000010"), S("0000"), D("10"), 2, false, false));
    EXPECT_FALSE(a.quantidade(S("000010"), S("0000")));
    EXPECT_TRUE(a.FAutorizQteProd(S("000010"), S("0000"), D("10"), 2, false, true));
    // Within the decimals it is the same quantity: no password needed.
    EXPECT_TRUE(a.FAutorizQteProd(S("000010"), S("0000"), D("10.001"), 2, false, false));
    for (const char *q : {"9", "11"})
        EXPECT_FALSE(a.FQteProdAutorizada(S("000010"), S("0000"), D(q), 2, false)) << q;
    EXPECT_FALSE(a.FQteProdAutorizada(S("000010"), S("0001"), D("10"), 2, false));
    EXPECT_TRUE(a.FQteProdAutorizada(S("000099"), S("0000"), D("5"), 2, true));
    EXPECT_FALSE(a.FAutorizQteProd(S("000010"), S("0000"), D("11"), 2, false, false));
    EXPECT_EQ(a.quantidade(S("000010"), S("0000")), D("10.001"));
}

TEST(EstoqueEntrada, ListaComUmaSenhaSo)
{
    ProdutosAutorizados a;
    a.PLogaQuantProd(S("000010"), D("2"), S("0000"));
    const auto kit = [](const QString &c) { return c == u"000099"; };
    // Released already and a kit: no password needed.
    EXPECT_TRUE(a.FAutorizQteProds({{S("000010"), S("0000"), D("2")}, {S("000099"), S("0000"), D("7")}}, 2,
                                   kit, false));
    const std::vector<QuantidadeProduto> lista{
        {S("000010"), S("0000"), D("2")}, {S("000011"), S("0000"), D("3")}, {S("000012"), S("0001"), D("4")}};
    EXPECT_FALSE(a.FAutorizQteProds(lista, 2, kit, false));
    EXPECT_FALSE(a.quantidade(S("000011"), S("0000")));
    EXPECT_TRUE(a.FAutorizQteProds(lista, 2, kit, true));
    EXPECT_EQ(a.quantidade(S("000011"), S("0000")), D("3"));
    EXPECT_EQ(a.quantidade(S("000012"), S("0001")), D("4"));
}

TEST(EstoqueEntrada, ConversaoDaBaixa)
{
    EXPECT_EQ(FConverteDaBaixa(S("000010"), D("120"), D("12"), S("M")), D("10"));
    EXPECT_EQ(FConverteDaBaixa(S("000010"), D("10"), D("12"), S("D")), D("120"));
    EXPECT_EQ(FConverteParaBaixa(S("000010"), D("2"), D("12"), S("M")), D("24"));
    EXPECT_EQ(FConverteParaBaixa(S("000010"), D("24"), D("12"), S("D")), D("2"));
    for (const auto &[fator, letra] :
         {std::pair{"12", "X"}, std::pair{"0", "M"}, std::pair{"0", "D"}, std::pair{"1", ""}}) {
        try {
            FConverteDaBaixa(S("000010"), D("1"), D(fator), S(letra));
            ADD_FAILURE() << fator << letra;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      S("O produto 000010 tem a conversão de baixa de estoque inválida: o fator deve ser "
                        "maior que zero e a operação M (multiplica) ou D (divide)."));
        }
    }
    EXPECT_EQ(FEstoqueLivre(D("10"), D("3"), false), D("7"));
    EXPECT_EQ(FEstoqueLivre(D("10"), D("3"), true), D("10"));
}

// The base's stock less what the order's lines take, each in the base's units: a dozen box of
// factor 12 and a line of 24 loose units of a sibling.
TEST(EstoqueEntrada, OutrasLinhasDoPedidoNaUnidadeDaBase)
{
    const std::vector<LinhaPedidoEstoque> linhas{
        {S("000011"), D("24"), S("000010"), S("M"), D("1")}, // sibling, 1:1
        {S("000012"), D("2"), S("000010"), S("M"), D("12")}, // a box of 12
        {S("000010"), D("6"), S(""), S(""), D("0")},         // the base itself
        {S("000013"), D("5"), S("000077"), S("M"), D("1")},  // another base
    };
    EXPECT_EQ(FDescontaItensPedido(S("000010"), D("120"), {linhas[0]}), D("96"));
    EXPECT_EQ(FDescontaItensPedido(S("000010"), D("120"), linhas), D("66"));
    // The box's availability: 66 left in units, 5.5 boxes.
    EXPECT_EQ(
        FConverteDaBaixa(S("000012"), FDescontaItensPedido(S("000010"), D("120"), linhas), D("12"), S("M")),
        D("5.5"));
}

// The item's availability: a dozen box whose stock is the loose unit's shows 10 boxes of 120 units;
// a sibling line of 24 units lowers the base's by 24; the blocked quantity counts in transit.
TEST(EstoqueEntrada, DisponivelDoItem)
{
    const ProdutoEstoque caixa{S("000012"), S("000010"), S("M"), D("12"), 0};
    EXPECT_EQ(FEstoqueDisponivel(caixa, D("120"), D("0"), false, S("0000"), false, {}), D("10"));
    const ProdutoEstoque base{S("000010"), S(""), S(""), D("0"), 0};
    const std::vector<LinhaPedidoEstoque> irma{{S("000011"), D("24"), S("000010"), S("M"), D("1")}};
    EXPECT_EQ(FEstoqueDisponivel(base, D("120"), D("0"), false, S("0000"), false, irma), D("96"));
    EXPECT_EQ(FEstoqueDisponivel(caixa, D("120"), D("0"), false, S("0000"), false, irma), D("8"));
    EXPECT_EQ(FEstoqueDisponivel(base, D("120"), D("20"), false, S("0000"), false, {}), D("100"));
    EXPECT_EQ(FEstoqueDisponivel(base, D("120"), D("20"), true, S("0000"), false, {}), D("120"));
    // Converted already, or a grade of its own: the row as it stands.
    EXPECT_EQ(FEstoqueDisponivel(base, D("120"), D("0"), false, S("0000"), true, irma), D("120"));
    EXPECT_EQ(FEstoqueDisponivel(base, D("120"), D("0"), false, S("0102"), false, irma), D("120"));
    const ProdutoEstoque umaLinha{S("000010"), S(""), S(""), D("0"), 2};
    EXPECT_EQ(FEstoqueDisponivel(umaLinha, D("120"), D("0"), false, S("0102"), true, irma), D("96"));
}
