#include "pdv/relatorios/LiquidacoesTotaisDia.h"

namespace pdv {

void PImprimeLiquidacoes(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &, impressao::TPrintFast &)
{
}

} // namespace pdv
