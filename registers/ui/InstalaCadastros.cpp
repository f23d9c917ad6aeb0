#include "InstalaCadastros.h"

namespace cadastros {

void instalaFormsCadastros()
{
    instalaEmpresa();
    instalaParametros();
    instalaFinanceiro();
}

} // namespace cadastros
