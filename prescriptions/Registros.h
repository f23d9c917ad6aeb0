#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// Optical prescriptions: the prescriptions of a lens order, doctors, lens allocation and printouts: the
// registers this area describes for the shared register form.
namespace receitas {

std::vector<const shell::DescricaoCadastro *> cadastrosReceitas();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace receitas
