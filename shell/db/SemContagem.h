#pragma once

#include "shell/db/Conexao.h"

namespace db {

// As Conexao::executar, without asking how many rows changed: through a server that count is a
// round trip of its own, paid while the transaction holds rows other workstations wait on.
void executarSemContagem(Conexao &conexao, const QString &sql, ListaParametros parametros = {});

} // namespace db
