#pragma once

#include "reports/common/Relatorio.h"
#include "reports/station/Cupons.h"

// "Vendas ECF por Período / Turno": the coupon items day by day and sale by sale (133 columns),
// with the group and product summaries over whole days, or the summaries alone.
namespace relatorios {

struct FiltrosVendasEcf
{
    // Branch, period, group; the shift only under "Turno", the hours only under "Horas".
    FiltroCupons cupons;
    QString textoIni, textoFim; // the period as typed, for the heading
    bool porHoras = false;      // "Horas" instead of "Turno"
    QString descricaoTurno;     // the shift look-up's text
    bool resumoGrupos = false, resumoProdutos = false, apenasResumo = false;
};

Desfecho PImprimeVendasEcf(db::Conexao &conexao, const FiltrosVendasEcf &f, Pagina &pagina,
                           const Andamento &andamento);

} // namespace relatorios
