#include "AberturaEncerramento.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

Decimal FAcrescimoGravado(db::Conexao &conexao, const ChavePedido &pedido)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT VLRACRESCIMO FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                       ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), pedido.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8)}});
    if (r.vazio() || r.primeira().nulo(u"VLRACRESCIMO"))
        return {};
    return r.primeira().decimal(u"VLRACRESCIMO");
}

} // namespace pdv
