#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <initializer_list>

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
// While one lives on a connection, FValorParametro reads each table's first row once, all its
// columns in one statement, and answers from it: a routine that reads many settings inside a
// transaction holding shared rows (stock, counters) then reads them before it takes any, and
// a value another workstation changes meanwhile is seen by the next routine. A second one on the
// same connection joins the first. `tabelas` are read at once.
class ParametrosLidosUmaVez
{
public:
    explicit ParametrosLidosUmaVez(db::Conexao &conexao, std::initializer_list<const char *> tabelas = {});
    ~ParametrosLidosUmaVez();
    ParametrosLidosUmaVez(const ParametrosLidosUmaVez &) = delete;
    ParametrosLidosUmaVez &operator=(const ParametrosLidosUmaVez &) = delete;

private:
    const void *m_chave = nullptr; // the connection's state, while this one owns its memory
};

// Declared width, in characters, of a text column; -1 for a missing or non-text column.
int FLarguraCampo(db::Conexao &conexao, const QString &tabela, const QString &campo);

} // namespace shell
