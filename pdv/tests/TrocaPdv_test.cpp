#include "pdv/TrocaPdv.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

ItemMatrizTroca item(int n)
{
    return {QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')), S("0000"), D("1"), D("2.50"), {}};
}

// The exchange data holds 98 items; the 99th is refused and the list stays as it was.
TEST(TrocaPdv, MatrizRecusaONonagesimoNonoItem)
{
    MatrizTroca m;
    for (int n = 1; n <= kMaxItensTroca; ++n)
        ASSERT_TRUE(m.FIncluiItem(item(n)).aceita()) << n;
    const shell::Recusa r = m.FIncluiItem(item(99));
    EXPECT_EQ(r.texto, MensagemLimiteItensTroca);
    EXPECT_EQ(m.NumItensTroca(), 98);
    EXPECT_EQ(m.itens().back().codProd, S("000098"));
    m.PLimpa();
    EXPECT_EQ(m.NumItensTroca(), 0);
    EXPECT_TRUE(m.FIncluiItem(item(1)).aceita());
}

TEST(TrocaPdv, TotalizaTroca)
{
    struct Caso
    {
        bool comTroca;
        const char *valor, *totalGeral, *total, *perc;
    };
    const Caso casos[] = {
        {true, "25.00", "200.00", "25.00", "12.5"},
        {true, "25.00", "0", "25.00", "0"}, // no total: no share
        {false, "25.00", "200.00", "0", "0"},
        {true, "0", "200.00", "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.totalGeral);
        EstadoTroca t;
        t.vendaComTroca = c.comTroca;
        t.matriz.cabecalho.valor = D(c.valor);
        t.percDescTroca = D("99"); // left from an earlier total
        PTotalizaTroca(t, D(c.totalGeral));
        EXPECT_EQ(t.totalTroca, D(c.total));
        EXPECT_EQ(t.percDescTroca, D(c.perc));
    }
}

TEST(TrocaPdv, CarregaTrocaArmazenada)
{
    TrocaPedido a;
    a.carregada = true;
    a.codPedidoTroca = S("00000012");
    a.codPedidoOriginal = S("00000007");
    a.codCliente = S("00000042");
    a.codVendedor = S("003");
    a.dataPedido = S("15/03/2026");
    a.totalPedido = D("60.00");
    a.itens = {{S("000001"), S("0000"), D("1"), D("10")},
               {S("000002"), S("0102"), D("2"), D("15")},
               {S("000003"), S("0000"), D("4"), D("5")}};

    EstadoTroca t;
    ASSERT_TRUE(PCarregaTroca(t, a, D("240.00")).aceita());
    EXPECT_TRUE(t.vendaComTroca);
    EXPECT_EQ(t.matriz.NumItensTroca(), 3);
    EXPECT_EQ(t.totalTroca, D("60.00"));
    EXPECT_EQ(t.percDescTroca, D("25"));
    EXPECT_EQ(t.matriz.cabecalho.codPedidoOriginal, S("00000007"));
    EXPECT_EQ(t.matriz.cabecalho.dataPedido, S("15/03/2026"));
    EXPECT_EQ(t.matriz.itens()[1].codGrade, S("0102"));
    EXPECT_EQ(t.matriz.itens()[1].quantidade, D("2"));

    // Loaded with no order total: no share.
    ASSERT_TRUE(PCarregaTroca(t, a, D("0")).aceita());
    EXPECT_EQ(t.percDescTroca, D("0"));

    // A sale without an exchange order clears what the screen held.
    ASSERT_TRUE(PCarregaTroca(t, TrocaPedido{}, D("240.00")).aceita());
    EXPECT_FALSE(t.vendaComTroca);
    EXPECT_EQ(t.matriz.NumItensTroca(), 0);
    EXPECT_EQ(t.totalTroca, D("0"));

    // More items than the data holds: refused whole, no exchange half loaded.
    a.itens.assign(99, {S("000001"), S("0000"), D("1"), D("1")});
    EXPECT_EQ(PCarregaTroca(t, a, D("240.00")).texto, MensagemLimiteItensTroca);
    EXPECT_FALSE(t.vendaComTroca);
    EXPECT_EQ(t.matriz.NumItensTroca(), 0);
}

} // namespace
