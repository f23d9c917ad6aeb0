#pragma once

#include <QString>

namespace seguranca {

// The built-in administrator: the one user whom rules reserved to "ADMIN" let through. Screens
// ask here instead of comparing names themselves.
bool FUsuarioAdministrador(const QString &usuario);

} // namespace seguranca
