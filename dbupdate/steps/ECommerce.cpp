#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosECommerce()
{
    return {};
}

} // namespace dbupdate
