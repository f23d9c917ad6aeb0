#pragma once

#include "pdv/relatorios/TotaisDia.h"

// The day totals' short summaries: agreements, payment terms, cheques, the orders with their
// discounts and the releasing user, and the orders per user. Each writes on the started job of
// RelatorioTotaisDia and reads the context (filters, order types, the main listing's totals).
namespace pdv {

// The totals by agreement (always).
void PImprimeConvenios(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                       impressao::TPrintFast &pf);
// The freight total and the order totals by payment term (always).
void PImprimePrazos(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                    impressao::TPrintFast &pf);
// The two cheque pages, general and of the sales (with cheques).
void PImprimeCheques(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                     impressao::TPrintFast &pf);
// The orders with their discounts and releases (with autorizaDesc); the page header stays off after.
void PImprimeAutorizacoesDesconto(db::Conexao &conexao, const shell::Sessao &sessao,
                                  ContextoTotaisDia &contexto, impressao::TPrintFast &pf);
// The count of orders per user (with impTotalPorUsuario).
void PImprimeTotaisUsuario(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                           impressao::TPrintFast &pf);

} // namespace pdv
