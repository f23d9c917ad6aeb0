#pragma once

#include "shell/nucleo/Recusa.h"

#include <QStringList>

#include <vector>

namespace teste {

// The warnings' texts, in order.
inline QStringList textosAvisos(const std::vector<shell::Aviso> &avisos)
{
    QStringList textos;
    for (const shell::Aviso &a : avisos)
        textos << a.texto;
    return textos;
}

} // namespace teste
