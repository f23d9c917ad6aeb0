#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// The release of an entry whose typed totals differ from the calculated ones (PARACAD
// DifNFEntradaProd 2): a manager's own user and password, never a shared text.
namespace compras {

inline const QString kPerguntaLiberacaoTotais = QStringLiteral(
    "Existe uma diferença entre os totais informado e o calculado!\rDeseja informar a senha de liberação?");

// Accepted: a MOVLOG row of the entry (NFENTRC, branch/invoice/supplier) names the manager who
// released it, in the caller's transaction. Refused: an empty password, credentials that are not
// accepted ("Senha de Liberação incorreta." for a wrong password), or a user who is no manager.
shell::Recusa FLiberaTotaisEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const QString &usuario,
                                   const QString &senha, const QString &numeroNf, const QString &codFornec);

} // namespace compras
