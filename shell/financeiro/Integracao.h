#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <vector>

// The integration queue MVINTEG: one row per inserted, changed or deleted record of an integrated
// table, with the record's values packed into CAMPO1 to CAMPO5 and the blob CAMPO6. An outside
// integration reads the rows, so the layout below is fixed. The writer runs inside the caller's
// transaction; every failure reaches the caller, no value is dropped.
namespace shell {

// One field of the source record, in field order. Memo fields are left out of the packing.
struct CampoIntegracao
{
    db::Valor valor;
    bool memo = false;
};

// The value text of one field: numbers (double and Decimal) as the value times 10000 in 16
// digits ("0000000000025000" for 2.5; a negative keeps its "-" after the zeros; a longer text
// keeps its rightmost 16 characters), booleans "True"/"False", dates "dd/mm/yyyy", date-times
// "dd/mm/yyyy hh:mm:ss", anything else its text; cut to 250 characters. NULL is empty (a NULL
// number is 0).
QString FValorMvInteg(const db::Valor &v);

// Each value in double quotes, joined by "#", cut into chunks of at most 246 characters (a
// value is never split): CAMPO1 gets the first chunk, CAMPO2 to CAMPO5 the next ones with a "#"
// in front, the last chunk goes without one; once CAMPO5 is filled the rest goes whole to CAMPO6.
struct CamposMvInteg
{
    QStringList campos; // CAMPO1..CAMPO5, empty texts for unused columns
    QString campo6;
};
CamposMvInteg FEmpacotaMvInteg(const std::vector<CampoIntegracao> &campos);

// True when every part of the key before its last ";" is non-blank.
bool FChaveMvIntegValida(const QString &chave);

// Writes one MVINTEG row (DT_MOVIMENTO now, ACAO and TABELA upper case, ALIAS "DBCORVANE" unless
// given). ErroNegocio when the source is empty (except for "E") or the key is invalid;
// `nomeOrigem` names the source in those texts.
void PGravaMvInteg(db::Conexao &conexao, const QString &tabela, const QString &chave, const QString &acao,
                   const std::vector<CampoIntegracao> &campos, const QString &nomeOrigem,
                   const QString &alias = QStringLiteral("DBCORVANE"));

} // namespace shell
