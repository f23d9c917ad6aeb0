#include "FormDoMenu.h"
#include "InstalaCadastros.h"
#include "LayoutImpressaoForm.h"
#include "ParametrosForm.h"

namespace cadastros {

void instalaParametros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("ParaGer")] = formDoMenu(FCadPaGe);
    forms[QStringLiteral("ParaLoc")] = formDoMenu(FCdPaFa);
    forms[QStringLiteral("TabNF")] = formDoMenu(FTabNF);
    forms[QStringLiteral("TabPdv")] = formDoMenu(FTabPdv);
}

} // namespace cadastros
