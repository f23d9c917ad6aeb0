#pragma once
// The pick list of a run-time parameter (TABELALOOKUP, CHAVELOOKUP, CAMPOLISTAGEM): the table and
// its two columns are looked up in the catalogue and written as quoted identifiers of the names
// found there, and the list is read in the connection's read-only transaction.

#include "shell/db/Resultado.h"

#include <QString>

namespace db {
class Conexao;
}

namespace relatorios::consultas {

// "select distinct KEY, LIST from TABLE order by LIST" with the catalogue's names quoted; columns
// CHAVE and LISTAGEM. A table or column the catalogue lacks, or a call inside an explicit
// transaction, throws ErroDefinicao naming the parameter.
db::Resultado FListaParametro(db::Conexao &conexao, const QString &parametro, const QString &tabela,
                              const QString &chave, const QString &listagem);

} // namespace relatorios::consultas
