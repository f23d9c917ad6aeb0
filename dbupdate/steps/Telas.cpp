#include "dbupdate/Passos.h"

namespace dbupdate {

// Menu, search and listing configuration and agenda tables.
std::vector<Passo> passosTelas()
{
    return {};
}

} // namespace dbupdate
