#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>

namespace shell {

// Hands out the next number of a counter row (NUMERO + 1, the row made with 1 when missing)
// inside the caller's transaction. The row stays locked until that transaction ends, so two
// saves never get one number and a rolled-back save gives its number back. A conflict with a
// save that has just ended reads the counter again. Table and column names are program
// constants; the key is bound.
std::int64_t FProximoContador(db::Conexao &conexao, const QString &tabela, const QString &colunaChave,
                              const QString &chave, const QString &colunaNumero);

} // namespace shell
