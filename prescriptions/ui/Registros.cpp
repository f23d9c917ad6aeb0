#include "Registros.h"

namespace receitas {

void instalaFormsReceitas() {}

} // namespace receitas
