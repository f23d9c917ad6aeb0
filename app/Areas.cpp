#include "Areas.h"

#include "clients/Registros.h"
#include "products/Classificacao.h"
#include "registers/Cadastros.h"

namespace app {

void registraAreas()
{
    cadastros::registraCadastros();
    produtos::registraCadastros();
    clientes::registraCadastros();
}

} // namespace app
