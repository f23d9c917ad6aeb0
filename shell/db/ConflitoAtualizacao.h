#pragma once

#include "shell/db/Erros.h"

namespace db {

// The row's holder committed while the statement waited for it: no crossed wait, so the statement
// alone may be run again (a deadlock or a lock timeout is not this).
bool conflitoDeAtualizacao(const ErroDeadlock &erro);

} // namespace db
