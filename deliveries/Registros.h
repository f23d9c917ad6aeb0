#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// Deliveries: the delivery plan, its statuses and tickets, the cost-centre apportionment: the registers this
// area describes for the shared register form.
namespace entregas {

std::vector<const shell::DescricaoCadastro *> cadastrosEntregas();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace entregas
