#include "InstalaCadastros.h"

namespace cadastros {

void instalaEmpresa() {}

} // namespace cadastros
