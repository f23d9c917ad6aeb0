#pragma once

#include "shell/db/UnidadeTrabalho.h"

#include <atomic>

namespace teste {

// The retry of a unit of work with its real pauses, counting them and the questions, which it
// answers Yes: tests of several workstations count new tries and questions, not the waiting.
struct EsperaContada : shell::EsperaDeadlock
{
    std::atomic<int> falhas{0};
    std::atomic<int> perguntas{0};
    void dorme(int ms) override
    {
        ++falhas;
        shell::EsperaDeadlock::dorme(ms);
    }
    bool continuaTentando(int) override
    {
        ++perguntas;
        return true;
    }
};

} // namespace teste
