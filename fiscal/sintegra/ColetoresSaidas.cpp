#include "fiscal/sintegra/ColetoresSaidas.h"

#include "fiscal/sintegra/Checagens.h"
#include "fiscal/sintegra/ColetaECF.h"
#include "fiscal/sintegra/Inventario.h"
#include "fiscal/sintegra/NotasSaida.h"
#include "fiscal/sintegra/Registros88.h"

namespace sintegra {

void PInstalaColetoresSaidas(Coletores &c)
{
    c.NotasSaida = PVerificaNotasSaida;
    c.SequenciaNotas = [](db::Conexao &, const shell::Sessao &, const OpcoesGeracao &, TDMSintegra &dm) {
        PVerificaSequenciaNotas(dm, [&dm](const QString &passo) { dm.PMostraPasso(passo); });
    };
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
