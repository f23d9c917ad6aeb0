#include "shell/db/Conexao.h"
#include "shell/db/ConsultaUmaVez.h"
#include "shell/db/Erros.h"
#include "shell/db/Medidas.h"
#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

using db::Conexao;
using teste::BancoTeste;

namespace {

// Statements this connection holds prepared, as the engine counts them.
int preparados(Conexao &c)
{
    return int(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MON$STATEMENTS "
                                          "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
                   .primeira()
                   .inteiro(u"N"));
}

class ComandosGuardadosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(BancoTeste::Conteudo::Vazio);
        cx = banco->conectar();
        cx->executarDireto(
            QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        cx->executarDireto(QStringLiteral("CREATE TABLE PARAFAT (CAIXA VARCHAR(10), DESCONTO VARCHAR(10))"));
        cx->executarDireto(QStringLiteral("CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS "
                                          "BEGIN Y = X * 2; END"));
        cx->executar(QStringLiteral("INSERT INTO PARAFAT (CAIXA, DESCONTO) VALUES ('1', '5')"));
    }

    // One closing: its own transaction, with both mechanisms alive.
    template <typename F> void venda(F &&f)
    {
        const Conexao::GuardaComandos guarda(*cx);
        db::Transacao t(*cx);
        f();
        t.confirmar();
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<Conexao> cx;
};

} // namespace

// A setting is read once per scope: what another workstation commits while a closing runs is
// seen by the next closing, never halfway through this one; a change between two sales is seen
// by the second.
TEST_F(ComandosGuardadosTest, ParametrosLidosUmaVezPorEscopo)
{
    const auto desconto = [&] {
        return shell::FValorParametro(*cx, QStringLiteral("PARAFAT"), QStringLiteral("DESCONTO"));
    };
    const std::unique_ptr<Conexao> outra = banco->conectar();
    {
        const shell::ParametrosLidosUmaVez p(*cx, {"PARAFAT"});
        EXPECT_EQ(desconto(), QStringLiteral("5"));
        outra->executar(QStringLiteral("UPDATE PARAFAT SET DESCONTO = '7'"));
        EXPECT_EQ(desconto(), QStringLiteral("5"));
        {
            // A nested scope joins the first one's reading.
            const shell::ParametrosLidosUmaVez dentro(*cx, {"PARAFAT"});
            EXPECT_EQ(desconto(), QStringLiteral("5"));
        }
        EXPECT_EQ(desconto(), QStringLiteral("5"));
    }
    EXPECT_EQ(desconto(), QStringLiteral("7"));
    {
        const shell::ParametrosLidosUmaVez p(*cx, {"PARAFAT"});
        EXPECT_EQ(desconto(), QStringLiteral("7"));
    }
    cx->executar(QStringLiteral("UPDATE PARAFAT SET DESCONTO = ' 9 '"));
    {
        const shell::ParametrosLidosUmaVez p(*cx, {"PARAFAT"});
        EXPECT_EQ(desconto(), QStringLiteral("9"));
    }
}

// A register's row read by its key is read once per scope and per key: another workstation's
// change is seen by the next scope, and another key is its own read.
TEST_F(ComandosGuardadosTest, ConsultaUmaVezPorEscopoEChave)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'A')"));
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (2, 'B')"));
    const auto nome = [&](int id) {
        const db::Resultado r =
            shell::FConsultaUmaVez(*cx, QStringLiteral("SELECT NOME FROM T WHERE ID = :PID"), {{"PID", id}});
        return r.vazio() ? QStringLiteral("-") : r.primeira().texto(u"NOME");
    };
    const std::unique_ptr<Conexao> outra = banco->conectar();
    {
        const shell::ParametrosLidosUmaVez p(*cx);
        EXPECT_EQ(nome(1), QStringLiteral("A"));
        EXPECT_EQ(nome(3), QStringLiteral("-"));
        outra->executar(QStringLiteral("UPDATE T SET NOME = 'X'"));
        outra->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (3, 'C')"));
        EXPECT_EQ(nome(1), QStringLiteral("A"));
        EXPECT_EQ(nome(3), QStringLiteral("-"));
        EXPECT_EQ(nome(2), QStringLiteral("X")); // first read of that key
    }
    EXPECT_EQ(nome(1), QStringLiteral("X"));
    EXPECT_EQ(nome(3), QStringLiteral("C"));
}

// The count of changed rows, with the statements kept and without: an INSERT of one VALUES row
// is known without asking, any other statement is asked; executarSemContagem writes as executar.
TEST_F(ComandosGuardadosTest, LinhasAfetadasComESemGuarda)
{
    const struct
    {
        const char *sql;
        int linhas;
    } casos[] = {
        {"INSERT INTO T (ID, NOME) VALUES (1, 'A')", 1},
        {"insert into T values (2, 'B')", 1},
        {"INSERT INTO T (ID, NOME) SELECT ID + 10, NOME FROM T", 2},
        {"UPDATE OR INSERT INTO T (ID, NOME) VALUES (1, 'Z') MATCHING (ID)", 1},
        {"UPDATE T SET NOME = 'Y' WHERE ID > 10", 2},
        {"UPDATE T SET NOME = 'Y' WHERE ID = 99", 0},
        {"DELETE FROM T WHERE ID > 10", 2},
    };
    for (const bool guarda : {false, true}) {
        cx->executar(QStringLiteral("DELETE FROM T"));
        const auto roda = [&] {
            for (const auto &k : casos)
                EXPECT_EQ(cx->executar(QString::fromLatin1(k.sql)), k.linhas)
                    << k.sql << (guarda ? " (guarda)" : "");
            db::executarSemContagem(*cx, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'S')"),
                                    {{"PID", 50}});
        };
        if (guarda)
            venda(roda);
        else
            roda();
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T")).primeira().inteiro(u"N"), 3);
    }
}

TEST_F(ComandosGuardadosTest, ParametroAusenteLidoVazio)
{
    cx->executarDireto(QStringLiteral("CREATE TABLE PARACAD (CAIXA VARCHAR(10))"));
    struct Caso
    {
        const char *tabela;
        const char *coluna;
        const char *esperado;
    };
    const Caso casos[] = {
        {"PARAFAT", "DESCONTO", "5"},    {"parafat", "desconto", "5"}, {"PARAFAT", "NAOHA", ""},
        {"NAOHATABELA", "DESCONTO", ""}, {"PARACAD", "CAIXA", ""}, // table without rows
    };
    for (const bool escopo : {false, true}) {
        std::unique_ptr<shell::ParametrosLidosUmaVez> p;
        if (escopo)
            p = std::make_unique<shell::ParametrosLidosUmaVez>(
                *cx, std::initializer_list<const char *>{"PARAFAT", "NAOHATABELA", "PARACAD"});
        for (const Caso &c : casos)
            EXPECT_EQ(
                shell::FValorParametro(*cx, QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna)),
                QString::fromLatin1(c.esperado))
                << c.tabela << "." << c.coluna << (escopo ? " (escopo)" : "");
    }
}

// The kept statements answer each transaction with that run's parameters and data, and are
// prepared once: the connection's prepared count does not grow sale after sale.
TEST_F(ComandosGuardadosTest, ComandosReusadosEntreTransacoesDaoResultadoCerto)
{
    const QString insere = QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, :PNOME)");
    const QString le = QStringLiteral("SELECT NOME FROM T WHERE ID = :PID");
    int depoisDaPrimeira = 0;
    // One scope over several transactions, as a closing retried after a lock conflict.
    auto externo = std::make_unique<Conexao::GuardaComandos>(*cx);
    for (int i = 1; i <= 5; ++i) {
        venda([&] {
            cx->executar(insere, {{"PID", i}, {"PNOME", QStringLiteral("n%1").arg(i)}});
            EXPECT_EQ(cx->consultar(le, {{"PID", i}}).primeira().texto(u"NOME"),
                      QStringLiteral("n%1").arg(i));
            EXPECT_TRUE(cx->consultar(le, {{"PID", i + 1}}).vazio());
            // Parameters left out go back to NULL, not to the previous run's value.
            EXPECT_EQ(
                cx->executar(QStringLiteral("UPDATE T SET NOME = :PNOME WHERE ID = :PID"), {{"PID", i}}), 1);
        });
        if (i == 1)
            depoisDaPrimeira = preparados(*cx);
    }
    EXPECT_EQ(preparados(*cx), depoisDaPrimeira);
    externo.reset();
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T WHERE NOME IS NULL"))
                  .primeira()
                  .inteiro(u"N"),
              5);
    // Without the update steps' record nothing outlives the scope, read outside a transaction or not.
    const int antes = preparados(*cx);
    {
        const Conexao::GuardaComandos guarda(*cx);
        cx->consultar(QStringLiteral("SELECT 1 AS UM FROM RDB$DATABASE"));
    }
    EXPECT_EQ(preparados(*cx), antes);
}

// A kept statement run again and again with the values a caller has, as the sale's blocks are:
// each run binds exactly the names it brings, spelt in any case, every place a marker appears (the
// last value given for it), and none of an earlier run's values.
TEST_F(ComandosGuardadosTest, PresentesDeCadaExecucaoSoEles)
{
    const QString sql = QStringLiteral(
        "SELECT CAST(:A AS VARCHAR(10)) AS A, CAST(:B AS VARCHAR(10)) AS B, CAST(:A AS VARCHAR(10)) AS A2, "
        "CAST(:c AS VARCHAR(10)) AS C, CAST(:C AS VARCHAR(10)) AS C2 FROM RDB$DATABASE");
    struct Caso
    {
        std::vector<std::pair<QString, db::Valor>> valores;
        const char *esperado; // A|B|A2|C|C2, NULL read as empty
    };
    const auto v = [](const char *nome, const char *valor) {
        return std::pair<QString, db::Valor>(QString::fromLatin1(nome), QString::fromLatin1(valor));
    };
    const Caso casos[] = {
        {{v("A", "1"), v("B", "2"), v("X", "9")}, "1|2|1||"},
        {{v("B", "3")}, "|3|||"},
        {{v("a", "4"), v("B", "5")}, "4|5|4||"},
        {{v("c", "6")}, "|||6|6"},
        {{v("C", "7"), v("c", "8")}, "|||8|8"},
        {{v("a", "4"), v("B", "5")}, "4|5|4||"},
        {{}, "||||"},
    };
    const Conexao::GuardaComandos guarda(*cx);
    db::Transacao t(*cx);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const db::Linha l = cx->consultarComPresentes(sql, casos[i].valores).primeira();
        QStringList lidos;
        for (const char16_t *coluna : {u"A", u"B", u"A2", u"C", u"C2"})
            lidos << l.texto(coluna);
        EXPECT_EQ(lidos.join(u'|'), QString::fromLatin1(casos[i].esperado)) << "caso " << i;
    }
}

// With no explicit transaction a plain SELECT is kept too: prepared once, it still sees what another
// workstation commits between two runs. A write there is not kept and commits at once; a SELECT of
// a procedure that writes, which the read-only transaction refuses, runs in one of its own.
TEST_F(ComandosGuardadosTest, LeiturasForaDaTransacaoGuardadas)
{
    cx->executarDireto(
        QStringLiteral("CREATE PROCEDURE GRAVA_E_DEVOLVE (X INTEGER) RETURNS (Y INTEGER) AS "
                       "BEGIN INSERT INTO T (ID, NOME) VALUES (:X, 'proc'); Y = X; SUSPEND; END"));
    const std::unique_ptr<Conexao> outra = banco->conectar();
    const QString conta = QStringLiteral("SELECT COUNT(*) AS N FROM T WHERE NOME = :PNOME");
    const Conexao::GuardaComandos guarda(*cx);
    EXPECT_EQ(cx->consultar(conta, {{"PNOME", QStringLiteral("a")}}).primeira().inteiro(u"N"), 0);
    const int depoisDaPrimeira = preparados(*cx);
    for (int i = 1; i <= 3; ++i) {
        outra->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'a')"), {{"PID", i}});
        EXPECT_EQ(cx->consultar(conta, {{"PNOME", QStringLiteral("a")}}).primeira().inteiro(u"N"), i);
    }
    EXPECT_EQ(preparados(*cx), depoisDaPrimeira);

    for (int i = 10; i < 12; ++i)
        EXPECT_EQ(cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'b')"), {{"PID", i}}),
                  1);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(outra->consultar(conta, {{"PNOME", QStringLiteral("b")}}).primeira().inteiro(u"N"), 2);

    for (int i = 20; i < 23; ++i)
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT Y FROM GRAVA_E_DEVOLVE(:X)"), {{"X", i}})
                      .primeira()
                      .inteiro(u"Y"),
                  i);
    EXPECT_EQ(outra->consultar(conta, {{"PNOME", QStringLiteral("proc")}}).primeira().inteiro(u"N"), 3);
}

// Past the bound the least recently used are freed: every statement still gives its own result
// and the connection never holds many more than the bound.
TEST_F(ComandosGuardadosTest, DescarteAlemDoLimiteMantemResultados)
{
    const auto texto = [](int i) {
        return QStringLiteral("SELECT %1 + CAST(:P AS INTEGER) AS V FROM RDB$DATABASE").arg(i);
    };
    for (int volta = 0; volta < 2; ++volta)
        venda([&] {
            for (int i = 0; i < 400; ++i)
                ASSERT_EQ(cx->consultar(texto(i % 200), {{"P", volta}}).primeira().inteiro(u"V"),
                          i % 200 + volta);
            // The first ones, freed meanwhile, are prepared again.
            for (int i = 0; i < 5; ++i)
                ASSERT_EQ(cx->consultar(texto(i), {{"P", 1000}}).primeira().inteiro(u"V"), i + 1000);
            EXPECT_LE(preparados(*cx), 170);
        });
}

// The end of the outermost scope, DDL of this connection and disconnecting free every kept
// statement; what runs afterwards is prepared again, never a freed one.
TEST_F(ComandosGuardadosTest, FimDoEscopoExecutarDiretoEDesconectarLiberam)
{
    const int base = preparados(*cx);
    const auto preenche = [&] {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(cx->consultar(QStringLiteral("SELECT %1 AS V FROM RDB$DATABASE").arg(i))
                          .primeira()
                          .inteiro(u"V"),
                      i);
    };
    const auto confere = [&] {
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT 3 AS V FROM RDB$DATABASE")).primeira().inteiro(u"V"),
                  3);
    };
    venda([&] {
        preenche();
        {
            // An inner scope's end frees nothing.
            const Conexao::GuardaComandos dentro(*cx);
        }
        EXPECT_GE(preparados(*cx), base + 20);
    });
    EXPECT_LE(preparados(*cx), base);

    {
        const Conexao::GuardaComandos guarda(*cx);
        db::Transacao t(*cx);
        preenche();
        t.confirmar();
        cx->executarDireto(QStringLiteral("CREATE TABLE U (ID INTEGER)"));
        EXPECT_LE(preparados(*cx), base);
        db::Transacao t2(*cx);
        confere();
        preenche();
        cx->desconectar();
        cx->conectar(banco->parametros());
        EXPECT_LE(preparados(*cx), base);
    }
    venda(confere);
}

// A kept statement that fails is prepared again on its next use.
TEST_F(ComandosGuardadosTest, ComandoQueFalhaPreparadoDeNovo)
{
    const QString insere = QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'x')");
    const Conexao::GuardaComandos guarda(*cx);
    db::Transacao t(*cx);
    cx->executar(insere, {{"PID", 1}});
    EXPECT_THROW(cx->executar(insere, {{"PID", 1}}), db::ErroChaveDuplicada);
    EXPECT_EQ(cx->executar(insere, {{"PID", 2}}), 1);
    t.confirmar();
}

// The same text run again while the rows of its first run are being gone through (a look-up per
// row): each run gives its own rows, the first run's are not changed by the second, inside a
// transaction and with none; the connection's kept read alike.
TEST_F(ComandosGuardadosTest, MesmoTextoAninhadoDaSuasLinhas)
{
    for (int i = 1; i <= 3; ++i)
        cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, :PNOME)"),
                     {{"PID", i}, {"PNOME", QStringLiteral("n%1").arg(i)}});
    const QString le = QStringLiteral("SELECT ID, NOME FROM T WHERE ID >= :PID ORDER BY ID");
    for (bool naTransacao : {true, false}) {
        SCOPED_TRACE(naTransacao ? "na transação" : "sem transação");
        const Conexao::GuardaComandos guarda(*cx);
        db::Transacao t(*cx);
        if (!naTransacao)
            t.confirmar();
        const db::Resultado externo = cx->consultar(le, {{"PID", 1}});
        QStringList vistos;
        for (const db::Linha &l : externo) {
            const db::Resultado interno = cx->consultar(le, {{"PID", l.inteiro(u"ID") + 1}});
            vistos << QStringLiteral("%1:%2").arg(l.texto(u"NOME")).arg(interno.quantidade());
            db::Comando &kept = cx->leitura(le);
            kept.bind(u"PID", l.inteiro(u"ID"));
            EXPECT_EQ(kept.executar().primeira().texto(u"NOME"), l.texto(u"NOME"));
        }
        EXPECT_EQ(vistos, QStringList({"n1:2", "n2:1", "n3:0"}));
    }
}

// A connection lost under kept statements (the server's or an administrator's end of it): every
// statement then refuses with a connection error, none hangs or crashes, and once connected again
// the same texts are prepared anew and answer.
TEST_F(ComandosGuardadosTest, ConexaoPerdidaDescartaGuardados)
{
    const QString le = QStringLiteral("SELECT NOME FROM T WHERE ID = :PID");
    const QString insere = QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'x')");
    venda([&] {
        cx->executar(insere, {{"PID", 1}});
        cx->consultar(le, {{"PID", 1}});
    });
    cx->leitura(le);
    const std::int64_t id = cx->consultar(QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"))
                                .primeira()
                                .inteiro(u"ID");
    banco->conectar()->executar(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :PID"),
                                {{"PID", id}});
    {
        const Conexao::GuardaComandos guarda(*cx);
        EXPECT_THROW(cx->consultar(le, {{"PID", 1}}), db::ErroConexao);
        EXPECT_THROW(cx->executar(insere, {{"PID", 2}}), db::ErroBanco);
    }
    EXPECT_THROW(cx->leitura(le).bind(u"PID", 1).executar(), db::ErroConexao);
    cx->conectar(banco->parametros());
    venda([&] {
        EXPECT_EQ(cx->executar(insere, {{"PID", 2}}), 1);
        EXPECT_EQ(cx->consultar(le, {{"PID", 2}}).primeira().texto(u"NOME"), QStringLiteral("x"));
    });
    EXPECT_EQ(cx->leitura(le).bind(u"PID", 1).executar().primeira().texto(u"NOME"), QStringLiteral("x"));
}

// Another workstation's update step changes a table or a procedure this connection keeps a
// statement on: the step is not held up by it, and the next sale runs the new definition.
TEST_F(ComandosGuardadosTest, MudancaDeEsquemaPorOutraConexao)
{
    venda([&] {
        cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'a')"));
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT * FROM T")).colunas()->nomes().size(), 2);
        EXPECT_EQ(cx->consultar(QStringLiteral("EXECUTE PROCEDURE DOBRO 4")).primeira().inteiro(u"Y"), 8);
    });
    const std::unique_ptr<Conexao> passo = banco->conectar();
    QElapsedTimer relogio;
    relogio.start();
    passo->executarDireto(QStringLiteral("ALTER TABLE T ADD EXTRA INTEGER DEFAULT 7"));
    passo->executarDireto(QStringLiteral("ALTER PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS "
                                         "BEGIN Y = X * 3; END"));
    EXPECT_LT(relogio.elapsed(), 2000);
    venda([&] {
        const db::Resultado r = cx->consultar(QStringLiteral("SELECT * FROM T"));
        EXPECT_EQ(r.colunas()->nomes().size(), 3);
        EXPECT_EQ(cx->consultar(QStringLiteral("EXECUTE PROCEDURE DOBRO 4")).primeira().inteiro(u"Y"), 12);
        cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (2, 'b')"));
    });
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT EXTRA FROM T WHERE ID = 2")).primeira().inteiro(u"EXTRA"),
              7);
}

// With the update steps' record the statements stay prepared from one sale to the next; another
// workstation's step (a new row) or new routines (their row replaced, the count the same) are
// not held up by them, and the next sale drops them all and runs the new definitions.
TEST_F(ComandosGuardadosTest, GuardadosEntreVendasAteUmPassoDeOutraConexao)
{
    struct Caso
    {
        const char *nome;
        const char *alteraTabela; // null: the routines only
        const char *registro[2];
    };
    const Caso casos[] = {
        {"passo",
         "ALTER TABLE T ADD EXTRA INTEGER DEFAULT 7",
         {"INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Pdv_NovaColuna')", nullptr}},
        {"rotinas",
         nullptr,
         {"DELETE FROM ATUALIZACAOBD WHERE NOME STARTING WITH 'Rotinas_'",
          "INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Rotinas_novas')"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        SetUp();
        cx->executarDireto(
            QStringLiteral("CREATE TABLE ATUALIZACAOBD (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                           "EXECUTADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL)"));
        cx->executar(QStringLiteral("INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Rotinas_antigas')"));
        const QString insere = QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'a')");
        int id = 0;
        const auto vende = [&](int colunas, int dobroDe4) {
            venda([&] {
                cx->executar(insere, {{"PID", ++id}});
                EXPECT_EQ(cx->consultar(QStringLiteral("SELECT * FROM T")).colunas()->nomes().size(),
                          colunas);
                EXPECT_EQ(cx->consultar(QStringLiteral("EXECUTE PROCEDURE DOBRO 4")).primeira().inteiro(u"Y"),
                          dobroDe4);
            });
        };
        const int antes = preparados(*cx);
        vende(2, 8);
        const int depoisDaPrimeira = preparados(*cx);
        EXPECT_GE(depoisDaPrimeira, antes + 3) << "kept past the sale's scope";
        vende(2, 8);
        vende(2, 8);
        EXPECT_EQ(preparados(*cx), depoisDaPrimeira) << "prepared once for every sale";

        const std::unique_ptr<Conexao> passo = banco->conectar();
        QElapsedTimer relogio;
        relogio.start();
        {
            db::Transacao t(*passo);
            if (caso.alteraTabela)
                passo->executarDireto(QString::fromLatin1(caso.alteraTabela));
            passo->executarDireto(QStringLiteral("ALTER PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS "
                                                 "BEGIN Y = X * 3; END"));
            t.confirmar();
        }
        for (const char *sql : caso.registro)
            if (sql)
                passo->executar(QString::fromLatin1(sql));
        EXPECT_LT(relogio.elapsed(), 2000);
        vende(caso.alteraTabela ? 3 : 2, 12);
        if (caso.alteraTabela) {
            EXPECT_EQ(cx->consultar(QStringLiteral("SELECT EXTRA FROM T WHERE ID = :P"), {{"P", id}})
                          .primeira()
                          .inteiro(u"EXTRA"),
                      7);
        }
    }
}

// Settings and the catalogue are remembered from one sale to the next, without a round trip of
// their own, until they change: a setting another workstation changes (or whose row it replaces),
// and a column an update step adds, are seen by the next sale; what a rolled-back transaction read
// of its own writes is forgotten with it.
TEST_F(ComandosGuardadosTest, LembradosEntreVendasAteMudarem)
{
    cx->executarDireto(QStringLiteral("CREATE TABLE ATUALIZACAOBD (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                                      "EXECUTADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL)"));
    cx->executar(QStringLiteral("INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Rotinas_antigas')"));
    const std::unique_ptr<Conexao> outra = banco->conectar();
    QString desconto;
    bool extra = false;
    std::uint64_t idas = 0;
    const auto vende = [&] {
        venda([&] {
            const shell::ParametrosLidosUmaVez p(*cx);
            const std::uint64_t antes = db::idasEVoltas(*cx);
            desconto = shell::FValorParametro(*cx, QStringLiteral("PARAFAT"), QStringLiteral("DESCONTO"));
            extra = shell::FExisteCampo(*cx, QStringLiteral("T"), QStringLiteral("EXTRA"));
            idas = db::idasEVoltas(*cx) - antes;
        });
    };
    struct Caso
    {
        const char *nome;
        std::vector<const char *> outraEscreve;
        const char *desconto;
        bool extra;
    };
    const Caso casos[] = {
        {"nada muda", {}, "5", false},
        {"parâmetro alterado", {"UPDATE PARAFAT SET DESCONTO = '7'"}, "7", false},
        {"linha trocada",
         {"DELETE FROM PARAFAT", "INSERT INTO PARAFAT (CAIXA, DESCONTO) VALUES ('1', '8')"},
         "8",
         false},
        {"outra tabela", {"INSERT INTO T (ID, NOME) VALUES (1, 'A')"}, "8", false},
        {"passo com coluna nova",
         {"ALTER TABLE T ADD EXTRA INTEGER", "INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Pdv_Extra')"},
         "8",
         true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Up to date from the first sale after the change; from the one after, without reading.
        vende();
        vende();
        vende();
        EXPECT_EQ(idas, 0u);
        for (const char *sql : caso.outraEscreve)
            if (QByteArray(sql).startsWith("ALTER"))
                outra->executarDireto(QString::fromLatin1(sql));
            else
                outra->executar(QString::fromLatin1(sql));
        vende();
        EXPECT_EQ(desconto, QString::fromLatin1(caso.desconto));
        EXPECT_EQ(extra, caso.extra);
    }
    // This connection's own write is seen at once; rolled back, it is forgotten.
    {
        const auto valor = [&] {
            return shell::FValorParametro(*cx, QStringLiteral("PARAFAT"), QStringLiteral("DESCONTO"));
        };
        const Conexao::GuardaComandos guarda(*cx);
        db::Transacao t(*cx);
        EXPECT_EQ(valor(), QStringLiteral("8"));
        EXPECT_EQ(valor(), QStringLiteral("8"));
        cx->executar(QStringLiteral("update parafat set DESCONTO = '9'"));
        EXPECT_EQ(valor(), QStringLiteral("9"));
        t.desfazer();
    }
    vende();
    EXPECT_EQ(desconto, QStringLiteral("8"));
}

namespace {

// A station's program, with its event loop.
void aplicacao()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nome[] = "shell_db_tests";
        static char *argv[] = {nome, nullptr};
        static QCoreApplication app(argc, argv);
    }
}

// The station between two sales: its event loop runs for a while.
void esperaEntreVendas(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

// An update step that drops a table, a procedure or an index a station's kept statement uses
// goes through once that station has been idle for a moment, and the station's next sale runs;
// after an idle moment the next sale's scope prepares its statements again before it begins.
TEST_F(ComandosGuardadosTest, PassoQueApagaNaoEsperaPelosGuardados)
{
    struct Caso
    {
        const char *nome;
        const char *cria;
        const char *usa;
        const char *apaga;
    };
    const Caso casos[] = {
        {"tabela", "CREATE TABLE G (ID INTEGER)", "SELECT COUNT(*) AS N FROM G", "DROP TABLE G"},
        {"procedimento", "CREATE PROCEDURE TRIPLO (X INTEGER) RETURNS (Y INTEGER) AS BEGIN Y = X * 3; END",
         "EXECUTE PROCEDURE TRIPLO 1", "DROP PROCEDURE TRIPLO"},
        {"indice", "CREATE INDEX T_NOME ON T (NOME)", "SELECT ID FROM T WHERE NOME = 'a'",
         "DROP INDEX T_NOME"},
    };
    aplicacao();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        SetUp();
        cx->executarDireto(
            QStringLiteral("CREATE TABLE ATUALIZACAOBD (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                           "EXECUTADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL)"));
        cx->executar(QStringLiteral("INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Rotinas_antigas')"));
        cx->executarDireto(QString::fromLatin1(caso.cria));
        int id = 0;
        const auto vende = [&](bool usa) {
            venda([&] {
                cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:PID, 'a')"), {{"PID", ++id}});
                if (usa)
                    cx->consultar(QString::fromLatin1(caso.usa));
            });
        };
        vende(true);
        vende(true);
        const int guardados = preparados(*cx);
        esperaEntreVendas(1500);
        EXPECT_LE(preparados(*cx), guardados - 2) << "freed while idle";
        {
            const Conexao::GuardaComandos guarda(*cx);
            EXPECT_EQ(preparados(*cx), guardados) << "prepared again before the sale";
        }
        esperaEntreVendas(1500);

        // The step's connection gives up after a few seconds instead of waiting for ever.
        db::Conexao::Parametros p = banco->parametros();
        p.esperaBloqueioSegundos = 3;
        Conexao passo;
        passo.conectar(p);
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_NO_THROW(passo.executarDireto(QString::fromLatin1(caso.apaga)));
        EXPECT_LT(relogio.elapsed(), 2000);
        passo.executar(QStringLiteral("INSERT INTO ATUALIZACAOBD (NOME) VALUES ('Pdv_Apaga')"));
        vende(false);
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T")).primeira().inteiro(u"N"), 3);
    }
}
