#include "InstalaSeguranca.h"

#include "security/ui/CadUsuarios.h"
#include "shell/ui/MenuPrin.h"

namespace seguranca {

void instalaUsuarios()
{
    // The menu keeps the open instance (TMenuPrin::formAberto).
    shell::TMenuPrin::FormDoMenu f;
    f.cria = [](shell::TMenuPrin &) -> QWidget * {
        auto *form = new TCadUsuarios();
        form->FormCreate();
        return form;
    };
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("CdUsu")] = f;
}

} // namespace seguranca
