#pragma once

#include "billing/regras/ProntidaoNFe.h"

namespace db {
class Conexao;
}

namespace faturamento {

// An order of the entry (PEDIDOI's key without the item).
struct ChavePedidoEntrada
{
    QString codEmpresa, tipoPedido = QStringLiteral("51"), codPedido, codCliente;
};

// The order's items as the tax checks read them (PEDIDOI), by product and grade.
std::vector<ItemTributacao> FItensTributacao(db::Conexao &conexao, const ChavePedidoEntrada &pedido);

} // namespace faturamento
