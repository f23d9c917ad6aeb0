#include "dbupdate/Passos.h"

namespace dbupdate {

// Stock ledger, cash, instalments, audit, integration and accounting.
std::vector<Passo> passosMovimentos()
{
    return {};
}

} // namespace dbupdate
