#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace posto {

// Writers of all workstations one at a time: `sql` (a SELECT ... WITH LOCK over a few rows every
// such write touches) waits while another workstation holds them. A conflict is not retried here:
// it reaches the writer's unit of work (shell::PExecutaUnidade), which runs again whole; a wait
// that outlasts the lock timeout is refused with `mensagem`.
void PTravaLinhas(db::Conexao &conexao, const QString &sql, const QString &mensagem);

} // namespace posto
