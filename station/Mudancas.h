#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/Sessao.h"
#include "station/ParametrosSql.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

// The audit and integration rows the station registers leave for each row they write: the audit
// row when PARACAD.USARLOG is "S", the integration row when the integration is on; inside the
// caller's transaction.
namespace posto {

struct ChavesMudanca
{
    QString tabelaLog, chaveLog;     // MOVLOG: table name and key
    QString tabelaInteg, chaveInteg; // MVINTEG: table name and key
};

void registraMudancaPosto(db::Conexao &conexao, const shell::Sessao &sessao, const ChavesMudanca &chaves,
                          const QString &acao, const std::vector<shell::CampoIntegracao> &campos,
                          const QString &origem);

// The integration row's values: every column of the row as read back, in order.
std::vector<shell::CampoIntegracao> FCamposDaLinha(const db::Linha &linha);

// Which of the two rows a save of many rows writes, read once at its start.
struct Registros
{
    bool log = false;
    bool integ = false;
    shell::Sessao sessao; // who writes, and the movement date of what is written
};
Registros FRegistros(db::Conexao &conexao, shell::Sessao sessao);

// For one written row of `tabela` (also the table of both rows and the integration's origin): the
// integration row, key joined with ";", with the row's values read back by `sqlLinha` (none when
// not given or the row is gone: a deletion), and the audit row, key joined without separator. Only
// the parameters `sqlLinha` names are bound.
void registraLinhaPosto(db::Conexao &conexao, const Registros &r, const QString &tabela,
                        const QStringList &chave, const QString &acao, const QString &sqlLinha = {},
                        const ParametrosSql &parametros = {});
// As above, the row's values read back by `leLinha` (the owner's reader of a table of another
// area), only when the integration row is written.
void registraLinhaPosto(db::Conexao &conexao, const Registros &r, const QString &tabela,
                        const QStringList &chave, const QString &acao,
                        const std::function<db::Resultado()> &leLinha);

} // namespace posto
