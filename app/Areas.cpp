#include "Areas.h"

#include "clients/Registros.h"
#include "products/Classificacao.h"
#include "registers/Cadastros.h"
#include "suppliers/Vendedores.h"

namespace app {

void registraAreas()
{
    cadastros::registraCadastros();
    produtos::registraCadastros();
    clientes::registraCadastros();
    fornecedores::registraCadastros();
}

} // namespace app
