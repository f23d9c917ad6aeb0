#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace cadastros {

// Counter-order numbers of the fiscal-printer pre-sale, one generator GENPDV<branch> per branch.
class TGenPDV
{
public:
    explicit TGenPDV(db::Conexao &conexao);

    // The next number of the branch. Numbers already used by the branch's type "55" orders are
    // skipped; every candidate comes from the generator, so two workstations never share one.
    int FProximoCodPedido(const QString &codEmpresa);

    // "GENPDV" + the two-character branch code; throws ErroNegocio for a code that is not one.
    static QString FNomeGerador(const QString &codEmpresa);

private:
    db::Conexao &m_conexao;
};

} // namespace cadastros
