#pragma once

#include "shell/nucleo/ErroNegocio.h"

#include <QString>

#include <functional>

namespace teste {

// The text of the refusal `f` throws, empty when it goes through; any other failure is let through to
// fail the test.
inline QString erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

} // namespace teste
