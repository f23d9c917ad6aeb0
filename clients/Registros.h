#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/Sessao.h"

#include <vector>

// The mobile-carrier and country registers, described for the shared register form.
namespace clientes {

const shell::DescricaoCadastro &descricaoOperadoras();
const shell::DescricaoCadastro &descricaoPaises();

// The carriers register's own level: "3" for ADMIN and MESTRE and for a user whose CADUSUA.Alfa
// holds the full-rights mark; otherwise the ACESSOS level of the option "FCDOPCEL" for the
// system, "0" when absent or not a level.
QString FNivelAcessoOperadoras(db::Conexao &conexao, shell::Sessao sessao);

std::vector<const shell::DescricaoCadastro *> cadastrosClientes();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace clientes
