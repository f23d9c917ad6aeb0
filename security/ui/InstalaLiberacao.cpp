#include "InstalaSeguranca.h"

namespace seguranca {

void instalaLiberacao() {}

} // namespace seguranca
