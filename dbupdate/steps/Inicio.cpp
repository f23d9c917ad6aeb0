#include "dbupdate/Passos.h"

namespace dbupdate {

// Tables the program opens at start.
std::vector<Passo> passosInicio()
{
    return {};
}

} // namespace dbupdate
