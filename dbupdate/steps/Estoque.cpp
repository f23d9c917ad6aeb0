#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosEstoque()
{
    return {};
}

} // namespace dbupdate
