#pragma once

#include "shell/db/Conexao.h"

#include <initializer_list>

namespace dbupdate {

// One row of a default print layout (TABPDV, TABULANF: the same columns). A row not selected is a
// setting row: fixed, and where the pass over the rows stops.
struct LinhaTabulacao
{
    const char *nome, *tipo, *tabela, *campo;
    int linha, coluna, tamanho, decimais;
    const char *rotulo, *produto, *selecionado;
};

// Writes the rows, numbered in their order, only while the table is empty (a layout the users made
// is kept). `extras`: columns the table adds, with their fixed SQL values.
void semeiaTabulacao(db::Conexao &c, const QString &tabela, std::initializer_list<LinhaTabulacao> linhas,
                     const QString &colunasExtras = {}, const QString &valoresExtras = {});

} // namespace dbupdate
