#include "GravaEmTransacao.h"

#include "shell/db/UnidadeTrabalho.h"

namespace posto {

void PGravaEmTransacao(db::Conexao &conexao, const QString &lead, const std::function<void()> &escritas)
{
    shell::PExecutaUnidade(conexao, escritas, [&](const QString &motivo) { return lead + motivo; });
}

} // namespace posto
