#include "dbupdate/Passos.h"

namespace dbupdate {

// Base forms, search and listing configuration and agenda tables.
std::vector<Passo> passosTelas()
{
    return {};
}

} // namespace dbupdate
