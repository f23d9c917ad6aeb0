#include "clients/ui/InstalaCreditos.h"

#include "clients/ui/IncCr.h"
#include "clients/ui/LibCad.h"
#include "clients/ui/PesqCheques.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace clientes {

void instalaFormsCreditos()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("InclCre")] = cadastros::formDoMenu<TFIncCr>();      // "C&rédito"
    forms[QStringLiteral("Cad00022")] = cadastros::formDoMenu<TFLiBCad>();    // "&Liberação do Cadastro"
    forms[QStringLiteral("PesqCh")] = cadastros::formDoMenu<TFPesqCheques>(); // "&Cheques em Aberto"
}

} // namespace clientes
