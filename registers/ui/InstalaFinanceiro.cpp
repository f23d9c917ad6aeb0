#include "CadCdPra.h"
#include "InstalaCadastros.h"

#include "shell/ui/MenuPrin.h"

namespace cadastros {

void instalaFinanceiro()
{
    // "Pra&zo de Pagamento": the menu keeps the open instance, the form's global follows it.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Cad00032")] = {[](shell::TMenuPrin &) -> QWidget * {
        CadCdPra = new TCadCdPra;
        return CadCdPra;
    }};
}

} // namespace cadastros
