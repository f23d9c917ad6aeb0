#include "platform/ProcessoFilho.h"

#include <QProcess>

#include <csignal>

namespace platform {

void preparaProcessoFilho(QProcess &processo)
{
    processo.setChildProcessModifier([] {
        sigset_t nenhum;
        sigemptyset(&nenhum);
        ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
    });
}

} // namespace platform
