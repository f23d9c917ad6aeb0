#pragma once

#include "deliveries/TicketsEntrega.h"

namespace entregas {

// The delivery and pick-up tickets of a document through the print prompt under `opcaoMenu` ("DISTENTR"
// from the sale closing). False when nothing was printed (no plan, no item, or the prompt cancelled).
bool FImprimeEntrega(db::Conexao &conexao, const PedidoTicketsEntrega &pedido,
                     const QString &opcaoMenu = QString::fromLatin1(OpcaoMenuTicketsEntrega));

} // namespace entregas
