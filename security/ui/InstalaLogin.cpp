#include "InstalaSeguranca.h"

namespace seguranca {

void instalaLogin() {}

} // namespace seguranca
