#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosAberturaTurno()
{
    return {};
}

} // namespace dbupdate
