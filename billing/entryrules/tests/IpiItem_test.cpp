#include "billing/entryrules/IpiItem.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using faturamento::IpiItemProduto;
using shell::ModoTela;

namespace {

struct CasoValor
{
    const char *nome;
    Decimal preco, quantidade, aliq;
    Decimal valor; // expected
    bool recusa;
};

TEST(IpiItem, ValorDaAliquota)
{
    const CasoValor casos[] = {
        {"10 % de 2 × 50", 50, 2, 10, 10, false},
        {"100 % aceito", 50, 2, 100, 100, false},
        {"150 % recusado", 50, 2, 150, 0, true},
        {"negativo recusado", 50, 2, -1, 0, true},
    };
    for (const CasoValor &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = faturamento::PCalculaValorIPI(c.preco, c.quantidade, c.aliq);
        EXPECT_EQ(r.recusada(), c.recusa);
        EXPECT_EQ(r.valorIpi, c.valor);
        if (c.recusa) {
            EXPECT_EQ(r.texto, S("Aliq. IPI não pode ser maior que 100% nem menor que 0%!"));
            EXPECT_TRUE(r.limpaCampo);
            EXPECT_EQ(r.campo, S("AliqIpi"));
        }
    }
}

TEST(IpiItem, AliquotaDoValor)
{
    auto r = faturamento::PCalculaAliquotaIPI(50, 2, 0, 25);
    EXPECT_TRUE(r.aceita());
    EXPECT_EQ(r.aliqIpi, Decimal(25));
    // Above the item's total: refused and put back from the rate.
    r = faturamento::PCalculaAliquotaIPI(50, 2, 5, 101);
    EXPECT_EQ(r.texto, S("Valor IPI não pode ser maior que o Valor Total nem menor que zero!"));
    EXPECT_EQ(r.valorIpi, Decimal(5));
    EXPECT_TRUE(faturamento::PCalculaAliquotaIPI(50, 2, 5, -1).recusada());
    // Without a total any amount stands.
    r = faturamento::PCalculaAliquotaIPI(0, 2, 5, 30);
    EXPECT_TRUE(r.aceita());
    EXPECT_EQ(r.valorIpi, Decimal(30));
}

TEST(IpiItem, QuandoOIpiDoProdutoSeAplica)
{
    EXPECT_TRUE(faturamento::FIpiDoProdutoAplica(S("2"), false, false));
    EXPECT_TRUE(faturamento::FIpiDoProdutoAplica(S("B"), true, false));
    EXPECT_FALSE(faturamento::FIpiDoProdutoAplica(S("B"), false, false));
    EXPECT_TRUE(faturamento::FIpiDoProdutoAplica(S("1"), false, true));
    EXPECT_FALSE(faturamento::FIpiDoProdutoAplica(S("1"), false, false));
}

TEST(IpiItem, CargaDoProduto)
{
    IpiItemProduto i;
    i.precoNf = 10;
    i.quantidade = 4;
    i.aliqProduto = 5;
    EXPECT_EQ(faturamento::PCarregaIPIItem(i).valorIpi, Decimal(2));
    i.aliqProduto = 0;
    i.valorProduto = Decimal(1);
    auto r = faturamento::PCarregaIPIItem(i);
    EXPECT_EQ(r.valorIpi, Decimal(4));
    EXPECT_EQ(r.aliqIpi, Decimal(10));
    i.quantidade = 0;
    EXPECT_EQ(faturamento::PCarregaIPIItem(i).valorIpi, Decimal(1));
    // An altered item keeps its rate: only the amount follows it.
    i.opcaoItem = ModoTela::Alteracao;
    i.quantidade = 4;
    i.aliqIpi = 20;
    i.aliqProduto = 5;
    EXPECT_EQ(faturamento::PCarregaIPIItem(i).valorIpi, Decimal(8));
}

} // namespace
