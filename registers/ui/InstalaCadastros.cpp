#include "InstalaCadastros.h"

namespace cadastros {

void instalaFormsCadastros()
{
    instalaEmpresa();
    instalaParametros();
    instalaFinanceiro();
    instalaParceiros();
}

} // namespace cadastros
