#pragma once

#include "shell/cadastro/Cadastro.h"

// The users register as a register description: its key and the CADUSUA fields it edits (with the
// access kind, the password typed twice and the marks kept in columns of their own), its dialogs'
// buttons, its own bar of eight buttons (no Consulta, Anterior/Próximo, Voltar, nor F5 and F9),
// Inclusão with the key among the open fields, Ok and deletions ending in idle, the key's checks and
// the built-in administrator no one alters. The form prints its own access list.
namespace seguranca {

const shell::DescricaoCadastro &descricaoUsuarios();

// Adds the area's registers to the program's list (see shell::registraCadastros).
void registraCadastros();

} // namespace seguranca
