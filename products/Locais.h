#pragma once

#include "shell/cadastro/Cadastro.h"

// Where a product is stored (shelf, aisle, deposit), described for the shared register form.
namespace produtos {

const shell::DescricaoCadastro &descricaoLocais();

// A location code as stored: one typed as digits zero-padded to 8, any other upper-cased.
QString FCodigoLocal(const QString &digitado);

} // namespace produtos
