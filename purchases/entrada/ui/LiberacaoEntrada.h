#pragma once

#include "shell/db/Conexao.h"

class QWidget;

namespace compras {

class EntradaProdutos;

// Altering or deleting an entry where PARAFAT.SOLICITASENHAALTERANF is "S": a manager's own user and
// password in "Senha Alçada" (one attempt), the release written to MOVLOG with the manager's name. True
// at once where no release is asked; false when refused or cancelled.
bool FSenhaAlteraNf(QWidget *dono, db::Conexao &conexao, const EntradaProdutos &e);

} // namespace compras
