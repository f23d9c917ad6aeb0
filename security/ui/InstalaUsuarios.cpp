#include "InstalaSeguranca.h"

namespace seguranca {

void instalaUsuarios() {}

} // namespace seguranca
