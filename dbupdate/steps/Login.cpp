#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosLogin()
{
    return {};
}

} // namespace dbupdate
