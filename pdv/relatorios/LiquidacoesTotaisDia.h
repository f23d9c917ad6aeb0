#pragma once

#include "pdv/relatorios/TotaisDia.h"

// The day totals' settlements of receivables (with liquidados): the list of settlements, the single
// ones by payment form, the grouped ones and those by client, restricted to contexto.selecaoFormas.
namespace pdv {

void PImprimeLiquidacoes(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                         impressao::TPrintFast &pf);

} // namespace pdv
