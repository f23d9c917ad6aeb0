#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Settings the embedded engine reads from the environment, made before the client library is
// first used: its lock files go to a folder of the current user (the engine's default, shared
// /tmp/firebird, is created by whoever runs first and then refuses every other user), cleared of
// what killed processes left there. Throws ErroConexao when that folder is not safe to use.
void prepararAmbienteFirebird();

// The lock folder "corvaneposto-firebird-<uid>" under `base`, created when missing. Empty, with
// the reason in `erro`, when it is a link, not a folder, someone else's, or open to others:
// another user could then plant links to files of ours among the lock files.
QString pastaBloqueioFirebird(const QString &base, QString &erro);

// Removes from the engine's lock folder the files no live process holds: a killed process leaves
// its databases' lock tables and monitors (1 MB each), the trace segment and trace files, which
// the engine removes only when their last user ends normally. A file some process still holds is
// kept, and no start can be opening one meanwhile (the engine's own start lock is held). The names
// removed.
QStringList limpaPastaBloqueio(const QString &pasta);

} // namespace db
