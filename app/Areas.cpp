#include "Areas.h"

#include "registers/Cadastros.h"

namespace app {

void registraAreas()
{
    cadastros::registraCadastros();
}

} // namespace app
