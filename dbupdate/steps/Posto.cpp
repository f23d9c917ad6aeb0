#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosPosto()
{
    return {};
}

} // namespace dbupdate
