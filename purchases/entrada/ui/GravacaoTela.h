#pragma once

#include "shell/db/Conexao.h"

#include <functional>

class QWidget;

// The entry's saves as the form runs them: the manager's release asked before the unit starts, the
// questions a unit stops at asked and the unit run again with the answer.
namespace compras {

class TFEntProd;

// Installs the header's save on "&Ok" (TFEntProd::gravaCabecalho) and the item's on the items' "&Ok"
// (PaginaItens::gravaItem); called with the forms of the area.
void instalaGravacaoEntrada();
// FSenhaAlteracaoNF: true without PARAFAT.SolicitaSenhaAlteraNf "S"; else the manager's release dialog
// ("Senha Alçada") answers. Tests replace the dialog.
bool FSenhaAlteracaoNF(QWidget *pai, db::Conexao &conexao);
std::function<bool(QWidget *pai, db::Conexao &conexao)> &dialogoLiberacaoAlteracao();

} // namespace compras
