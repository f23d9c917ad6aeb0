#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosLiberacao()
{
    return {};
}

} // namespace dbupdate
