#pragma once

#include "pdv/relatorios/TotaisDia.h"

// "FECHAMENTO DE CAIXA": the settlements and the sales of the period line by line, payment form by
// payment form, down to what the cash should hold.
namespace pdv {

void PImprimeFechamentoCaixa(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                             impressao::TPrintFast &pf);

} // namespace pdv
