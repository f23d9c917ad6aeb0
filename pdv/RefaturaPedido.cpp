#include "RefaturaPedido.h"

#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"

namespace pdv {

shell::Recusa FVerificaRefaturamento(db::Conexao &conexao, ICancelamentoFaturamento &cancelamento,
                                     const ChavePedido &pedido)
{
    db::TransacaoDona t(conexao, QStringLiteral("BtRefaturarClick"));
    shell::Recusa r = cancelamento.FVerificaCancelamento(t.escopo(), pedido);
    t.desfazer();
    return r;
}

} // namespace pdv
