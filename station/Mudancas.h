#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/Integracao.h"

#include <QString>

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

void registraMudancaPosto(db::Conexao &conexao, const ChavesMudanca &chaves, const QString &acao,
                          const std::vector<shell::CampoIntegracao> &campos, const QString &origem);

} // namespace posto
