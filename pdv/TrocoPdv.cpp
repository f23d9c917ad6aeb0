#include "TrocoPdv.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

Decimal FTotalPedidoTroco(const Decimal &totalGeral, bool pedidoDeOrcamento, const Decimal &taxaServico)
{
    return pedidoDeOrcamento ? totalGeral + taxaServico : totalGeral;
}

TrocoCalculado ValorPagoExit(const Decimal &totalPedido, const Decimal &valorPago, int decimaisPreco)
{
    TrocoCalculado r;
    const Decimal total = shell::FArredonda(decimaisPreco, totalPedido);
    const Decimal pago = shell::FArredonda(decimaisPreco, valorPago);
    if (total > pago) {
        r.texto = kMsgValorPagoMenor;
        r.campo = QStringLiteral("ValorPago");
        r.limpaCampo = true;
        return r;
    }
    r.troco = pago - total;
    return r;
}

} // namespace pdv
