#pragma once

#include "shell/db/Conexao.h"

namespace db {

// One transaction over two databases (the engine's two-phase commit through the client library):
// both commit or neither. While it lives each connection runs its statements in it as in its own
// explicit transaction; the commit or rollback of either connection ends it for both. Throws
// ErroUso when either connection already has a transaction (or both are the same).
class TransacaoDistribuida
{
public:
    TransacaoDistribuida(Conexao &principal, Conexao &outra);
    ~TransacaoDistribuida(); // rolled back unless confirmed
    TransacaoDistribuida(const TransacaoDistribuida &) = delete;
    TransacaoDistribuida &operator=(const TransacaoDistribuida &) = delete;

    void confirmar();
    void desfazer();

private:
    Conexao &m_principal;
    bool m_terminada = false;
};

} // namespace db
