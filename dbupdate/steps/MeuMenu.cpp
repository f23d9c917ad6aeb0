#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosMeuMenu()
{
    return {};
}

} // namespace dbupdate
