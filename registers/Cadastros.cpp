#include "Cadastros.h"

#include "registers/CadastrosEmpresa.h"
#include "registers/Parceiros.h"

namespace cadastros {

void registraCadastros()
{
    shell::registraCadastros(cadastrosEmpresa());
    shell::registraCadastros(cadastrosParceiros());
}

} // namespace cadastros
