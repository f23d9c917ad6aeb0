#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace shell {

// The shared transaction helpers: one transaction per connection, read committed. Starting
// while one is active joins it; the first commit or rollback ends it; commit or rollback
// without one does nothing. Errors of the commit or rollback itself reach the caller.
void PIniciaTransacao(db::Conexao &conexao);
void PConfirmaTransacao(db::Conexao &conexao);
void PDesfazTransacao(db::Conexao &conexao);

// First call of the writers that work inside their caller's transaction: without one each of
// their statements would commit on its own, and the caller's rollback would undo nothing.
// Throws db::ErroUso naming the routine.
void exigeTransacao(const db::Conexao &conexao, const QString &rotina);

// Schema probes: true when the table (or view) has a column at all / has that column.
// Names are upper-cased.
bool FExisteTabela(db::Conexao &conexao, const QString &tabela);
bool FExisteCampo(db::Conexao &conexao, const QString &tabela, const QString &campo);
// The first row's value of a single-row parameter table's column, trimmed; empty when the column
// or a row is missing. Table and column are the caller's own names, never typed text.
QString FValorParametro(db::Conexao &conexao, const QString &tabela, const QString &coluna);
QString FValorParametro(db::Conexao &conexao, const char *tabela, const char *coluna);
// How a yes/no column's "S" is read: in either case, or only as the capital letter itself.
enum class LeituraSim
{
    QualquerCaixa,
    SoMaiuscula
};
// The parameter tables' yes/no columns: true when that value is "S", read as `leitura` says.
bool FParametroSim(db::Conexao &conexao, const QString &tabela, const QString &coluna,
                   LeituraSim leitura = LeituraSim::QualquerCaixa);
bool FParametroSim(db::Conexao &conexao, const char *tabela, const char *coluna,
                   LeituraSim leitura = LeituraSim::QualquerCaixa);
// Declared width, in characters, of a text column; -1 for a missing or non-text column.
int FLarguraCampo(db::Conexao &conexao, const QString &tabela, const QString &campo);

} // namespace shell
