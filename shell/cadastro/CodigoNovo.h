#pragma once

#include <QString>

#include <functional>

namespace shell {

// Writes a new record under the next free code. `proximo` proposes it (the largest code plus
// one, in the register's format); `insere` writes the record with the code it is given. When
// another workstation saved the same code in the meantime (a key violation), the next code is
// taken and the record written again, so that two workstations saving at once both succeed, with
// different codes. Returns the code used.
QString insereComCodigoNovo(const std::function<QString()> &proximo,
                            const std::function<void(const QString &)> &insere);

} // namespace shell
