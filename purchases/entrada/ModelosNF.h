#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <vector>

// The fiscal document models an entry may carry (MODELOSNF): the register's description, the
// models of the fiscal files it shows for reference, and the look-up the header's model check uses.
namespace compras {

// "Cadastro de Modelos de NF" (form "CadModeloNF"): the model's two characters, zero-padded
// ("1" is "01", "1B" stays), and its description.
const shell::DescricaoCadastro &descricaoModelosNF();
// The special models of the fiscal files, "01 - Nota Fiscal" and on, in their fixed order; shown
// for reference only, nothing fills the table from them.
const QStringList &modelosSintegra();
// Whether MODELOSNF has the model (as stored: padded already).
bool FModeloNFCadastrado(db::Conexao &conexao, const QString &modelo);

std::vector<const shell::DescricaoCadastro *> cadastrosCompras();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace compras
