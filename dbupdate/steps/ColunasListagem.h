#pragma once

#include "shell/db/Conexao.h"

#include <initializer_list>

namespace dbupdate {

// One column of a listing's catalogue (VARCOREL); `padrao` rows are listed without configuration.
struct ColunaListagem
{
    int ordpad;
    const char *tabela, *campo, *descricao;
    int tamanho;
    const char *mascara;
    bool padrao, total;
};

// Adds the form's catalogue rows that are not there yet (by form, position, table and column),
// so a configuration the users changed is kept.
void PIncluiColunasListagem(db::Conexao &c, const QString &nomeForm,
                            std::initializer_list<ColunaListagem> colunas);

} // namespace dbupdate
