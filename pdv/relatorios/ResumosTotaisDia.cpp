#include "pdv/relatorios/ResumosTotaisDia.h"

namespace pdv {

void PImprimeConvenios(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &, impressao::TPrintFast &) {}

void PImprimePrazos(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &, impressao::TPrintFast &) {}

void PImprimeCheques(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &, impressao::TPrintFast &) {}

void PImprimeAutorizacoesDesconto(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &,
                                  impressao::TPrintFast &)
{
}

void PImprimeTotaisUsuario(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &, impressao::TPrintFast &)
{
}

} // namespace pdv
