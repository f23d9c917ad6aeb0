#pragma once

#include "shell/financeiro/Contabil.h"

namespace shell {

// The account a unit asked for (PedidoConta) picked from the "Mostra Contas" list, after the
// warnings and the request in their boxes: the branch's accounts of that nature, in that order,
// analytic accounts only. The reduced code, as the unit's answers take it; nullopt when cancelled.
std::optional<QString> FEscolheContaPorLista(db::Conexao &conexao, const PedidoConta &pedido);

} // namespace shell
