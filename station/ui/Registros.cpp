#include "Registros.h"

#include "CadastrosPosto.h"
#include "CdParaPosto.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace posto {

void instalaFormsPosto()
{
    [[maybe_unused]] auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("ParaPst")] = cadastros::formDoMenu(FCdParaPosto);
    instalaFormsCadastrosPosto();
}

} // namespace posto
