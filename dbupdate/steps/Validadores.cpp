#include "dbupdate/Passos.h"

namespace dbupdate {

// Postal codes, currencies, client and seller checks.
std::vector<Passo> passosValidadores()
{
    return {};
}

} // namespace dbupdate
