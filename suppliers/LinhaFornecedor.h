#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"

#include <QString>

// The supplier's whole row, as the accounting formulas of a purchase read it (TAB_FORNECE.<field>).
namespace fornecedores {

// FORNECE of the code; empty when none. The code is bound.
db::Resultado FLinhaFornecedor(db::Conexao &conexao, const QString &codFornec);

} // namespace fornecedores
