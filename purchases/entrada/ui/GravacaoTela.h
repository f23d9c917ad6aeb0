#pragma once

// The entry's saves as the form runs them: the manager's release asked before the unit starts (the
// header's "&Ok" asks it itself), the questions a unit stops at asked and the unit run again with the
// answer.
namespace compras {

class TFEntProd;

// Installs the header's save on "&Ok" (TFEntProd::gravaCabecalho) and the item's on the items' "&Ok"
// (PaginaItens::gravaItem); called with the forms of the area.
void instalaGravacaoEntrada();

} // namespace compras
