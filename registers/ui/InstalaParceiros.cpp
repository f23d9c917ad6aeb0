#include "InstalaCadastros.h"
#include "Parceiros.h"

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
