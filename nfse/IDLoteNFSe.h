#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace nfse {

// Batch and RPS numbers of a branch, and its RPS series and type. Each call runs on the connection as it
// stands (a transaction of the caller's, or the connection's own); a number drawn stays drawn even when
// that transaction rolls back.
class TIDLoteNFSe
{
public:
    TIDLoteNFSe(db::Conexao &conexao, const QString &codEmpresa);

    // "1" draws the next batch number, "0" reads the last one drawn. The increment must be a whole
    // number: it never reaches the statement as text.
    QString FNumeroLote(const QString &incremento);
    QString FNumeroRPS();
    // PARANFSE.SERIERPS / TIPORPS of the branch; "00001" / "1" without a row or when null (an empty
    // value is returned as it is).
    QString FSerieRPS();
    QString FTipoRPS();

private:
    QString parametro(const char *coluna, const QString &padrao);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
};

} // namespace nfse
