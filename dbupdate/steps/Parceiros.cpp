#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosParceiros()
{
    return {};
}

} // namespace dbupdate
