#include "InstalaSeguranca.h"
#include "TelaSenha.h"

#include "shell/ui/MenuPrin.h"

#include <QPointer>

namespace seguranca {

void instalaLogin()
{
    shell::TMenuPrin::telaLogin() = [](shell::TMenuPrin &menu) {
        // One login window for the whole run, kept with the main window that created it.
        static QPointer<TTelaSenha> tela;
        if (!tela || tela->parent() != &menu)
            tela = new TTelaSenha(menu.dados().CnCorvane(), shell::FArvoreMenu(), &menu);
        if (tela->executa(&menu))
            return true;
        // Also on a change of user, where the main window does not close by itself.
        menu.close();
        return false;
    };
}

} // namespace seguranca
