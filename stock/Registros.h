#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// Stock: movement types, checks, serials and lots, movement history: the registers this area describes for
// the shared register form.
namespace estoque {

std::vector<const shell::DescricaoCadastro *> cadastrosEstoque();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace estoque
