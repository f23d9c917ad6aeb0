#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosFormProduto()
{
    return {};
}

} // namespace dbupdate
