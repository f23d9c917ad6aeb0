#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dbupdate {

// One column of a table: name, type (a domain) and, optionally, its default.
struct Coluna
{
    const char *nome;
    const char *tipo;
    const char *padrao = nullptr;
};

// Schema changes of one update step. Every operation checks the system tables first and does
// nothing when the object is already there, so a step that failed half-way can run again.
// Firebird applies DDL when its transaction commits: the schema part of a step runs in a
// transaction of its own, before the step's data part.
class Esquema
{
public:
    explicit Esquema(db::Conexao &conexao);

    // The table and column the operation under way names: a failed step is reported with them.
    struct Local
    {
        QString tabela;
        QString campo;
    };
    const Local &local() const { return m_local; }
    void defineLocal(Local local) { m_local = std::move(local); }
    // What a statement of the program's own DDL or data names: "ALTER TABLE T ADD C", "CREATE
    // INDEX I ON T", "CREATE TRIGGER G FOR T", "UPDATE T SET C", "INSERT INTO T"...; empty when it
    // names no table.
    static Local localDoSql(const QString &sql);

    bool existeTabela(const QString &tabela) const;
    bool existeCampo(const QString &tabela, const QString &campo) const;
    bool existeIndice(const QString &indice) const;
    bool existeDominio(const QString &dominio) const;
    bool existeGerador(const QString &gerador) const;
    bool existeProcedimento(const QString &procedimento) const;
    bool existeGatilho(const QString &gatilho) const;
    bool existeRestricao(const QString &restricao) const;

    // CREATE DOMAIN nome AS definicao.
    void dominio(const QString &nome, const QString &definicao);
    // CREATE TABLE nome (corpo).
    void tabela(const QString &nome, const QString &corpo);
    // The table with its key (when missing), then each column it lacks: a table another area
    // created gets the columns this one reads, and its owner adds the rest.
    void tabela(const QString &nome, const QString &chave, std::initializer_list<Coluna> colunas);
    void campos(const QString &tabela, std::initializer_list<Coluna> colunas);
    // ALTER TABLE tabela ADD campo tipo [DEFAULT padrao] [NOT NULL]. With a default, the rows
    // that already exist get it too (in the step's data part).
    void campo(const QString &tabela, const QString &campo, const QString &tipo, const QString &padrao = {},
               bool naoNulo = false);
    void indice(const QString &nome, const QString &tabela, const QString &colunas, bool unico = false);
    void chavePrimaria(const QString &tabela, const QString &restricao, const QString &colunas);
    void gerador(const QString &nome, qint64 valorInicial = 0);
    void excecao(const QString &nome, const QString &mensagem);
    // "CREATE OR ALTER ..." texts of procedures and triggers: repeatable as they stand.
    void psql(const QString &texto);
    // Any other DDL, run as it stands (guard it with the existe* probes).
    void executar(const QString &sql);

    // Inserts one seed row (a fixed SQL value list) only while the table is still empty.
    static void semeia(db::Conexao &conexao, const QString &tabela, const QString &colunas,
                       const QString &valores);

    // Data statements queued for the data part (column defaults for existing rows).
    const QStringList &preenchimentos() const { return m_preenchimentos; }
    // The table and column of each of them, in their order.
    const std::vector<Local> &locaisPreenchimentos() const { return m_locaisPreenchimentos; }
    db::Conexao &conexao() const { return m_conexao; }

private:
    bool conta(const QString &sql, const QString &p1, const QString &p2 = {}) const;

    db::Conexao &m_conexao;
    QStringList m_preenchimentos;
    std::vector<Local> m_locaisPreenchimentos;
    Local m_local;
};

// A name read from the catalogue (a constraint, a column), to be written into DDL: checked and quoted
// as an identifier, so that whatever it holds stays one name. Trailing blanks (the catalogue pads
// its names) are dropped; an empty name, one longer than 31 characters or one with a control
// character throws db::ErroUso before any statement.
QString identificadorCitado(const QString &nome);

// One named update step. Names are recorded in the database; never rename a step that has shipped.
struct Passo
{
    QString nome;
    std::function<void(Esquema &)> esquema;        // DDL, in one transaction
    std::function<void(db::Conexao &)> dados = {}; // data, in the step's transaction with its record
};

} // namespace dbupdate
