#include "fiscal/sintegra/ColetoresSaidas.h"

#include "fiscal/sintegra/ColetaECF.h"
#include "fiscal/sintegra/Inventario.h"
#include "fiscal/sintegra/Registros88.h"

namespace sintegra {

void PInstalaColetoresSaidas(Coletores &c)
{
    c.ECF = PVerificaECF;
    c.Inventario = PGeraInventario;
    c.InventarioSAPI = PGeraInventarioSAPI;
    c.InventarioGAM = PGeraInventarioGAM;
    c.SemMovimentoEntradas = PGeraSemMovimentoEntradas;
    c.SemMovimentoSaidas = PGeraSemMovimentoSaidas;
    c.Tipo88EAN = PGeraTipo88EAN;
    c.Tipo88DV = PGeraTipo88DV;
}

} // namespace sintegra
