#include "Registros.h"

#include "Bombas.h"
#include "ContratosCombustivel.h"
#include "PrecoPromSegmento.h"
#include "Tanques.h"
#include "Turnos.h"

namespace posto {

std::vector<const shell::DescricaoCadastro *> cadastrosPosto()
{
    return {&descricaoTanques(), &descricaoBombas(), &descricaoTurnos(), &descricaoContratos(),
            &descricaoPrecosSegmento()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosPosto());
}

} // namespace posto
