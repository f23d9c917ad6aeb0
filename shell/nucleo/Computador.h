#pragma once

#include <QString>

namespace shell {

// The workstation's name (at most 15 characters), the key of per-workstation settings.
QString FNomeComputador();

} // namespace shell
