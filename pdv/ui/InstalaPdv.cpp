#include "InstalaPdv.h"

#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PDVNFisc.h"
#include "registers/ui/FormDoMenu.h"

namespace pdv {

void instalaFormsPdv()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("NFiscal")] = cadastros::formDoMenu<TFPDVNFisc>();
    // F12's closing form, on the main window's connection as the order screen is.
    static DialogoEncerramento encerramento(
        []() -> db::Conexao & { return shell::TMenuPrin::MenuPrin()->dados().CnCorvane(); });
    servicosPdv().encerramento = &encerramento;
}

} // namespace pdv
