#include "GravaEmTransacao.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

namespace posto {

void PGravaEmTransacao(db::Conexao &conexao, const QString &lead, const std::function<void()> &escritas)
{
    const bool propria = !conexao.emTransacao();
    if (propria)
        shell::PIniciaTransacao(conexao);
    try {
        escritas();
        if (propria)
            shell::PConfirmaTransacao(conexao);
    } catch (const std::exception &e) {
        if (propria)
            shell::PDesfazTransacao(conexao);
        if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
            throw shell::ErroNegocio(lead + n->texto());
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    }
}

} // namespace posto
