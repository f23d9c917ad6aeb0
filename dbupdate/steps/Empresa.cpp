#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosEmpresa()
{
    return {};
}

} // namespace dbupdate
