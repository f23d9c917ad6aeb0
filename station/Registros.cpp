#include "Registros.h"

#include "Bombas.h"
#include "ContratosCombustivel.h"
#include "Tanques.h"
#include "Turnos.h"

namespace posto {

std::vector<const shell::DescricaoCadastro *> cadastrosPosto()
{
    return {&descricaoTanques(), &descricaoBombas(), &descricaoTurnos(), &descricaoContratos()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosPosto());
}

} // namespace posto
