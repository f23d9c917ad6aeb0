#include "InstalaSeguranca.h"

#include "security/ui/CadUsuarios.h"
#include "shell/ui/MenuPrin.h"

namespace seguranca {

void instalaUsuarios()
{
    shell::TMenuPrin::FormDoMenu f;
    f.cria = [](shell::TMenuPrin &) -> QWidget * {
        auto *form = new TCadUsuarios();
        form->FormCreate();
        CadUsuarios = form;
        return form;
    };
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("CdUsu")] = f;
}

} // namespace seguranca
