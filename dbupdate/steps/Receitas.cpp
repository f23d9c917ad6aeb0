#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosReceitas()
{
    return {};
}

} // namespace dbupdate
