#pragma once

#include "pdv/encerramento/PortaEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

// What the closing form reads of the stored order when it opens.
namespace pdv {

// The surcharge an altered order was closed with (PEDIDOC.VlrAcrescimo), which its closing starts
// from; 0 for an order not stored.
Decimal FAcrescimoGravado(db::Conexao &conexao, const ChavePedido &pedido);

} // namespace pdv
