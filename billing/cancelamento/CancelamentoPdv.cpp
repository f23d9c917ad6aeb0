#include "billing/cancelamento/CancelamentoPdv.h"

#include "billing/cancelamento/CancelaFatur.h"

namespace faturamento {

shell::Recusa CancelamentoPdv::FVerificaCancelamento(const db::EscopoTransacao &escopo,
                                                     const pdv::ChavePedido &pedido)
{
    TCancelaFatur c(true, escopo.conexao(), m_sessao(), {}, nullptr, true);
    return c.FVerificaCancelamento(pedido.codEmpresa, pedido.tipoPedido, {}, {}, pedido.codPedido);
}

void CancelamentoPdv::FCancelaFaturamento(const db::EscopoTransacao &escopo, const pdv::ChavePedido &pedido)
{
    // (company, "55", 0, 1, 1, 0, 0, no reason, no invoice number or series, the order)
    TCancelaFatur c(true, escopo.conexao(), m_sessao(), {}, nullptr, true);
    c.FCancelaFaturamento(pedido.codEmpresa, pedido.tipoPedido, false, true, true, false, false, {}, {}, {},
                          pedido.codPedido);
}

} // namespace faturamento
