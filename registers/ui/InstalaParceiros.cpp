#include "InstalaCadastros.h"

namespace cadastros {

void instalaParceiros() {}

} // namespace cadastros
