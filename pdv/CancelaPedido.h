#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// Cancelling a counter order that is not billed: deleted with what was derived from it, or kept and
// marked "X" when the fiscal-printer front end imports the branch's orders. Both give the stock back.
namespace pdv {

// FPedidoUsadoEmTroca: whether an order of that branch and type names it as its original order.
bool FPedidoUsadoEmTroca(db::Conexao &conexao, const QString &codPedido, const QString &tipoPedido,
                         const QString &codEmpresa);

// PExclui after the screen's confirmation: one transaction of its own; the marking variant with
// PARAMECF.IMPORTAPEDIDO "S" for the branch, the deletion variant otherwise. Refuses an order with
// delivery-control rows or used in an exchange. Any failure, the ledger's own included, rolls it
// all back and is thrown as ErroNegocio "Não conformidade ao cancelar o PDV:\r" + the reason.
// Answers whether the order was marked (true) or deleted.
bool PExclui(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoBalcao &pedido);

// The two variants inside the caller's transaction; each throws at its first refusal or failure.
void PExcluiPedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                   const PedidoBalcao &pedido);
void PMarcaPedidoCancelado(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const PedidoBalcao &pedido);

} // namespace pdv
