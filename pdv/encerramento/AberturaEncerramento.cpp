#include "AberturaEncerramento.h"

#include "orders/Pedidos.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

Decimal FAcrescimoGravado(db::Conexao &conexao, const ChavePedido &pedido)
{
    const db::Resultado r = pedidos::FLe(
        conexao, pedidos::Tabela::Cabecalho,
        {pedido.codEmpresa, pedido.tipoPedido, shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8)});
    if (r.vazio() || r.primeira().nulo(u"VLRACRESCIMO"))
        return {};
    return r.primeira().decimal(u"VLRACRESCIMO");
}

} // namespace pdv
