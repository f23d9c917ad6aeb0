#include "Registros.h"

#include "shell/ui/MenuPrin.h"

namespace posto {

void instalaFormsPosto()
{
    [[maybe_unused]] auto &forms = shell::TMenuPrin::formsDoMenu();
}

} // namespace posto
