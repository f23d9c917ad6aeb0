#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

#include <QString>

// A unit that refuses with its questions, run as its form runs it.
namespace teste {

// Runs `unidade` again until it stops at no question, each question answered by `responde` (its
// text in, Yes or No out) into `respostas`, which the unit reads.
template <class Responde, class Unidade>
auto respondendo(shell::Respostas &respostas, Responde &&responde, Unidade &&unidade) -> decltype(unidade())
{
    for (;;) {
        auto r = unidade();
        if (!r.perguntaSimNao)
            return r;
        respostas.responde(r.texto, responde(QString(r.texto)));
    }
}

// Every question answered Yes.
inline bool sempreSim(const QString &)
{
    return true;
}

} // namespace teste
