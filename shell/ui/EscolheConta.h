#pragma once

#include "shell/financeiro/Contabil.h"

namespace shell {

// The account question of the accounting checks answered by the "Mostra Contas" list, after the
// warnings and the request in their boxes: the branch's accounts of that nature, in that order,
// analytic accounts only.
EscolheConta FEscolheContaPorLista(db::Conexao &conexao);

} // namespace shell
