#include "InstalaCadastros.h"

#include "LayoutImpressaoForm.h"
#include "ParametrosForm.h"

#include "shell/ui/MenuPrin.h"

namespace cadastros {

namespace {

// Each form lives in its global while open; the menu brings an open one forward.
template <typename Form> shell::TMenuPrin::FormDoMenu formDoMenu(QPointer<Form> &global)
{
    shell::TMenuPrin::FormDoMenu f;
    f.cria = [&global](shell::TMenuPrin &menu) -> QWidget * {
        global = new Form(menu.dados().CnCorvane());
        return global;
    };
    return f;
}

} // namespace

void instalaParametros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("ParaGer")] = formDoMenu(FCadPaGe);
    forms[QStringLiteral("ParaLoc")] = formDoMenu(FCdPaFa);
    forms[QStringLiteral("TabNF")] = formDoMenu(FTabNF);
    forms[QStringLiteral("TabPdv")] = formDoMenu(FTabPdv);
}

} // namespace cadastros
