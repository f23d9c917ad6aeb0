#pragma once

#include "pdv/relatorios/TotaisDia.h"

// "SOMATORIO DE VENDAS ECF": the fiscal-coupon sales (type "56" orders with their ENCERRA coupon),
// the totals by payment kind, the coupon returns (added to contexto.totais.devolucoes) and the box.
namespace pdv {

void PImprimeVendasECF(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                       impressao::TPrintFast &pf);

} // namespace pdv
