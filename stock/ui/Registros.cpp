#include "Registros.h"

#include "CoKardex.h"
#include "MovEnSai.h"
#include "RlKardex.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace estoque {

void instalaFormsEstoque()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("MvProd")] = cadastros::formDoMenu<TFCoKardex>();
    forms[QStringLiteral("Rel00001")] = cadastros::formDoMenu<TFRlKardex>();
    forms[QStringLiteral("EntSaid")] = cadastros::formDoMenu<TFMovEnSai>();
}

} // namespace estoque
