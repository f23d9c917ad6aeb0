#include "pdv/RefaturaPedido.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

struct CancelamentoFalso : ICancelamentoFaturamento
{
    QString recusa;
    QStringList perguntas;
    bool emTransacao = false;
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &escopo, const ChavePedido &p) override
    {
        emTransacao = escopo.conexao().emTransacao();
        perguntas << QStringList{p.codEmpresa, p.tipoPedido, p.codPedido, p.codCliente}.join(u'|');
        return shell::Recusa::de(recusa);
    }
    void FCancelaFaturamento(const db::EscopoTransacao &, const ChavePedido &) override { ADD_FAILURE(); }
};

class RefaturaPedidoTest : public teste::BasePedidosPdv
{
protected:
    PedidoBalcao pedido()
    {
        PedidoBalcao p;
        p.cabecalho.codPedido = S("0000000500");
        p.cabecalho.codCliente = S("00000007");
        p.cabecalho.nomeCliente = S("ANA");
        p.cabecalho.codPrazo = S("030");
        p.cabecalho.observacoes = {S("OBS"), {}, {}};
        for (const char *q : {"1", "1"}) {
            ItemPedido i;
            i.codProd = S("000010");
            i.quantidade = D(q);
            i.precoUnit = D("10");
            p.itens.push_back(i);
        }
        p.percDescontoVenda = D("10");
        p.vlrDescontoVenda = D("1");
        p.freteVenda = D("5");
        p.taxaAumento = D("2");
        return p;
    }
};

// The billing cancellation answers first, asked inside a transaction that leaves nothing behind; its
// refusal stops there.
TEST_F(RefaturaPedidoTest, CancelamentoDoFaturamentoPerguntadoAntes)
{
    CancelamentoFalso c;
    c.recusa = S("Pedido com nota emitida.");
    const Refaturamento r = FPreparaRefaturamento(*cx, sessao, c, pedido());
    EXPECT_EQ(r.recusa.texto, S("Pedido com nota emitida."));
    EXPECT_EQ(c.perguntas, QStringList({S("01|55|00000500|00000007")}));
    EXPECT_TRUE(c.emTransacao);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_FALSE(r.dados.refatura);
}

// Accepted: the closing gets the totals with the discount (percentage and value on 20.00: 3.00) and,
// unless freight stays out, the freight with its term surcharge (5.10).
TEST_F(RefaturaPedidoTest, TotaisDoEncerramento)
{
    struct Caso
    {
        const char *naoInsereFrete, *totalVenda, *totalGeral;
    };
    for (const Caso &k : {Caso{"N", "22.10", "25.10"}, Caso{"S", "17.00", "20.00"}}) {
        parametro("PARAFAT", "NAOINSEREFRETE", k.naoInsereFrete);
        CancelamentoFalso c;
        const Refaturamento r = FPreparaRefaturamento(*cx, sessao, c, pedido());
        ASSERT_TRUE(r.recusa.aceita());
        EXPECT_TRUE(r.dados.refatura);
        EXPECT_EQ(r.dados.totalVenda, D(k.totalVenda)) << k.naoInsereFrete;
        EXPECT_EQ(r.dados.totalGeral, D(k.totalGeral)) << k.naoInsereFrete;
        EXPECT_EQ(r.dados.desconto, D("3.00"));
        EXPECT_EQ(r.dados.codPrazo, S("030"));
        EXPECT_EQ(r.dados.nomeCliente, S("ANA"));
        EXPECT_EQ(r.dados.observacoes.value(0), S("OBS"));
    }
}

} // namespace
