#include "platform/ArquivoIni.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::ArquivoIni;

namespace {

class ArquivoIniTest : public ::testing::Test
{
protected:
    QString grava(const QByteArray &conteudo)
    {
        const QString caminho = pasta.filePath(QStringLiteral("teste.ini"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ArquivoIniTest, ArquivoAusenteLeOPadrao)
{
    const ArquivoIni ini(pasta.filePath(QStringLiteral("nao_existe.ini")));
    EXPECT_FALSE(ini.existe());
    EXPECT_EQ(ini.valor(QStringLiteral("Conexao"), QStringLiteral("Usuario")), QString());
    EXPECT_EQ(ini.valor(QStringLiteral("Conexao"), QStringLiteral("Usuario"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_TRUE(ini.secoes().isEmpty());
    EXPECT_TRUE(ini.chaves(QStringLiteral("Conexao")).isEmpty());
}

TEST_F(ArquivoIniTest, LeiturasDeValores)
{
    const ArquivoIni ini(grava("; configuração da estação\r\n"
                               "solta=fora de seção\r\n"
                               "[DATABASEESTOQUE]\r\n"
                               "  CAMINHO =  servidor:/dados/corvane.fdb  \r\n"
                               "Usuario=SYSDBA\r\n"
                               "usuario=repetida\r\n"
                               "SENHA=\r\n"
                               "  ; comentado=1\r\n"
                               "Formula=a=b;c\r\n"
                               "SemIgual\r\n"
                               "=sem chave\r\n"
                               "\r\n"
                               "[ Conexao ]\n"
                               "Usuario=\tadm \t\n"
                               "[Quebrada\n"
                               "Outra=ainda da Conexao\n"
                               "[databaseestoque]\n"
                               "Extra=da segunda\n"));
    ASSERT_TRUE(ini.existe());

    struct Caso
    {
        const char *secao, *chave, *esperado;
    };
    const Caso casos[] = {
        {"DATABASEESTOQUE", "CAMINHO", "servidor:/dados/corvane.fdb"}, // blanks around dropped
        {"DatabaseEstoque", "caminho", "servidor:/dados/corvane.fdb"}, // any case
        {"DATABASEESTOQUE", "USUARIO", "SYSDBA"},                      // first key counts
        {"DATABASEESTOQUE", "Senha", ""},                              // present and empty
        {"DATABASEESTOQUE", "; comentado", "<padrao>"},                // comment line
        {"DATABASEESTOQUE", "Formula", "a=b;c"},                       // split at the first '='
        {"DATABASEESTOQUE", "SemIgual", ""},                           // key without value
        {"DATABASEESTOQUE", "Extra", "<padrao>"},                      // repeated section not read
        {"DATABASEESTOQUE", "Inexistente", "<padrao>"},
        {"CONEXAO", "usuario", "adm"},            // tabs too; section name trimmed
        {"Conexao", "Outra", "ainda da Conexao"}, // broken header is skipped
        {"", "solta", "<padrao>"},                // nothing before the first section
        {"DATABASEPAGAR", "CAMINHO", "<padrao>"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            ini.valor(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave), QStringLiteral("<padrao>")),
            QString::fromUtf8(c.esperado))
            << c.secao << "/" << c.chave;

    EXPECT_EQ(ini.secoes(), QStringList({QStringLiteral("DATABASEESTOQUE"), QStringLiteral("Conexao")}));
    EXPECT_EQ(ini.chaves(QStringLiteral("databaseESTOQUE")),
              QStringList({QStringLiteral("CAMINHO"), QStringLiteral("Usuario"), QStringLiteral("SENHA"),
                           QStringLiteral("Formula"), QStringLiteral("SemIgual")}));
}

TEST_F(ArquivoIniTest, CodificacaoDoConteudo)
{
    struct Caso
    {
        const char *nome;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {"UTF-8", QByteArray("[Seção]\nOperador=João Ação\n")},
        {"UTF-8 com marca de ordem", QByteArray("\xEF\xBB\xBF[Seção]\nOperador=João Ação\n")},
        {"Latin-1", QByteArray("[Se\xE7\xE3o]\nOperador=Jo\xE3o A\xE7\xE3o\n")},
    };
    for (const Caso &c : casos) {
        const ArquivoIni ini(grava(c.bytes));
        EXPECT_EQ(ini.secoes(), QStringList({QStringLiteral("Seção")})) << c.nome;
        EXPECT_EQ(ini.valor(QStringLiteral("SEÇÃO"), QStringLiteral("operador")), QStringLiteral("João Ação"))
            << c.nome;
    }
}

// Passwords are used only from a file no one but its owner may read.
TEST_F(ArquivoIniTest, SenhasSoDeArquivoDoDono)
{
    const QString caminho = grava("[Conexao]\nSenha=x\n");
    const QString recusa =
        QStringLiteral("O arquivo %1 guarda senhas e pode ser lido por outros usuários; ele "
                       "deve ser restrito ao seu dono (chmod 600 %1).")
            .arg(caminho);
    struct Caso
    {
        mode_t modo;
        bool recusado;
    } casos[] = {{0600, false}, {0400, false}, {0700, false}, {0620, false}, {0640, true},
                 {0604, true},  {0644, true},  {0660, true},  {0000, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        ASSERT_EQ(::chmod(QFile::encodeName(caminho).constData(), c.modo), 0);
        const ArquivoIni ini(caminho);
        EXPECT_EQ(ini.recusaSenhas(), c.recusado ? recusa : QString());
    }
    EXPECT_EQ(ArquivoIni(pasta.filePath(QStringLiteral("nao_existe.ini"))).recusaSenhas(), QString());
}
