// The coupon rows of one order grouped into its items: summed quantities, the price weighted by
// quantity and the discount per unit.
#include "station/ReprocessaEcf.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

struct Linha
{
    const char *produto, *grade, *quantidade, *unitario, *desconto;
};
struct Esperado
{
    const char *produto, *grade, *quantidade, *preco, *desconto;
};

TEST(AgrupaItensCupom, SomaPorProdutoEGrade)
{
    struct Caso
    {
        const char *nome;
        std::vector<Linha> linhas;
        std::vector<Esperado> itens;
    };
    const Caso casos[] = {
        {"preço ponderado pela quantidade, desconto por unidade",
         {{"000099", "0000", "1", "3.00", "0.30"}, {"000099", "0000", "2", "5.00", "0.60"}},
         {{"000099", "0000", "3", "4.3333", "0.30"}}},
        {"dízima arredondada nas quatro casas, metade para longe do zero",
         {{"000099", "0000", "2", "1.00", "0"}, {"000099", "0000", "1", "1.0001", "0.00005"}},
         {{"000099", "0000", "3", "1.0000", "0.0000"}}},
        {"metade para cima na quarta casa",
         {{"000099", "0000", "1", "1.0001", "0"}, {"000099", "0000", "1", "1.0000", "0"}},
         {{"000099", "0000", "2", "1.0001", "0"}}},
        {"quantidade somada zero: média simples e nenhum desconto",
         {{"000099", "0000", "1", "3.00", "0.30"}, {"000099", "0000", "-1", "5.00", "0.30"}},
         {{"000099", "0000", "0", "4.00", "0"}}},
        {"grades e produtos separados, na ordem em que aparecem",
         {{"000045", "0102", "10", "5.899", "0"},
          {"000099", "0000", "1", "2", "0"},
          {"000045", "0203", "5", "5.799", "0.5"},
          {"000045", "0102", "30", "5.799", "3"}},
         {{"000045", "0102", "40", "5.824", "0.075"},
          {"000099", "0000", "1", "2", "0"},
          {"000045", "0203", "5", "5.799", "0.1"}}},
        {"nenhuma linha", {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<posto::ItemCupomEcf> entrada;
        for (const Linha &l : c.linhas)
            entrada.push_back({S(l.produto), S(l.grade), D(l.quantidade), D(l.unitario), D(l.desconto)});
        const auto r = posto::FAgrupaItensCupom(entrada);
        ASSERT_EQ(r.size(), c.itens.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].codProd, S(c.itens[i].produto));
            EXPECT_EQ(r[i].codGrade, S(c.itens[i].grade));
            EXPECT_EQ(r[i].quantidade, D(c.itens[i].quantidade));
            EXPECT_EQ(r[i].precoUnit, D(c.itens[i].preco));
            EXPECT_EQ(r[i].descontoVlr, D(c.itens[i].desconto));
        }
    }
}

} // namespace
