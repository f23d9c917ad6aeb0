#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosProdutoCompanhias()
{
    return {};
}

} // namespace dbupdate
