#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosSeriais()
{
    return {};
}

} // namespace dbupdate
