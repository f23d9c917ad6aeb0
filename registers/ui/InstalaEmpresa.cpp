#include "CadastrosEmpresa.h"
#include "InstalaCadastros.h"

#include "shell/ui/MenuPrin.h"

namespace cadastros {

namespace {

// The menu keeps the open instance; the form's own global follows it.
template <typename Form> shell::TMenuPrin::FormDoMenu formDoMenu(QPointer<Form> &global)
{
    return {[&global](shell::TMenuPrin &) -> QWidget * {
        global = new Form;
        return global;
    }};
}

} // namespace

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
