#pragma once

#include "shell/db/Erros.h"
#include "shell/db/Resultado.h"
#include "shell/db/Valor.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace db {

class Comando;
struct EstadoConexao;

using ListaParametros = std::initializer_list<std::pair<QString, Valor>>;

// One attachment to a Firebird database. A plain file path opens the database embedded (the
// engine in-process); "host:path" or "host/port:path" goes through a Firebird server.
// Dialect 3, character set UTF8.
//
// Each connection holds at most one explicit transaction (read committed, record version, wait
// with a lock timeout). Statements run inside it while it is active; with none active each
// statement runs in a transaction of its own that is committed at once.
class Conexao : public QObject
{
    Q_OBJECT
public:
    struct Parametros
    {
        QString banco;   // path or host:path
        QString usuario; // empty: SYSDBA
        QString senha;
        // Lock timeout of the transactions; 0 waits until the holder ends. With a timeout the
        // engine never looks for crossed waits, so the program's connections keep 0 and let the
        // engine break a crossing (its DeadlockTimeout) and the unit of work run again.
        int esperaBloqueioSegundos = 0;
        // DeadlockTimeout of an embedded database as this process opens it; a server keeps the
        // value of its own configuration.
        int esperaDeadlockSegundos = 1;
        // Only test databases turn this off: a crash may then corrupt the file.
        bool escritaForcada = true;
        // Seconds an attachment through a server may wait for it to answer; 0 keeps the client
        // library's default (a server that is down can hold the caller for minutes).
        int esperaConexaoSegundos = 0;
    };

    explicit Conexao(QObject *parent = nullptr);
    ~Conexao() override;

    // Throws ErroConexao when the database cannot be opened.
    void conectar(const Parametros &parametros);
    void desconectar(); // an active transaction is rolled back
    bool conectado() const;
    const Parametros &parametros() const { return m_parametros; }

    // Creates a new, empty database (page size 16 KiB, UTF8) and leaves it closed.
    static void criarBanco(const Parametros &parametros);
    // A backup of a local database (the engine's own format, made by its service manager in
    // this process) written to `arquivoCopia`, which must not exist.
    static void copiarBanco(const Parametros &parametros, const QString &arquivoCopia);
    // A new local database at parametros.banco (the file must not exist) restored from a copy
    // made by copiarBanco, with the forced writes the parameters ask for.
    static void restaurarBanco(const QString &arquivoCopia, const Parametros &parametros);
    // Attaches a local database once with the forced writes the parameters ask for (a file copied
    // from a database made without them). Throws ErroBanco for a file the engine cannot open: not
    // a database, or one of another on-disk format.
    static void defineEscritaForcada(const Parametros &parametros);
    // True for a connection string without a server part (embedded access to a file).
    static bool ehLocal(const QString &banco);
    // The file part of a connection string ("srv/3051:/dados/x.fdb" gives "/dados/x.fdb").
    static QString caminhoArquivo(const QString &banco);

    bool emTransacao() const;
    void iniciarTransacao(); // no-op when one is active
    // A read-only snapshot as the explicit transaction: what others commit after it began stays
    // unseen until it ends (confirmarTransacao or desfazerTransacao). Throws ErroUso when one is active.
    void iniciarTransacaoInstantanea();
    void confirmarTransacao(); // no-op when none is active
    void desfazerTransacao();  // no-op when none is active
    // Work a writer leaves for the end of the explicit transaction: run inside it, in the order
    // given, just before it commits (an exception leaves it active and reaches the caller of
    // confirmarTransacao, which may try again); dropped when it is rolled back. Throws ErroUso
    // without an active transaction.
    void antesDeConfirmar(std::function<void()> acao);
    // Whether a unit of work (shell::PExecutaUnidade) runs on this connection: a lock conflict then
    // goes up to it, to run the whole unit again, and no statement is tried again on its own.
    bool emUnidade() const;
    // Marks a unit of work on the connection while it lives.
    class MarcaUnidade
    {
    public:
        explicit MarcaUnidade(Conexao &conexao);
        ~MarcaUnidade();
        MarcaUnidade(const MarcaUnidade &) = delete;
        MarcaUnidade &operator=(const MarcaUnidade &) = delete;

    private:
        std::shared_ptr<EstadoConexao> m_estado;
    };
    // While one lives, the statements consultar and executar run inside the explicit transaction
    // are prepared once and run again from there: through a server a prepare costs a round trip,
    // paid while the transaction holds rows other workstations wait on. A plain SELECT run with no
    // explicit transaction is kept too and reads in the connection's read-only transaction (as
    // leitura does), without a transaction of its own to start and commit. They stay for the next
    // scope while the update steps' record (ATUALIZACAOBD) is as the outermost scope found it
    // when it began: after another connection's update step the engine would go on running a
    // table's or a procedure's old definition, so a changed record frees them all first (and with
    // no record to read they are freed when the outermost scope ends). A kept statement holds
    // its tables and indexes against another connection's DROP: after a second of the program's
    // event loop with no scope open they are freed, and the next outermost scope prepares them
    // again as it begins. Freed too past a bound, the least recently used first, all of them on
    // executarDireto (DDL of this connection) and on disconnecting; one that fails is prepared
    // again on its next use.
    class GuardaComandos
    {
    public:
        explicit GuardaComandos(Conexao &conexao);
        ~GuardaComandos();
        GuardaComandos(const GuardaComandos &) = delete;
        GuardaComandos &operator=(const GuardaComandos &) = delete;

    private:
        std::shared_ptr<EstadoConexao> m_estado;
    };
    // Changes whenever a transaction starts, so pending work can tell which one it was left in.
    std::uint64_t numeroTransacao() const;

    // Prepared statement with named parameters (":PNome").
    Comando preparar(const QString &sql);
    // A SELECT prepared once for the connection's life (the same text, the same statement). Run
    // with no explicit transaction active it reads in the connection's read-only transaction,
    // kept open from the first such read: through a server each read then costs its own round
    // trips only, with no transaction to start and commit around it. Read committed, so each
    // run sees what others committed before it.
    Comando &leitura(const QString &sql);
    Resultado consultar(const QString &sql, ListaParametros parametros = {});
    // As consultar, binding only the parameters the statement has (a statement built up piece by
    // piece from a list of every value it may take).
    Resultado consultarComPresentes(const QString &sql,
                                    const std::vector<std::pair<QString, Valor>> &parametros);
    // A SELECT whose rows change only with the schema (the catalogue) or with the rows of
    // `tabelas` (settings, small registers). Inside a GuardaComandos its rows are remembered for the
    // connection, by text and values, and answered from memory until an outermost scope finds, as
    // it begins, an update step run or one of those tables changed by anyone: it reads each such
    // table's row count and newest row version in the round trip it already reads the steps'
    // record in. What a transaction later rolled back had read is forgotten with it; a table name
    // that is not one throws ErroUso. Outside a GuardaComandos it is consultar.
    Resultado consultarLembrando(const QString &sql, ListaParametros parametros = {},
                                 const QStringList &tabelas = {});
    // Returns the number of rows affected.
    int executar(const QString &sql, ListaParametros parametros = {});
    // DDL or PSQL text as it stands: no parameter markers are read, so ":var" in procedure
    // bodies is left alone.
    void executarDireto(const QString &sql);

    // GEN_ID(nome, incremento) in its own committed step when no transaction is active.
    std::int64_t gerador(const QString &nome, std::int64_t incremento = 1);

    std::shared_ptr<EstadoConexao> estado() const { return m_estado; }

private:
    Parametros m_parametros;
    std::shared_ptr<EstadoConexao> m_estado;
};

// A prepared statement; reusable with new parameter values. Move-only.
class Comando
{
public:
    // With `leitura`, run in the connection's read-only transaction when no explicit one is
    // active; inside one it joins it, so a unit reads the rows it has written. A caller that must
    // never write checks emTransacao() first.
    Comando(Conexao &conexao, const QString &sql, bool leitura = false);
    ~Comando();
    Comando(Comando &&) noexcept;
    Comando &operator=(Comando &&) noexcept;
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    // Binds every occurrence of the named parameter (name without the colon, any case).
    // Throws ErroUso for a name the statement does not have.
    Comando &bind(QStringView nome, const Valor &valor);
    Comando &bind(int indice, const Valor &valor); // positional, from 0
    // Binds each of `parametros` whose name the statement has, as bind does; the others are left
    // out. Quicker than asking each name when the same names come again.
    void bindPresentes(const std::vector<std::pair<QString, Valor>> &parametros);
    bool temParametro(QStringView nome) const;
    void limparParametros(); // every parameter back to NULL

    // SELECT: all rows. EXECUTE PROCEDURE: one row with the output parameters (when any).
    // Anything else: no rows.
    Resultado executar();
    int linhasAfetadas() const;
    // A SELECT that locks nothing (no FOR UPDATE, no WITH LOCK).
    bool consultaSimples() const;
    // Columns of the result (outputs of a procedure), available after preparing.
    QStringList colunas() const;
    // The engine's plan as it chose it at the prepare ("PLAN (CLIENTE ORDER CLIENTE_NOME)"),
    // spaces folded: what a test of a query that must not grow with history reads.
    QString plano() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Whether a sequence (generator) of that name is committed; the name is upper-cased.
bool existeSequencia(Conexao &conexao, const QString &nome);

// Creates the sequence when it is missing, committed at once (through an attachment of its own
// when the connection is inside a transaction). Creations of one name take turns across
// workstations, so no number is ever drawn from a creation that is then undone. The name becomes
// part of the statement: a letter, then letters, digits or underscores, 27 at most (the turn's
// guard adds "_VEZ"); anything else throws ErroUso before any statement.
void garanteSequencia(Conexao &conexao, const QString &nome);

// Names of the ":PNome" markers of a statement, upper-cased, each once, in order of appearance.
QStringList nomesParametrosSql(const QString &sql);

// Scope guard for new code: starts the connection's transaction when none is active and then
// owns it (rolled back on destruction unless confirmed); inside an active transaction it joins,
// and the owner decides.
class Transacao
{
public:
    explicit Transacao(Conexao &conexao);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    void confirmar();
    void desfazer();
    bool dona() const { return m_dona; }
    Conexao &conexao() const { return m_conexao; }

private:
    Conexao &m_conexao;
    bool m_dona = false;
    bool m_terminada = false;
};

} // namespace db
