#include "shell/nucleo/Globais.h"

namespace shell {

Globais &globais()
{
    static Globais g;
    return g;
}

} // namespace shell
