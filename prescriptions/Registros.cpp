#include "Registros.h"

namespace receitas {

std::vector<const shell::DescricaoCadastro *> cadastrosReceitas()
{
    return {};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosReceitas());
}

} // namespace receitas
