#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

// The doctors' search: the doctors whose name begins with the typed text (all of them for an empty
// text), by name, through the registers' shared name search.
namespace receitas {

struct MedicoPesquisado
{
    QString codigo, crm, nome, endereco;
};

std::vector<MedicoPesquisado> FPesquisaMedicos(db::Conexao &conexao, const QString &texto);

} // namespace receitas
