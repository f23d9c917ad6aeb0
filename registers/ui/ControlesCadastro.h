#pragma once

#include "shell/ui/FrmCadastroBasico.h"

// Pieces the register forms of this folder share.
namespace cadastros {

// The described key and fields as the form's editors hold them.
shell::RepositorioCadastro::Registro registroDosEditores(const shell::TFrmCadastroBasico &form,
                                                         const shell::DescricaoCadastro &descricao);

} // namespace cadastros
