#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// The audit log MOVLOG: one row per change of a business record. The writers run inside the
// caller's transaction and let every database error reach it: no audit row is ever lost
// silently.
namespace shell {

// "Inclusão", "Exclusão", "Alteração", "Desativou", "Liquidação", "Protesto", "Prorrogação",
// "Transferência", "Estorno", "Liberacao" for I, E, A, D, L, P, R, F, S, C; empty otherwise.
QString FTextoAcaoLog(const QString &letra);

// PARACAD.USARLOG is "S".
bool FUsarLog(db::Conexao &conexao);

// Writes one row: NOMETAB upper case, the action's text, the session's user, the server's current
// timestamp, the workstation's time "hh:mm:ss" and the session's system code. The caller checks
// USARLOG.
void PGravaMovLog(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                  const QString &acao, const QString &observacao = {});

// The same when PARACAD.USARLOG is "S"; true when a row was written.
bool PGravaMovLogDbx(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                     const QString &acao, const QString &observacao);

} // namespace shell
