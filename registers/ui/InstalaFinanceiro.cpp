#include "CadCdPra.h"
#include "FormDoMenu.h"
#include "InstalaCadastros.h"

namespace cadastros {

void instalaFinanceiro()
{
    // "Pra&zo de Pagamento".
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Cad00032")] = formDoMenu<TCadCdPra>();
}

} // namespace cadastros
