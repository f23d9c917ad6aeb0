#pragma once

#include "shell/nucleo/Recusa.h"

// The item's companions on the items page of "Entrada de Produtos": "Sé&rie" (the serial dialog), "&Troca
// Série", "&Lote" (the lot panel) and "&Grade - F7" (the grade quantities). Each runs on the item on screen
// and puts what its dialog confirmed into the entry's model, then the form applies it.
namespace compras {

class TFEntProd;

// Binds the four buttons of the form.
void ligaCompanheirosItem(TFEntProd &form);

shell::Recusa BtSerieClick(TFEntProd &form);
shell::Recusa BtTrocaSerClick(TFEntProd &form);
shell::Recusa btLoteClick(TFEntProd &form);
shell::Recusa btGradeClick(TFEntProd &form);

} // namespace compras
