#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <functional>

namespace posto {

// Runs a save's writes as one unit of work (shell::PExecutaUnidade: its own transaction, run again
// whole after a lock conflict; joining the caller's when one is active); any other failure rolls
// the writes back and is reported as an ErroNegocio led by `lead` with the reason.
void PGravaEmTransacao(db::Conexao &conexao, const QString &lead, const std::function<void()> &escritas);

} // namespace posto
