#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// The one place a user's new password is written: the password change, the first ADMIN
// password and the users register all store it here.
namespace seguranca {

// Writes the hash (from FGeraHashSenha, computed by the caller before its transaction: the slow
// hash holds no lock) as the user's password and clears the reversible SENHA an older database
// may still hold. Runs in the caller's transaction when one is open; returns the rows changed
// (0: no such user).
int PGravaHashSenhaUsuario(db::Conexao &conexao, const QString &usuario, const QString &hash);

} // namespace seguranca
