#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QComboBox>

// Pieces the register forms of this folder share.
namespace cadastros {

// The "Filial" choice: every branch by code and name, the working one chosen when listed.
QComboBox *comboFiliais(db::Conexao &conexao, QWidget *parent);

} // namespace cadastros
