#include "CadastrosEmpresa.h"
#include "FormDoMenu.h"
#include "InstalaCadastros.h"

namespace cadastros {

void instalaEmpresa()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00027")] = formDoMenu<TCadEst>();
    forms[QStringLiteral("Cad00028")] = formDoMenu<TFrmCadBairro>();
    forms[QStringLiteral("Cad00033")] = formDoMenu<TCadTipoOP>();
    forms[QStringLiteral("Cad00040")] = formDoMenu<TCadForma>();
    forms[QStringLiteral("Causa")] = formDoMenu<TFCdCausa>();
    forms[QStringLiteral("CdFili")] = formDoMenu<TCadFili>();
}

} // namespace cadastros
