#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/PortasPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

// Billing a billed counter order again: the billing cancellation is asked first whether the order's
// billing may be undone; then the closing gets the order's totals with its billing-again flag.
namespace pdv {

struct Refaturamento
{
    shell::Recusa recusa; // the billing cancellation's answer; accepted: go to the closing
    DadosEncerramento dados;
};

// BtRefaturarClick up to the closing: FVerificaCancelamento for the branch, "55" and the 8-digit
// number, in a transaction of its own that only asks (rolled back); then the discount (the order's
// percentage, its value's share included, on the lines' total, to 2 decimals) off the total, the
// freight and its term surcharge added unless PARAFAT.NAOINSEREFRETE is "S", the total before the
// discount, the client, term and observations. The right to press the button is the screen's.
Refaturamento FPreparaRefaturamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                    ICancelamentoFaturamento &cancelamento, const PedidoBalcao &pedido);

} // namespace pdv
