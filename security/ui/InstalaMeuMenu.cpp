#include "CadDigitais.h"
#include "CadUsuarios.h"
#include "InstalaSeguranca.h"

#include "shell/ui/MenuPrin.h"

namespace seguranca {

// No item of the main menu tree opens these forms: the favourite menu builds its own items
// (PMontaMeuMenu), the password change and the idle lock belong to the login window. The users
// register's fingerprint button runs the enrolment form.
void instalaMeuMenu()
{
    TCadUsuarios::cadastroDigitais() = [](const TDigitais &digitais, const QString &usuario,
                                          QWidget *pai) -> std::optional<TDigitais> {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu || !LeitorBiometrico())
            return std::nullopt;
        TCadDigitais form(menu->dados().CnCorvane(), pai);
        const TDigitais novas = form.PExecuta(digitais, usuario);
        if (novas == digitais)
            return std::nullopt;
        return novas;
    };
}

} // namespace seguranca
