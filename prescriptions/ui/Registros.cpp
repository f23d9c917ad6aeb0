#include "Registros.h"

#include "Medicos.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace receitas {

void instalaFormsReceitas()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("CadMedic")] = cadastros::formDoMenu<TFormMedicos>();
}

} // namespace receitas
