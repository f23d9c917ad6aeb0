#pragma once

#include "tests/support/BancoTeste.h"

#include <QString>

// Two-connection tests hold a lock in one connection and start the writer in a thread; before
// letting go they must see the writer really waiting, or the test proves nothing.
namespace teste {

// Whether, within `limiteMs`, a statement of another connection to `banco`'s database waits on a
// lock, its text containing `trecho` (a procedure's name, "WITH LOCK"). Each look is a new
// transaction: the monitoring tables show one snapshot per transaction.
bool FOutraConexaoEspera(const BancoTeste &banco, const QString &trecho, int limiteMs = 10000);

} // namespace teste
