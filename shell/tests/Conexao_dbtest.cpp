#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
