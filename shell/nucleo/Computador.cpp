#include "shell/nucleo/Computador.h"

#include "platform/NomeComputador.h"

namespace shell {

QString FNomeComputador()
{
    return platform::nomeComputador();
}

} // namespace shell
