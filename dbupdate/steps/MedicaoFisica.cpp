#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosMedicaoFisica()
{
    return {};
}

} // namespace dbupdate
