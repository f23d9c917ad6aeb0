#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

// The change panel of a quick save (PARAFAT.INFTROCO): the order's total, what the client handed
// over and the change to give back.
namespace pdv {

inline const QString kMsgValorPagoMenor =
    QStringLiteral("Valor pago deverá ser maior ou igual ao valor total do pedido.");

// TotalPedido: the screen's total, with the service fee of the quote the order came from.
Decimal FTotalPedidoTroco(const Decimal &totalGeral, bool pedidoDeOrcamento, const Decimal &taxaServico);

// ValorPagoExit: both amounts rounded to the price's decimals; less than the total is refused (the
// field cleared), otherwise the change.
struct TrocoCalculado : shell::Recusa
{
    Decimal troco;
};
TrocoCalculado ValorPagoExit(const Decimal &totalPedido, const Decimal &valorPago, int decimaisPreco);

} // namespace pdv
