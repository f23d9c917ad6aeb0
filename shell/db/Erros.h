#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

// A database error with Firebird's error codes (the gds codes of the status vector, in order).
// The subclasses below are what callers catch by kind; everything else stays ErroBanco.
class ErroBanco : public std::runtime_error
{
public:
    ErroBanco(const QString &mensagem, std::vector<long> codigos = {});

    const QString &mensagem() const { return m_mensagem; }
    const std::vector<long> &codigos() const { return m_codigos; }
    bool tem(long codigo) const;
    // Name of the database exception for a raised PSQL exception; empty otherwise.
    const QString &nomeExcecao() const { return m_nomeExcecao; }
    void defineNomeExcecao(const QString &nome) { m_nomeExcecao = nome; }

private:
    QString m_mensagem;
    std::vector<long> m_codigos;
    QString m_nomeExcecao;
};

// Lock conflicts: deadlock, update conflict, lock timeout. A retry of the whole unit of work, in a
// new transaction, may succeed.
class ErroDeadlock : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
    // Another transaction held the lock for the whole lock timeout.
    bool esperaEsgotada() const;
};

// Primary or unique key violation.
class ErroChaveDuplicada : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

// Foreign key violation.
class ErroChaveEstrangeira : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

// A table, column or procedure named in a statement does not exist.
class ErroObjetoInexistente : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

// An exception raised by PSQL code (EXCEPTION name).
class ErroExcecaoBanco : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

// The database cannot be reached or opened (wrong path, server down, login refused).
class ErroConexao : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

// A database file opened without a server is held by another program: the engine serves one
// program per file, a server several.
class ErroBancoEmUso : public ErroConexao
{
public:
    using ErroConexao::ErroConexao;
};

// Misuse of the layer itself (no connection, unknown parameter name...).
class ErroUso : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

} // namespace db
