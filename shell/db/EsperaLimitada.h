#pragma once

#include "shell/db/Conexao.h"

#include <chrono>

namespace db {

// Runs statements of one connection that should end at once unless they wait for a row lock, and
// gives up on such a wait after a limit instead of the transaction's lock timeout (whole seconds):
// a statement still running at the limit is cancelled from a second attachment of the same
// database (removing it from MON$STATEMENTS) and ErroDeadlock is thrown. The transaction stays
// usable; only the statement's own work is undone.
class EsperaLimitada
{
public:
    explicit EsperaLimitada(Conexao &conexao);

    Resultado executar(Comando &comando, std::chrono::milliseconds limite);
    // True when the last executar() was cancelled at its limit.
    bool cancelou() const { return m_cancelou; }

private:
    Conexao &m_conexao;
    std::int64_t m_anexo = 0; // CURRENT_CONNECTION of the connection
    bool m_cancelou = false;
};

} // namespace db
