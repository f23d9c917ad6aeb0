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
};

// The billing cancellation answers, asked inside a transaction that leaves nothing behind.
TEST_F(RefaturaPedidoTest, CancelamentoDoFaturamentoPerguntadoAntes)
{
    ChavePedido chave;
    chave.codEmpresa = S("01");
    chave.codPedido = S("00000500");
    chave.codCliente = S("00000007");
    for (const char *recusa : {"Pedido com nota emitida.", ""}) {
        CancelamentoFalso c;
        c.recusa = QString::fromUtf8(recusa);
        const shell::Recusa r = FVerificaRefaturamento(*cx, c, chave);
        EXPECT_EQ(r.texto, c.recusa);
        EXPECT_EQ(c.perguntas, QStringList({S("01|55|00000500|00000007")}));
        EXPECT_TRUE(c.emTransacao);
        EXPECT_FALSE(cx->emTransacao());
    }
}

} // namespace
