#include "InstalaSeguranca.h"

namespace seguranca {

void instalaFormsSeguranca()
{
    instalaLogin();
    instalaUsuarios();
    instalaMeuMenu();
    instalaLiberacao();
}

} // namespace seguranca
