#include "InstalaSeguranca.h"

namespace seguranca {

void instalaMeuMenu() {}

} // namespace seguranca
