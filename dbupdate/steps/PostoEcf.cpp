#include "dbupdate/Passos.h"

namespace dbupdate {

// The fiscal-printer side of the station: day data, orders rebuilt from coupons, the fuel book.
std::vector<Passo> passosPostoEcf()
{
    return {};
}

} // namespace dbupdate
