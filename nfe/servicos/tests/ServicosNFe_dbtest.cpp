#include "dbupdate/Esquema.h"
#include "dbupdate/Passos.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

int colunas(db::Conexao &cx, const QString &tabela)
{
    return cx
        .consultar(
            QStringLiteral("SELECT COUNT(*) AS N FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"),
            {{QStringLiteral("T"), tabela}})
        .primeira()
        .inteiro(u"N");
}

void rodaPassos(db::Conexao &cx)
{
    for (const dbupdate::Passo &p : dbupdate::passosServicosNFe()) {
        dbupdate::Esquema e(cx);
        p.esquema(e);
    }
}

} // namespace

// A database from before the electronic documents: the tables come, an old COMPLNFE keeps its rows and
// gets the columns, and running the steps again changes nothing.
TEST(ServicosNFeBanco, PassosNumBancoAntigoERepetidos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *t : {"NFECERT", "COMPLNFE", "INUTILIZACAONFE", "VERSAOEXEKVZ"})
        if (dbupdate::Esquema(*cx).existeTabela(QString::fromLatin1(t)))
            cx->executar(QStringLiteral("DROP TABLE ") + QString::fromLatin1(t));
    cx->executar(QStringLiteral("CREATE TABLE COMPLNFE (CODEMPRESA VARCHAR2, STATUS VARCHAR1)"));
    cx->executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, STATUS) VALUES ('01', 'T')"));

    rodaPassos(*cx);
    dbupdate::Esquema e(*cx);
    for (const char *t : {"NFECERT", "INUTILIZACAONFE", "VERSAOEXEKVZ"})
        EXPECT_TRUE(e.existeTabela(QString::fromLatin1(t))) << t;
    for (const char *c : {"XMLASSINADO", "XMLRETORNO", "NUMRECIBO", "NUMPROTOCOLO", "DTHRPROTOCOLO",
                          "XMLPROTNFE", "TIPOEMISSAO", "NUMPROTCANCELAMENTO", "XMLCANCELAMENTO",
                          "SINCEMISSAO", "SINCCANCELAMENTO", "SINCERRO", "STATUSPROC", "NUMNF", "SERIE"})
        EXPECT_TRUE(e.existeCampo(QStringLiteral("COMPLNFE"), QString::fromLatin1(c))) << c;
    const int antes = colunas(*cx, QStringLiteral("COMPLNFE"));

    rodaPassos(*cx);
    EXPECT_EQ(colunas(*cx, QStringLiteral("COMPLNFE")), antes);
    const auto r = cx->consultar(QStringLiteral("SELECT CODEMPRESA, STATUS FROM COMPLNFE"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"STATUS"), QStringLiteral("T"));

    cx->executar(
        QStringLiteral("INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, STATUS, DATA, SERIE, LIMITEINICIAL, "
                       "LIMITEFINAL) VALUES (1, 'A', '2026-12-31', '1', 10, 12)"));
    cx->executar(
        QStringLiteral("INSERT INTO VERSAOEXEKVZ (NOMEPROGRAMA, VERSAO) VALUES ('assinador-nfe', '2.1')"));
}

TEST(ServicosNFeBanco, ChaveDoLogDaFilial)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DELETE FROM PARANFE"));
    cx->executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, LOG) VALUES ('01', 'S')"));
    cx->executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, LOG) VALUES ('02', NULL)"));
    EXPECT_EQ(nfe::PParamLogNFe(*cx, QStringLiteral("01")), QStringLiteral("S"));
    EXPECT_EQ(nfe::PParamLogNFe(*cx, QStringLiteral("02")), QStringLiteral("N"));
    EXPECT_EQ(nfe::PParamLogNFe(*cx, QStringLiteral("09")), QStringLiteral("N"));
}

namespace {

void grava(const QString &arquivo, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString mensagem(nfe::TAtualizarNFe &a)
{
    try {
        a.PAtualizaArquivos();
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

struct AtualizacaoArquivos : ::testing::Test
{
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QTemporaryDir raiz;
    nfe::PastasNFe pastas{raiz.filePath(QStringLiteral("dados")), raiz.filePath(QStringLiteral("xsd")),
                          raiz.filePath(QStringLiteral("assinadores"))};

    void SetUp() override
    {
        rodaPassos(*cx);
        if (!dbupdate::Esquema(*cx).existeCampo(QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA")))
            cx->executar(QStringLiteral("ALTER TABLE PARANFSE ADD PREFEITURA VARCHAR2"));
        cx->executar(QStringLiteral("DELETE FROM PARANFSE"));
        cx->executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', '3')"));
        for (const QString &a : nfe::FArquivosXsdPrefeitura(3))
            grava(QDir(pastas.esquemas).filePath(a), "pacote " + a.toUtf8());
    }
};

} // namespace

// Only what is missing is copied: a schema file already in the data folder is kept as it is.
TEST_F(AtualizacaoArquivos, CopiaSoOsQueFaltam)
{
    const QString local = QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd/Tipos.xsd"));
    grava(local, "local");
    nfe::TAtualizarNFe a(*cx, QStringLiteral("01"), pastas);
    EXPECT_EQ(mensagem(a), QString());
    EXPECT_TRUE(QFileInfo(QDir(pastas.dados).filePath(QStringLiteral("Temp"))).isDir());
    EXPECT_EQ(le(local), QByteArray("local"));
    EXPECT_EQ(le(QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd/ReqEnvioLoteRPS.xsd"))),
              QByteArray("pacote ReqEnvioLoteRPS.xsd"));
    EXPECT_EQ(QDir(QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd"))).entryList(QDir::Files).size(), 5);
}

// Campinas's own schemas, which nothing reads, are left out when the package has none; the others are
// installed.
TEST_F(AtualizacaoArquivos, CampinasSemOsEsquemasDaCidade)
{
    for (const QString &f : nfe::FArquivosXsdDispensaveis(3))
        QFile::remove(QDir(pastas.esquemas).filePath(f));
    nfe::TAtualizarNFe a(*cx, QStringLiteral("01"), pastas);
    EXPECT_EQ(mensagem(a), QString());
    EXPECT_EQ(QDir(QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd"))).entryList(QDir::Files),
              (QStringList{"nfse.xsd", "xmldsig-core-schema.xsd", "xmldsig-core-schema_v1.01.xsd"}));
}

TEST_F(AtualizacaoArquivos, FalhasComAsMensagens)
{
    {
        // The schema folder cannot be made: a file stands where it goes.
        grava(QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd")), "não é pasta");
        nfe::TAtualizarNFe a(*cx, QStringLiteral("01"), pastas);
        EXPECT_EQ(mensagem(a), QStringLiteral("Falha ao copiar nfse.xsd para o diretório."));
        QFile::remove(QDir(pastas.dados).filePath(QStringLiteral("nfse_xsd")));
    }
    {
        // The package lacks a file the city needs.
        QFile::remove(QDir(pastas.esquemas).filePath(QStringLiteral("xmldsig-core-schema_v1.01.xsd")));
        nfe::TAtualizarNFe a(*cx, QStringLiteral("01"), pastas);
        EXPECT_EQ(mensagem(a),
                  QStringLiteral("Falha ao copiar xmldsig-core-schema_v1.01.xsd para o diretório."));
        grava(QDir(pastas.esquemas).filePath(QStringLiteral("xmldsig-core-schema_v1.01.xsd")), "pacote");
    }
    cx->executar(
        QStringLiteral("INSERT INTO VERSAOEXEKVZ (NOMEPROGRAMA, VERSAO) VALUES ('assinador-nfe', '2.1')"));
    nfe::TAtualizarNFe a(*cx, QStringLiteral("01"), pastas);
    EXPECT_TRUE(
        mensagem(a).startsWith(QStringLiteral("O programa assinador assinador-nfe não está instalado")));
    grava(QDir(pastas.programas).filePath(QStringLiteral("assinador-nfe")), "#!");
    grava(QDir(pastas.programas).filePath(QStringLiteral("assinador-nfe.versao")), "2.0\n");
    EXPECT_EQ(mensagem(a), QStringLiteral("Efetue a atualização da base de dados."));
    grava(QDir(pastas.programas).filePath(QStringLiteral("assinador-nfe.versao")), "2.1\n");
    EXPECT_EQ(mensagem(a), QString());
}
