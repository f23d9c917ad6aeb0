#include "Registros.h"

#include "shell/ui/MenuPrin.h"

namespace estoque {

void instalaFormsEstoque()
{
    [[maybe_unused]] auto &forms = shell::TMenuPrin::formsDoMenu();
}

} // namespace estoque
