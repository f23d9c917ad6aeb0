#include "shell/db/AmbienteFirebird.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using db::Conexao;
using teste::BancoTeste;

class ConexaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(BancoTeste::Conteudo::Vazio);
        cx = banco->conectar();
        cx->executarDireto(QStringLiteral(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), COD CHAR(3), "
            "VALOR NUMERIC(18,4), QTD NUMERIC(15,3), VREAL DOUBLE PRECISION, DT DATE, HR TIME, "
            "DTHR TIMESTAMP, TXT BLOB SUB_TYPE TEXT, BIN BLOB SUB_TYPE BINARY, FLAG BOOLEAN)"));
    }
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<Conexao> cx;
};

TEST_F(ConexaoTest, GravaELeTodosOsTiposSemPerda)
{
    const QByteArray binario("\x00\x01\xff bytes", 9);
    const QString textoLongo = QString(40000, QLatin1Char('x')) + QStringLiteral("ção");
    cx->executar(
        QStringLiteral("INSERT INTO T (ID, NOME, COD, VALOR, QTD, VREAL, DT, HR, DTHR, TXT, BIN, FLAG) "
                       "VALUES (:PID, :PNOME, :PCOD, :PVALOR, :PQTD, :PREAL, :PDT, :PHR, :PDTHR, :PTXT, "
                       ":PBIN, :PFLAG)"),
        {{"PID", std::int64_t(1)},
         {"PNOME", QStringLiteral("Março")},
         {"PCOD", QStringLiteral("ab")},
         {"PVALOR", Decimal::doTexto(u"12345678901234.5678")},
         {"PQTD", Decimal::doTexto(u"-0.001")},
         {"PREAL", 0.1},
         {"PDT", QDate(2024, 2, 29)},
         {"PHR", QTime(23, 59, 58)},
         {"PDTHR", QDateTime(QDate(1999, 12, 31), QTime(8, 5, 0))},
         {"PTXT", textoLongo},
         {"PBIN", binario},
         {"PFLAG", true}});
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT * FROM T WHERE ID = :PID"), {{"PID", std::int64_t(1)}});
    ASSERT_EQ(r.quantidade(), 1);
    const db::Linha &l = r.primeira();
    EXPECT_EQ(l.texto(u"NOME"), QStringLiteral("Março"));
    EXPECT_EQ(l.texto(u"COD"), QStringLiteral("ab ")); // CHAR keeps its padding
    EXPECT_EQ(l.decimal(u"VALOR").texto(), QStringLiteral("12345678901234.5678"));
    EXPECT_EQ(l.decimal(u"QTD").texto(), QStringLiteral("-0.001"));
    EXPECT_DOUBLE_EQ(l.real(u"VREAL"), 0.1);
    EXPECT_EQ(l.data(u"DT"), QDate(2024, 2, 29));
    EXPECT_EQ(l.hora(u"HR"), QTime(23, 59, 58));
    EXPECT_EQ(l.dataHora(u"DTHR"), QDateTime(QDate(1999, 12, 31), QTime(8, 5, 0)));
    EXPECT_EQ(l.texto(u"TXT"), textoLongo);
    EXPECT_EQ(l.bytes(u"BIN"), binario);
    EXPECT_EQ(std::get<bool>(l.valor(u"FLAG")), true);
}

TEST_F(ConexaoTest, NuloLidoComoValorVazioEDistinguivel)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    const db::Linha l = cx->consultar(QStringLiteral("SELECT NOME, VALOR, DT FROM T")).primeira();
    EXPECT_TRUE(l.nulo(u"NOME"));
    EXPECT_EQ(l.texto(u"NOME"), QString());
    EXPECT_TRUE(l.decimal(u"VALOR").zero());
    EXPECT_FALSE(l.data(u"DT").isValid());
}

TEST_F(ConexaoTest, SomasDeNumericSaoExatas)
{
    db::Comando ins = cx->preparar(QStringLiteral("INSERT INTO T (ID, VALOR) VALUES (:PID, :PVALOR)"));
    for (int i = 1; i <= 10; ++i)
        ins.bind(u"PID", std::int64_t(i)).bind(u"PVALOR", Decimal::doTexto(u"0.1")).executar();
    const Decimal soma =
        cx->consultar(QStringLiteral("SELECT SUM(VALOR) AS S FROM T")).primeira().decimal(u"S");
    EXPECT_EQ(soma, Decimal(1));
}

TEST_F(ConexaoTest, ParametroRepetidoEMarcadoresDentroDeTextoIgnorados)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'a:b')"));
    const db::Resultado r = cx->consultar(
        QStringLiteral("SELECT ID FROM T WHERE NOME = 'a:b' AND (ID = :PID OR ID = :PID + 0) -- :PNADA\n"),
        {{"pid", std::int64_t(1)}});
    EXPECT_EQ(r.quantidade(), 1);
    db::Comando c = cx->preparar(QStringLiteral("SELECT ID FROM T WHERE ID = :PID"));
    EXPECT_THROW(c.bind(u"OUTRO", std::int64_t(1)), db::ErroUso);
}

TEST_F(ConexaoTest, TextoMaiorQueOCampoEErro)
{
    EXPECT_THROW(cx->executar(QStringLiteral("INSERT INTO T (ID, COD) VALUES (1, :PCOD)"),
                              {{"PCOD", QStringLiteral("abcd")}}),
                 db::ErroBanco);
}

// The width counts characters, whatever bytes they take; every too-long text, bound or made by
// the statement itself, is refused in Portuguese.
TEST_F(ConexaoTest, TextoMaiorQueOCampoEmPortuguesPorCaracteres)
{
    const QString vinte = QString(20, QLatin1Char('a'));
    const struct
    {
        const char *sql;
        QString valor;
        bool aceito;
    } casos[] = {
        {"INSERT INTO T (ID, NOME) VALUES (:PID, :PV)", QString(20, QChar(0xE1)), true},
        {"INSERT INTO T (ID, NOME) VALUES (:PID, :PV)", QString(21, QChar(0xE1)), false},
        {"INSERT INTO T (ID, NOME) VALUES (:PID, :PV)", vinte + QLatin1Char('b'), false},
        {"INSERT INTO T (ID, COD) VALUES (:PID, :PV)", QStringLiteral("ção"), true},
        {"INSERT INTO T (ID, COD) VALUES (:PID, :PV)", QStringLiteral("ções"), false},
        {"SELECT ID FROM T WHERE NOME LIKE :PV AND ID = :PID", QString(30, QLatin1Char('%')), false},
        {"INSERT INTO T (ID, NOME) VALUES (:PID, :PV || 'xyz')", vinte, false},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.sql) + " / " + c.valor.toStdString());
        const QString sql = QString::fromLatin1(c.sql);
        try {
            cx->executar(sql, {{"PID", ++id}, {"PV", c.valor}});
            EXPECT_TRUE(c.aceito);
        } catch (const db::ErroBanco &e) {
            EXPECT_FALSE(c.aceito) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Texto maior que o tamanho do campo")))
                << e.mensagem().toStdString();
        }
    }
    const db::Resultado r = cx->consultar(QStringLiteral("SELECT NOME, COD FROM T ORDER BY ID"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r.primeira().texto(u"NOME"), QString(20, QChar(0xE1)));
}

TEST_F(ConexaoTest, ErrosTipados)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    EXPECT_THROW(cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)")), db::ErroChaveDuplicada);
    EXPECT_THROW(cx->consultar(QStringLiteral("SELECT NAOEXISTE FROM T")), db::ErroObjetoInexistente);
    EXPECT_THROW(cx->consultar(QStringLiteral("SELECT * FROM NAOEXISTE")), db::ErroObjetoInexistente);
    cx->executarDireto(QStringLiteral("CREATE TABLE F (ID INTEGER NOT NULL PRIMARY KEY, "
                                      "TID INTEGER REFERENCES T(ID))"));
    EXPECT_THROW(cx->executar(QStringLiteral("INSERT INTO F VALUES (1, 99)")), db::ErroChaveEstrangeira);
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE 'falhou'"));
    cx->executarDireto(QStringLiteral("CREATE PROCEDURE P_FALHA AS BEGIN EXCEPTION E_TESTE; END"));
    try {
        cx->executar(QStringLiteral("EXECUTE PROCEDURE P_FALHA"));
        FAIL() << "sem exceção";
    } catch (const db::ErroExcecaoBanco &e) {
        EXPECT_EQ(e.nomeExcecao(), QStringLiteral("E_TESTE"));
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("falhou")));
    }
}

TEST_F(ConexaoTest, ProcedimentoComSaidas)
{
    cx->executarDireto(QStringLiteral("CREATE PROCEDURE P_SOMA (A NUMERIC(18,4), B NUMERIC(18,4)) "
                                      "RETURNS (S NUMERIC(18,4), TXT VARCHAR(10)) AS BEGIN S = :A + :B; "
                                      "TXT = 'ok'; END"));
    const db::Linha l = cx->consultar(QStringLiteral("EXECUTE PROCEDURE P_SOMA(:PA, :PB)"),
                                      {{"PA", Decimal::doTexto(u"1.25")}, {"PB", Decimal::doTexto(u"2.5")}})
                            .primeira();
    EXPECT_EQ(l.decimal(u"S"), Decimal::doTexto(u"3.75"));
    EXPECT_EQ(l.texto(u"TXT"), QStringLiteral("ok"));
}

// An EXECUTE BLOCK takes markers only in its list of inputs: its body's ":name" are the block's own
// variables, left as they are, even where a name is also an input's marker. A marker in a quoted
// text or a comment of the list stays text; a block without inputs binds nothing. Decimals reach
// the block's NUMERIC inputs exactly, and each row it returns comes back.
TEST_F(ConexaoTest, BlocoSoLigaOsParametrosDeclarados)
{
    const QString bloco = QStringLiteral(
        "EXECUTE BLOCK (PID INTEGER = :PID, PVALOR NUMERIC(18,4) = :PVALOR, /* :PNADA */ PNOME VARCHAR(20) "
        "= :PNOME) RETURNS (ID INTEGER, VALOR NUMERIC(18,4), NOME VARCHAR(20)) AS "
        "DECLARE VARIABLE I INTEGER = 0; "
        "BEGIN "
        "  WHILE (I < 2) DO BEGIN "
        "    INSERT INTO T (ID, NOME, VALOR) VALUES (:PID + :I, :PNOME || ':PID', :PVALOR * (:I + 1)); "
        "    I = I + 1; "
        "  END "
        "  FOR SELECT ID, VALOR, NOME FROM T WHERE ID >= :PID ORDER BY ID INTO :ID, :VALOR, :NOME DO "
        "SUSPEND; "
        "END");
    EXPECT_EQ(db::nomesParametrosSql(bloco), (QStringList{"PID", "PVALOR", "PNOME"}));
    db::Transacao t(*cx);
    const db::Resultado r = cx->consultar(
        bloco, {{"PID", 10}, {"PVALOR", Decimal::doTexto(u"0.0001")}, {"PNOME", QStringLiteral("n")}});
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[1].inteiro(u"ID"), 11);
    EXPECT_EQ(r[1].decimal(u"VALOR"), Decimal::doTexto(u"0.0002"));
    EXPECT_EQ(r[0].texto(u"NOME"), QStringLiteral("n:PID"));
    EXPECT_THROW(cx->preparar(bloco).bind(u"I", 1), db::ErroUso);

    const QString semEntradas =
        QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS DECLARE VARIABLE X INTEGER; BEGIN "
                       "SELECT COUNT(*) FROM T INTO :X; N = :X; SUSPEND; END");
    EXPECT_TRUE(db::nomesParametrosSql(semEntradas).isEmpty());
    EXPECT_EQ(cx->consultar(semEntradas).primeira().inteiro(u"N"), 2);
    t.confirmar();
}

TEST_F(ConexaoTest, TransacaoDaConexaoUneEConfirmaNaPrimeiraChamada)
{
    cx->iniciarTransacao();
    cx->iniciarTransacao(); // joins
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    cx->confirmarTransacao();
    EXPECT_FALSE(cx->emTransacao());
    cx->confirmarTransacao(); // nothing to do
    cx->desfazerTransacao();  // nothing to do
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ID FROM T")).quantidade(), 1);

    cx->iniciarTransacao();
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    cx->desfazerTransacao();
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ID FROM T")).quantidade(), 1);
}

TEST_F(ConexaoTest, GuardaDesfazSemConfirmarEJuntaSeAtiva)
{
    {
        db::Transacao tx(*cx);
        EXPECT_TRUE(tx.dona());
        cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        {
            db::Transacao interna(*cx);
            EXPECT_FALSE(interna.dona());
            interna.confirmar(); // the owner decides
        }
        EXPECT_TRUE(cx->emTransacao());
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT ID FROM T")).vazio());
}

TEST_F(ConexaoTest, OutraConexaoVeConfirmadosDentroDeTransacaoAberta)
{
    auto outra = banco->conectar();
    outra->iniciarTransacao();
    EXPECT_TRUE(outra->consultar(QStringLiteral("SELECT ID FROM T")).vazio());
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)")); // committed at once
    // Read committed: the open transaction sees the other workstation's commit.
    EXPECT_EQ(outra->consultar(QStringLiteral("SELECT ID FROM T")).quantidade(), 1);
    outra->confirmarTransacao();
}

TEST_F(ConexaoTest, ConflitoDeAtualizacaoViraErroDeadlock)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'a')"));
    auto outra = banco->conectar();
    cx->iniciarTransacao();
    cx->executar(QStringLiteral("UPDATE T SET NOME = 'b' WHERE ID = 1"));
    outra->iniciarTransacao();
    try {
        outra->executar(QStringLiteral("UPDATE T SET NOME = 'c' WHERE ID = 1")); // waits for the lock timeout
        FAIL() << "sem conflito";
    } catch (const db::ErroDeadlock &e) {
        EXPECT_FALSE(e.codigos().empty());
    }
    outra->desfazerTransacao();
    cx->confirmarTransacao();
}

TEST_F(ConexaoTest, GeradorAvanca)
{
    cx->executarDireto(QStringLiteral("CREATE SEQUENCE G_TESTE"));
    const auto a = cx->gerador(QStringLiteral("G_TESTE"));
    EXPECT_EQ(cx->gerador(QStringLiteral("G_TESTE")), a + 1);
    EXPECT_THROW(cx->gerador(QStringLiteral("G; DROP TABLE T")), db::ErroUso);
}

TEST_F(ConexaoTest, GaranteSequenciaCriaUmaVezEConfirmaMesmoDentroDeTransacao)
{
    db::garanteSequencia(*cx, QStringLiteral("g_teste"));
    EXPECT_TRUE(db::existeSequencia(*cx, QStringLiteral("G_TESTE")));
    EXPECT_EQ(cx->gerador(QStringLiteral("G_TESTE"), 5), 5);
    db::garanteSequencia(*cx, QStringLiteral("G_TESTE")); // already there: left as it stands
    EXPECT_EQ(cx->gerador(QStringLiteral("G_TESTE"), 0), 5);
    // Inside the caller's transaction it is created committed, and the transaction goes on.
    cx->iniciarTransacao();
    cx->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    db::garanteSequencia(*cx, QStringLiteral("G_OUTRA"));
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    auto outra = banco->conectar();
    EXPECT_TRUE(db::existeSequencia(*outra, QStringLiteral("G_OUTRA")));
    EXPECT_FALSE(db::existeSequencia(*outra, QStringLiteral("G_OUTRA_VEZ"))); // the guard never stays
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT ID FROM T")).vazio());
}

TEST_F(ConexaoTest, GaranteSequenciaRecusaNomeQueMudariaOComando)
{
    for (const char *nome :
         {"", "1G", "_G", "G;DROP TABLE T", "G T", "G$X", "\"G\"", "GÊ", "G234567890123456789012345678"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(db::garanteSequencia(*cx, QString::fromUtf8(nome)), db::ErroUso);
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 AS X FROM RDB$GENERATORS WHERE "
                                             "COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
                    .vazio());
    db::garanteSequencia(*cx, QStringLiteral("G2345678901234567890123456_")); // 27: the longest
    EXPECT_TRUE(db::existeSequencia(*cx, QStringLiteral("G2345678901234567890123456_")));
}

TEST(ConexaoSemBanco, CaminhoInexistenteEErroDeConexao)
{
    Conexao c;
    Conexao::Parametros p;
    p.banco = QStringLiteral("/nao/existe/banco.fdb");
    EXPECT_THROW(c.conectar(p), db::ErroConexao);
    EXPECT_FALSE(c.conectado());
}

TEST(ConexaoSemBanco, LocalOuServidor)
{
    struct Caso
    {
        const char *texto;
        bool local;
        const char *arquivo;
    };
    for (const Caso &c : {Caso{"/dados/x.fdb", true, "/dados/x.fdb"}, Caso{"./x.fdb", true, "./x.fdb"},
                          Caso{"x.fdb", true, "x.fdb"}, Caso{"servidor:/dados/x.fdb", false, "/dados/x.fdb"},
                          Caso{"servidor/3051:/dados/x.fdb", false, "/dados/x.fdb"}}) {
        EXPECT_EQ(Conexao::ehLocal(QString::fromUtf8(c.texto)), c.local) << c.texto;
        EXPECT_EQ(Conexao::caminhoArquivo(QString::fromUtf8(c.texto)), QString::fromUtf8(c.arquivo))
            << c.texto;
    }
}

TEST_F(ConexaoTest, CommitQueFalhaDeixaAGuardaDesfazer)
{
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'a')"));
    cx->executar(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (2, 'a')"));
    {
        db::Transacao tx(*cx);
        // A unique index over duplicate values is refused only when the transaction commits.
        cx->executarDireto(QStringLiteral("CREATE UNIQUE INDEX T_NOME ON T (NOME)"));
        EXPECT_THROW(tx.confirmar(), db::ErroBanco);
        EXPECT_TRUE(cx->emTransacao());
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ID FROM T")).quantidade(), 2);
}

// A program that ends leaves none of the engine's shared files of the databases it opened in its
// lock folder (only a killed one leaves its pair of 1 MB and its trace file).
TEST(ConexaoAoSair, ProcessoFilho)
{
    if (qEnvironmentVariableIsEmpty("CORVANE_TESTE_SAIDA"))
        GTEST_SKIP() << "só como processo filho";
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    banco.conectar()->executarDireto(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
}

TEST(ConexaoAoSair, PastaDeBloqueioFicaLimpa)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "o servidor guarda os seus";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile::setPermissions(pasta.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_TESTE_SAIDA"), QStringLiteral("1"));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), pasta.path());
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=ConexaoAoSair.ProcessoFilho")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    ASSERT_EQ(filho.exitCode(), 0) << filho.readAll().toStdString();
    const QStringList restos = QDir(pasta.path())
                                   .entryList({QStringLiteral("fb_lock_*"), QStringLiteral("fb*_monitor_*"),
                                               QStringLiteral("fb_trace_*")},
                                              QDir::Files);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(u' ').toStdString();
}

namespace {

const char *const kModoPasta = "CORVANE_TESTE_PASTA_BLOQUEIO";

// A start of the program as the child sees it: the engine's lock folder under its own
// XDG_RUNTIME_DIR, chosen (and cleared) by the program itself.
class ProcessoComBanco
{
public:
    ProcessoComBanco(const QString &base, const char *modo, const QStringList &bancos)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FIREBIRD_LOCK"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base);
        env.insert(QLatin1String(kModoPasta), QLatin1String(modo));
        env.insert(QStringLiteral("CORVANE_TESTE_BANCOS"), bancos.join(u';'));
        m_processo.setProcessEnvironment(env);
        m_processo.setProcessChannelMode(QProcess::MergedChannels);
        m_processo.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                         {QStringLiteral("--gtest_filter=PastaDeBloqueio.ProcessoFilho")});
    }
    ~ProcessoComBanco()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            m_processo.waitForFinished(10000);
        }
    }
    QProcess &processo() { return m_processo; }
    // Until the child says its databases are open.
    bool pronto()
    {
        while (!m_saida.contains("pronto\n")) {
            if (!m_processo.waitForReadyRead(60000))
                return false;
            m_saida += m_processo.readAllStandardOutput();
        }
        return true;
    }
    bool terminaBem()
    {
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(120000))
            return false;
        m_saida += m_processo.readAll();
        return m_processo.exitStatus() == QProcess::NormalExit && m_processo.exitCode() == 0;
    }
    std::string saida()
    {
        m_saida += m_processo.readAll();
        return m_saida.toStdString();
    }

private:
    QProcess m_processo;
    QByteArray m_saida;
};

// The engine's files in the folder (fb_init, its start lock, is always there).
QStringList arquivosDaPasta(const QString &pasta)
{
    QStringList r = QDir(pasta).entryList({QStringLiteral("fb*")}, QDir::Files | QDir::Hidden | QDir::System);
    r.removeAll(QStringLiteral("fb_init"));
    return r;
}

// Whether, within a few seconds, no process holds a lock on the engine's files of the folder.
bool soltosPorTodos(const QString &pasta)
{
    QDeadlineTimer prazo(10000);
    for (;;) {
        bool todos = true;
        for (const QString &nome : arquivosDaPasta(pasta)) {
            const int fd = ::open(QFile::encodeName(pasta + u'/' + nome).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            todos = todos && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
        }
        if (todos)
            return true;
        if (prazo.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

std::map<QString, quint64> inodes(const QString &pasta)
{
    std::map<QString, quint64> r;
    for (const QString &nome : arquivosDaPasta(pasta)) {
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(pasta + u'/' + nome).constData(), &st) == 0)
            r[nome] = st.st_ino;
    }
    return r;
}

} // namespace

// The child's side: opens each database and writes to it; "segura" then holds them until its
// input closes and writes once more, "usa" ends at once.
TEST(PastaDeBloqueio, ProcessoFilho)
{
    const QString modo = qEnvironmentVariable(kModoPasta);
    if (modo.isEmpty())
        GTEST_SKIP() << "só como processo filho";
    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (const QString &banco : qEnvironmentVariable("CORVANE_TESTE_BANCOS").split(u';')) {
        Conexao::Parametros p;
        p.banco = banco;
        p.escritaForcada = false;
        auto c = std::make_unique<Conexao>();
        c->conectar(p);
        c->executar(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        conexoes.push_back(std::move(c));
    }
    std::printf("pronto\n");
    std::fflush(stdout);
    if (modo != u"segura")
        return;
    std::string linha;
    while (std::getline(std::cin, linha)) {
    }
    for (auto &c : conexoes)
        EXPECT_EQ(c->executar(QStringLiteral("INSERT INTO T (ID) VALUES (2)")), 1);
}

// A killed program leaves its databases' lock tables and monitors (1 MB each) and the trace files
// in the lock folder; the next start clears them, and the database then opens and works.
TEST(PastaDeBloqueio, RestosDeProcessoMortoLimposAoIniciar)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "o servidor guarda os seus";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    BancoTeste um(BancoTeste::Conteudo::Vazio), outro(BancoTeste::Conteudo::Vazio);
    for (const BancoTeste *b : {&um, &outro})
        b->conectar()->executarDireto(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    const QString pasta = base.path() + QStringLiteral("/corvaneposto-firebird-%1").arg(::getuid());
    {
        ProcessoComBanco morto(base.path(), "segura", {um.parametros().banco, outro.parametros().banco});
        ASSERT_TRUE(morto.pronto()) << morto.saida();
        ASSERT_EQ(::kill(pid_t(morto.processo().processId()), SIGKILL), 0);
        ASSERT_TRUE(morto.processo().waitForFinished(30000));
    }
    const QStringList restos = arquivosDaPasta(pasta);
    // The kernel lets go of a killed process's file locks a moment after it is reaped.
    ASSERT_TRUE(soltosPorTodos(pasta));
    ASSERT_TRUE(restos.filter(QStringLiteral("fb_lock_")).size() == 2) << restos.join(u' ').toStdString();

    ProcessoComBanco novo(base.path(), "usa", {um.parametros().banco});
    ASSERT_TRUE(novo.terminaBem()) << novo.saida();
    EXPECT_EQ(arquivosDaPasta(pasta), QStringList()) << "de " << restos.join(u' ').toStdString();
    for (const BancoTeste *b : {&um, &outro})
        EXPECT_EQ(
            b->conectar()->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T")).primeira().inteiro(u"N"),
            b == &um ? 2 : 1);
}

// What a live program holds is kept: another start clears nothing of it, and the first goes on
// writing to its database.
TEST(PastaDeBloqueio, ArquivosDeProcessoVivoMantidos)
{
    if (BancoTeste::viaServidor())
        GTEST_SKIP() << "o servidor guarda os seus";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    BancoTeste um(BancoTeste::Conteudo::Vazio), outro(BancoTeste::Conteudo::Vazio);
    for (const BancoTeste *b : {&um, &outro})
        b->conectar()->executarDireto(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    const QString pasta = base.path() + QStringLiteral("/corvaneposto-firebird-%1").arg(::getuid());

    ProcessoComBanco vivo(base.path(), "segura", {um.parametros().banco});
    ASSERT_TRUE(vivo.pronto()) << vivo.saida();
    const auto doVivo = inodes(pasta);
    ASSERT_FALSE(doVivo.empty());
    {
        ProcessoComBanco segundo(base.path(), "usa", {outro.parametros().banco});
        ASSERT_TRUE(segundo.terminaBem()) << segundo.saida();
    }
    EXPECT_TRUE(db::limpaPastaBloqueio(pasta).isEmpty());
    const auto depois = inodes(pasta);
    for (const auto &[nome, inode] : doVivo) {
        const auto it = depois.find(nome);
        EXPECT_TRUE(it != depois.end() && it->second == inode) << nome.toStdString();
    }
    ASSERT_TRUE(vivo.terminaBem()) << vivo.saida();
    EXPECT_EQ(
        um.conectar()->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T")).primeira().inteiro(u"N"), 2);
    EXPECT_EQ(arquivosDaPasta(pasta), QStringList());
}

// The engine's search for an ICU library name that is not there: every try fails as the loader's
// own search does, with its error to read, and the libraries that exist still load.
TEST(BuscaIcu, NomeAusenteFalhaSempreComErro)
{
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        dlerror();
        EXPECT_EQ(dlopen("libicuuc.so.1", RTLD_LAZY), nullptr);
        const char *erro = dlerror();
        ASSERT_NE(erro, nullptr);
        EXPECT_NE(std::string(erro), std::string());
    }
    void *cliente = dlopen("libfbclient.so.2", RTLD_LAZY);
    ASSERT_NE(cliente, nullptr) << dlerror();
    dlclose(cliente);
}
