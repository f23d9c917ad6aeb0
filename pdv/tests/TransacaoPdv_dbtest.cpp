#include "pdv/TransacaoPdv.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

using TransacaoPdvTest = teste::BasePedidosPdv;

std::int64_t pedidos(db::Conexao &c)
{
    return c.consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N");
}

} // namespace

TEST_F(TransacaoPdvTest, DonaConfirmaOuDesfazAoSair)
{
    {
        TransacaoPdv t(*cx, S("PGravaPedido"));
        pedido("00000001", "N", {}, {}, "2026-03-10", {});
        t.confirmar();
        EXPECT_FALSE(t.ativa());
        EXPECT_THROW(t.escopo(), db::ErroUso); // ended: nothing more is written inside it
    }
    {
        TransacaoPdv t(*cx, S("PGravaPedido"));
        pedido("00000002", "N", {}, {}, "2026-03-10", {});
    } // left without confirming, as a save that threw
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(pedidos(*cx), 1);
}

TEST_F(TransacaoPdvTest, TransacaoJaAbertaNaoEhDela)
{
    cx->iniciarTransacao();
    pedido("00000003", "N", {}, {}, "2026-03-10", {});
    try {
        TransacaoPdv t(*cx, S("PGravaPedido"));
        FAIL() << "assumiu a transação de outro";
    } catch (const db::ErroUso &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PGravaPedido"))) << e.mensagem().toStdString();
    }
    // The other routine's transaction is left as it was: neither committed nor rolled back.
    ASSERT_TRUE(cx->emTransacao());
    EXPECT_EQ(pedidos(*cx), 1);
    cx->desfazerTransacao();
    EXPECT_EQ(pedidos(*cx), 0);
}

TEST_F(TransacaoPdvTest, EscopoExigeTransacaoDoChamador)
{
    EXPECT_THROW(EscopoTransacao(*cx, S("PExcluiItens")), db::ErroUso);
    TransacaoPdv t(*cx, S("PGravaPedido"));
    const EscopoTransacao escopo = t.escopo();
    EXPECT_EQ(&escopo.conexao(), cx.get());
}
