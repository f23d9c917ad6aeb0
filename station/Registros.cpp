#include "Registros.h"

namespace posto {

std::vector<const shell::DescricaoCadastro *> cadastrosPosto()
{
    return {};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosPosto());
}

} // namespace posto
