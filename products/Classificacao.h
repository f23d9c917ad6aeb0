#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// The registers that classify a product, described for the shared register form.
namespace produtos {

const shell::DescricaoCadastro &descricaoGrupos();
const shell::DescricaoCadastro &descricaoMensagensTributarias();
const shell::DescricaoCadastro &descricaoFabricantes();

// The next code of a numeric-code register: the last code in code order read as a number plus
// one, zero-padded to the key's width keeping the rightmost digits ("999" gives "000"); the
// first code when the table is empty.
QString FProximoCodigo(db::Conexao &conexao, const shell::DescricaoCadastro &d);

std::vector<const shell::DescricaoCadastro *> cadastrosProdutos();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace produtos
