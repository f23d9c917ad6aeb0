#include "dbupdate/Passos.h"

namespace dbupdate {

// Main menu and fiscal-printer parameters.
std::vector<Passo> passosMenu()
{
    return {};
}

} // namespace dbupdate
