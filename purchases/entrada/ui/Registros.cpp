#include "Registros.h"

#include "EntProd.h"
#include "FiltroNFEntC.h"
#include "FinalizacaoTela.h"
#include "GravacaoTela.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace compras {

void instalaFormsCompras()
{
    // "Entrada de &Produtos" (Ctrl+F5) and the speed button "SpEntProd": kept once by the menu.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("EnProd")] = cadastros::formDoMenu<TFEntProd>();
    instalaGravacaoEntrada();
    instalaListagemNotasEntrada();
    instalaFinalizacaoEntrada();
}

} // namespace compras
