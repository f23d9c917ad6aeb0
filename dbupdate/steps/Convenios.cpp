#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosConvenios()
{
    return {};
}

} // namespace dbupdate
