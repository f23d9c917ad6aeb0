#pragma once

#include <QString>

namespace platform {

// The workstation's name as the per-workstation settings key it: the host name, at most
// 15 characters (the length the stored keys were made with).
QString nomeComputador();

} // namespace platform
