#include "InstalaCadastros.h"

namespace cadastros {

void instalaFinanceiro() {}

} // namespace cadastros
