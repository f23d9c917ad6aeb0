#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// The installation's release password (PARACAD.SenhaLib), kept only as a hash in
// PARACAD.SENHALIBHASH: nothing reads it back, shows it or puts it into an edit field.
namespace seguranca {

// The hash kept for a new release password: of the text in upper case, as every password edit
// and so every release dialog types it.
QString FGeraHashSenhaLiberacao(const QString &senha);
// Stores the hash of the new release password; an empty one clears it (nothing then matches).
void PDefineSenhaLiberacao(db::Conexao &conexao, const QString &senha);
// The stored hash, empty when none was set.
QString FHashSenhaLiberacao(db::Conexao &conexao);
// The typed text, exactly as typed, is the release password.
bool FConfereSenhaLiberacao(db::Conexao &conexao, const QString &senha);

} // namespace seguranca
