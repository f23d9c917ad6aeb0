#include "FormDoMenu.h"
#include "InstalaCadastros.h"
#include "Parceiros.h"

namespace cadastros {

void instalaParceiros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("CdTran")] = formDoMenu<TFCadTrans>();
    forms[QStringLiteral("Cad00020")] = formDoMenu<TFCdClCli>();
    forms[QStringLiteral("Cad00016")] = formDoMenu<TFCdPracTr>();
    forms[QStringLiteral("Cad00026")] = formDoMenu<TCadCid>();
    forms[QStringLiteral("Cad00030")] = formDoMenu<TCdSegm>();
    forms[QStringLiteral("Cad00038")] = formDoMenu<TCadTipFor>();
    forms[QStringLiteral("CtCtb")] = formDoMenu<TCadCtCtb>();
    forms[QStringLiteral("Cad00039")] = formDoMenu<TCadPContas>();
}

} // namespace cadastros
