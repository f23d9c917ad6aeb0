#include "Registros.h"

#include "Bombas.h"
#include "Tanques.h"
#include "Turnos.h"

namespace posto {

std::vector<const shell::DescricaoCadastro *> cadastrosPosto()
{
    return {&descricaoTanques(), &descricaoBombas(), &descricaoTurnos()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosPosto());
}

} // namespace posto
