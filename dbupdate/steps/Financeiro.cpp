#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosFinanceiro()
{
    return {};
}

} // namespace dbupdate
