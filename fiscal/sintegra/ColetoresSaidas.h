#pragma once

#include "fiscal/sintegra/Geracao.h"

// The gatherers of the issued invoices, fiscal printers, inventories and records 88, put in the
// run's table.
namespace sintegra {

void PInstalaColetoresSaidas(Coletores &c = coletores());

} // namespace sintegra
