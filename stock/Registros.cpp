#include "Registros.h"

namespace estoque {

std::vector<const shell::DescricaoCadastro *> cadastrosEstoque()
{
    return {};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosEstoque());
}

} // namespace estoque
