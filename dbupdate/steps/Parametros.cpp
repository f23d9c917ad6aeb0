#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosParametros()
{
    return {};
}

} // namespace dbupdate
