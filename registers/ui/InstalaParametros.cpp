#include "FormDoMenu.h"
#include "InstalaCadastros.h"
#include "LayoutImpressaoForm.h"
#include "ParametrosForm.h"

namespace cadastros {

void instalaParametros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("ParaGer")] = formDoMenu<TFCadPaGe>();
    forms[QStringLiteral("ParaLoc")] = formDoMenu<TFCdPaFa>();
    forms[QStringLiteral("TabNF")] = formDoMenu<TFTabNF>();
    forms[QStringLiteral("TabPdv")] = formDoMenu<TFTabPdv>();
}

} // namespace cadastros
