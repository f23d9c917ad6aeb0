#include "CadastrosEmpresa.h"
#include "FormDoMenu.h"
#include "InstalaCadastros.h"

namespace cadastros {

void instalaEmpresa()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00027")] = formDoMenu(CadEst);
    forms[QStringLiteral("Cad00028")] = formDoMenu(FrmCadBairro);
    forms[QStringLiteral("Cad00033")] = formDoMenu(CadTipoOP);
    forms[QStringLiteral("Cad00040")] = formDoMenu(CadForma);
    forms[QStringLiteral("Causa")] = formDoMenu(FCdCausa);
    forms[QStringLiteral("CdFili")] = formDoMenu(CadFili);
}

} // namespace cadastros
