#pragma once

#include <QString>

namespace db {

// Settings the embedded engine reads from the environment, made before the client library is
// first used: its lock files go to a folder of the current user (the engine's default, shared
// /tmp/firebird, is created by whoever runs first and then refuses every other user). Throws
// ErroConexao when that folder is not safe to use.
void prepararAmbienteFirebird();

// The lock folder "corvaneposto-firebird-<uid>" under `base`, created when missing. Empty, with
// the reason in `erro`, when it is a link, not a folder, someone else's, or open to others:
// another user could then plant links to files of ours among the lock files.
QString pastaBloqueioFirebird(const QString &base, QString &erro);

} // namespace db
