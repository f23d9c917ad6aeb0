#pragma once

// What the form runs to finalise an entry, and the cost formula the saves use.
namespace compras {

// Installs the cost formula in the save's ports; called with the forms of the area.
void instalaFinalizacaoEntrada();

} // namespace compras
