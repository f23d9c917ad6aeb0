#pragma once

#include "Esquema.h"

#include <vector>

namespace dbupdate {

// The steps of each area, in the order they run. A new step goes at the end of its area's list;
// an area's list goes after the areas whose tables it needs.
std::vector<Passo> passosDominios();
std::vector<Passo> passosInicio();

} // namespace dbupdate
