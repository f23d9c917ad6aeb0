#include "InstalaCadastros.h"

namespace cadastros {

void instalaParametros() {}

} // namespace cadastros
