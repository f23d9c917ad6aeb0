#include "Areas.h"

#include "products/Classificacao.h"
#include "registers/Cadastros.h"

namespace app {

void registraAreas()
{
    cadastros::registraCadastros();
    produtos::registraCadastros();
}

} // namespace app
