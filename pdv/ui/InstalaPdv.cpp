#include "InstalaPdv.h"

#include "pdv/ui/PDVNFisc.h"
#include "registers/ui/FormDoMenu.h"

namespace pdv {

void instalaFormsPdv()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("NFiscal")] = cadastros::formDoMenu<TFPDVNFisc>();
}

} // namespace pdv
