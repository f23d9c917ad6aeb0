#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosPostoMovimento()
{
    return {};
}

} // namespace dbupdate
