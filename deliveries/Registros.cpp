#include "Registros.h"

namespace entregas {

std::vector<const shell::DescricaoCadastro *> cadastrosEntregas()
{
    return {};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosEntregas());
}

} // namespace entregas
