#pragma once

#include "shell/nucleo/Sessao.h"

#include <QString>

namespace teste {

// The session the invoicing's database tests run under: branch 01, its user, the working date of
// their fixtures.
inline shell::Sessao sessaoFatura()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.CodSistema = QStringLiteral("PST");
    return s;
}

} // namespace teste
