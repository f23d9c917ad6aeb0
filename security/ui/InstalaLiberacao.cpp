#include "InstalaSeguranca.h"
#include "SenhaLParam.h"

#include "security/LiberaParametro.h"
#include "shell/ui/MenuPrin.h"

namespace seguranca {

void instalaLiberacao()
{
    liberaParametroInstalado() = [](const QString &chave, bool verificar) {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return false; // no main connection: never save unchecked
        TFSenhaLParam dialogo(menu->dados().CnCorvane());
        return dialogo.FLiberaParametro(chave, verificar);
    };
}

} // namespace seguranca
