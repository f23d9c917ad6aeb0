#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <vector>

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

// Rows of one writer joined and written together, each as PGravaMovLog writes it (its time taken
// as it is joined): a writer that holds rows other workstations wait on pays one round trip for
// them instead of one per row. Sent in the order joined, inside the caller's transaction; a lone
// row goes as its own statement.
class LoteMovLog
{
public:
    void junta(const Sessao &sessao, const QString &nomeTab, const QString &chave, const QString &acao,
               const QString &observacao = {});
    bool vazio() const { return m_linhas.empty(); }
    // Writes the rows joined and empties the batch; a failure reaches the caller, the rows unwritten.
    void envia(db::Conexao &conexao);

private:
    struct Linha
    {
        QString nomeTab, chave, acao, usuario, hora, sistema, observacao;
    };
    std::vector<Linha> m_linhas;
};

// The same when PARACAD.USARLOG is "S"; true when a row was written.
bool PGravaMovLogDbx(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                     const QString &acao, const QString &observacao);

} // namespace shell
