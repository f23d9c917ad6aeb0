#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// The station: tanks, pumps, shifts, parameters, fuel contracts: the registers this area describes for the
// shared register form.
namespace posto {

std::vector<const shell::DescricaoCadastro *> cadastrosPosto();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace posto
