#include "FormDoMenu.h"
#include "InstalaCadastros.h"
#include "Parceiros.h"

namespace cadastros {

void instalaParceiros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("CdTran")] = formDoMenu(FCadTrans);
    forms[QStringLiteral("Cad00020")] = formDoMenu(FCdClCli);
    forms[QStringLiteral("Cad00016")] = formDoMenu(FCdPracTr);
    forms[QStringLiteral("Cad00026")] = formDoMenu(CadCid);
    forms[QStringLiteral("Cad00030")] = formDoMenu(CdSegm);
    forms[QStringLiteral("Cad00038")] = formDoMenu(CadTipFor);
    forms[QStringLiteral("CtCtb")] = formDoMenu(CadCtCtb);
    forms[QStringLiteral("Cad00039")] = formDoMenu(CadPContas);
}

} // namespace cadastros
