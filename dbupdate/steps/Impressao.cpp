#include "dbupdate/Passos.h"

namespace dbupdate {

// Printer settings and label layouts.
std::vector<Passo> passosImpressao()
{
    return {};
}

} // namespace dbupdate
