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

// FAjustaCSTSimplesNacional on the stored order: the items changed (the origin kept) and written in one
// unit, the notice kMsgAjusteSimplesNacional among its warnings; a failure changes nothing and
// refuses with kMsgErroAjusteCst and the reason.
shell::Recusa FAjustaCSTSimplesNacionalPedido(db::Conexao &conexao, const ChavePedidoEntrada &pedido,
                                              bool nfe, bool ajusteNfe, bool simplesNacional);

} // namespace faturamento
