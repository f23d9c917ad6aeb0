#pragma once

#include "Esquema.h"

#include <vector>

namespace dbupdate {

// The steps of each area, in the order they run. A new step goes at the end of its area's list;
// an area's list goes after the areas whose tables it needs.
std::vector<Passo> passosDominios();
std::vector<Passo> passosInicio();
std::vector<Passo> passosMenu();        // main menu and fiscal-printer parameters
std::vector<Passo> passosTelas();       // base forms, search and listing configuration, agenda
std::vector<Passo> passosImpressao();   // printer settings and labels
std::vector<Passo> passosMovimentos();  // stock ledger, cash, instalments, audit, integration, accounting
std::vector<Passo> passosValidadores(); // postal codes, currencies, client and seller checks

} // namespace dbupdate
