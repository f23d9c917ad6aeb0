#pragma once
// The blanks of a registered supplier completed from another document (an imported NF-e's emitter):
// what is filled stays, only blank columns take the value given.
#include "shell/db/Conexao.h"

#include <QString>

#include <utility>
#include <vector>

namespace fornecedores {

// Sets each column of `valores` that is blank (empty after trimming, or NULL) on the supplier
// `codFornec`, cut to the column's width; a value left empty is skipped. The columns come from a fixed
// list (NOME, NOMEFANTASIA, ENDERECO, BAIRRO, ESTADO, CEP, FONE, INSCEST, PESSOA_FJ, CODCIDADE); another
// throws db::ErroUso. Inside the caller's transaction; values bound.
void PCompletaFornecedor(db::Conexao &conexao, const QString &codFornec,
                         const std::vector<std::pair<QString, QString>> &valores);

} // namespace fornecedores
