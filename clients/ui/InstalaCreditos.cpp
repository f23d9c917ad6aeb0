#include "clients/ui/InstalaCreditos.h"

#include "clients/ui/IncCr.h"
#include "clients/ui/LibCad.h"
#include "clients/ui/PesqCheques.h"
#include "shell/ui/MenuPrin.h"

namespace clientes {

namespace {

template <typename Form> shell::TMenuPrin::FormDoMenu form(QPointer<Form> &global)
{
    return {[&global](shell::TMenuPrin &) -> QWidget * {
        global = new Form;
        return global;
    }};
}

} // namespace

void instalaFormsCreditos()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("InclCre")] = form(FIncCr);      // "C&rédito"
    forms[QStringLiteral("Cad00022")] = form(FLiBCad);    // "&Liberação do Cadastro"
    forms[QStringLiteral("PesqCh")] = form(FPesqCheques); // "&Cheques em Aberto"
}

} // namespace clientes
