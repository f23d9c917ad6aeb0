#include "pdv/ManutencaoGrid.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

ItemPedido linha(const char *cod, const char *grade = "0000", const char *qtd = "1", const char *desc = "X")
{
    ItemPedido i;
    i.codProd = S(cod);
    i.codGrade = S(grade);
    i.descricao = S(desc);
    i.quantidade = D(qtd);
    i.precoUnit = D("10");
    return i;
}

TEST(ManutencaoGrid, ProdutosRepetidos)
{
    struct Caso
    {
        const char *nome;
        std::vector<ItemPedido> itens;
        bool orcamento, aceita;
        int linha;
    };
    const std::vector<Caso> casos = {
        {"mesmo produto e grade", {linha("000001"), linha("000002"), linha("000001")}, false, false, 2},
        {"grades diferentes", {linha("000001", "0001"), linha("000001", "0002")}, false, false, -1},
        {"aceita repetidos", {linha("000001"), linha("000001")}, false, true, -1},
        {"pedido de orcamento", {linha("000001"), linha("000001")}, true, false, -1},
        {"linhas vazias nao contam", {linha(""), linha("")}, false, false, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Repeticao r = FProdutosRepetidos(c.itens, c.orcamento, c.aceita);
        EXPECT_EQ(r.linha, c.linha);
        EXPECT_EQ(r.recusa.texto, c.linha < 0
                                      ? QString()
                                      : S("Existem produtos com códigos repetidos.\rVerifique os produtos "
                                          "informados."));
    }
}

TEST(ManutencaoGrid, LinhasVazias)
{
    std::vector<ItemPedido> itens = {linha(""), linha("000001"), linha("000002", "0000", "1", ""),
                                     linha("000003"), linha("")};
    PRemoveLinhasVazias(itens);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].codProd, S("000001"));
    EXPECT_EQ(itens[1].codProd, S("000003"));

    std::vector<ItemPedido> so = {linha("")};
    PRemoveLinhasVazias(so);
    EXPECT_EQ(so.size(), 1u);
    std::vector<ItemPedido> duas = {linha(""), linha("")};
    PRemoveLinhasVazias(duas);
    EXPECT_EQ(duas.size(), 1u);
}

TEST(ManutencaoGrid, BrindesDoOrcamentoSaemComQuemOsGanhou)
{
    struct Caso
    {
        const char *nome;
        const char *qtdBrinde;
        size_t linhas;
        const char *qtdRestante;
        const char *desconto;
    };
    const std::vector<Caso> casos = {
        {"brinde de 3 perde 2", "3", 2, "1", "3"},
        {"brinde de 2 sai", "2", 1, "", "3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ItemPedido> itens = {linha("000001"), linha("000009", "0000", c.qtdBrinde)};
        std::vector<ItemPromocao> promocoes = {{S("000009"), S("000001"), D("2"), D("5")},
                                               {S("000009"), S("000002"), D("1"), D("5")}};
        Decimal desconto = D("13");
        PRetiraPromocaoOrcamento(itens, promocoes, S("000001"), desconto);
        ASSERT_EQ(itens.size(), c.linhas);
        if (c.linhas == 2) {
            EXPECT_EQ(itens[1].quantidade, D(c.qtdRestante));
            EXPECT_EQ(itens[1].total(), D(c.qtdRestante) * D("10"));
        }
        EXPECT_EQ(desconto, D(c.desconto));
        ASSERT_EQ(promocoes.size(), 1u);
        EXPECT_EQ(promocoes[0].codProdOriginal, S("000002"));
    }

    std::vector<ItemPedido> itens = {linha("000009", "0000", "1")};
    std::vector<ItemPromocao> promocoes = {{S("000009"), S("000001"), D("1"), D("5")}};
    Decimal desconto = D("2");
    PRetiraPromocaoOrcamento(itens, promocoes, S("000001"), desconto);
    EXPECT_EQ(desconto, Decimal());
}

} // namespace
