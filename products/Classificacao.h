#pragma once

#include "shell/cadastro/Cadastro.h"

#include <vector>

// The registers that classify a product, described for the shared register form.
namespace produtos {

const shell::DescricaoCadastro &descricaoGrupos();
const shell::DescricaoCadastro &descricaoMensagensTributarias();
const shell::DescricaoCadastro &descricaoFabricantes();

// A register's registraMudanca that writes the record's integration row to `tabela` in the
// save's own transaction, so a refused row takes the change back with it; keyed "<code>;", or
// "<master>;<code>;" for a two-column key.
using RegistraMudanca = decltype(shell::DescricaoCadastro::registraMudanca);
RegistraMudanca integracaoEm(const QString &tabela);

// The next code of a numeric-code register: the last code in code order read as a number plus
// one, zero-padded to the key's width keeping the rightmost digits ("999" gives "000"); the
// first code when the table is empty.
QString FProximoCodigo(db::Conexao &conexao, const shell::DescricaoCadastro &d);

std::vector<const shell::DescricaoCadastro *> cadastrosProdutos();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace produtos
