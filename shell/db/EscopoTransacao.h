#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// Who owns a transaction of a save. One save starts it (TransacaoDona) and alone ends it; the
// routines below it receive an EscopoTransacao, which writes inside it and has no way to commit or
// roll back.
namespace db {

// The caller's open transaction, handed down to a writer.
class EscopoTransacao
{
public:
    // Throws db::ErroUso naming `rotina` when the connection has no transaction open: each
    // statement would then commit on its own and the owner's rollback would undo nothing.
    EscopoTransacao(Conexao &conexao, const QString &rotina);

    Conexao &conexao() const { return *m_conexao; }

private:
    Conexao *m_conexao;
};

// The transaction of one save, started here. A transaction already open on the connection is
// another routine's, left unfinished: it throws db::ErroUso naming `rotina` and leaves that one
// as it is (neither committed nor rolled back). Rolled back on destruction unless confirmed.
class TransacaoDona
{
public:
    TransacaoDona(Conexao &conexao, const QString &rotina);
    ~TransacaoDona();
    TransacaoDona(const TransacaoDona &) = delete;
    TransacaoDona &operator=(const TransacaoDona &) = delete;

    void confirmar();
    void desfazer();
    bool ativa() const { return !m_terminada; }
    // Throws db::ErroUso once the transaction has ended.
    EscopoTransacao escopo() const;
    Conexao &conexao() const { return m_conexao; }

private:
    Conexao &m_conexao;
    QString m_rotina;
    bool m_terminada = false;
};

} // namespace db

namespace shell {

// Called inside a catch block: the failure being handled as the clerk reads it after `prefixo` (a
// lock conflict as kMensagemConcorrencia, a refusal or a database error as its own text). A misuse
// (db::ErroUso) is the program's fault and, like any other exception, goes on as it came.
QString FTextoFalhaTransacao(const QString &prefixo);

} // namespace shell
