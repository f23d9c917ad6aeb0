#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace posto {

// Writers of all workstations one at a time: `sql` (a SELECT ... WITH LOCK over a few rows every
// such write touches) is tried again while another workstation holds them; after 30 seconds the
// write is refused with `mensagem`.
void PTravaLinhas(db::Conexao &conexao, const QString &sql, const QString &mensagem);

} // namespace posto
