#include "shell/servicos/Email.h"

#include "shell/texto/Senhas.h"
#include "tests/support/Valores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef CORVANE_PASTA_TESTES_SHELL
#define CORVANE_PASTA_TESTES_SHELL "."
#endif

using namespace shell;

namespace {

QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escreverArquivo(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

} // namespace

TEST(Email, AddressCheck)
{
    struct Caso
    {
        const char *email;
        bool valido;
    };
    const Caso casos[] = {
        {"", true},
        {"fulano@empresa.com", true},
        {"user@comercial.com.br", true},
        {"vendas-sul@posto-central.com.br", true},
        {"Fulano.Tal@Empresa.COM.BR", true},
        {"a_b+c@x.io", true},
        {"fulano@-empresa.com", false},
        {"fulano", false},
        {"fulano@empresa", false},
        {"@empresa.com", false},
        {"fulano@", false},
        {"fulano@@empresa.com", false},
        {"fu@lano@empresa.com", false},
        {"fulano..tal@empresa.com", false},
        {".fulano@empresa.com", false},
        {"fulano.@empresa.com", false},
        {"fulano@empresa.com.", false},
        {"fulano@empresa..com", false},
        {"fulano@.empresa.com", false},
        {"fulaço@empresa.com", false},
        {"fulano tal@empresa.com", false},
        {"fulano,tal@empresa.com", false},
        {"fulano;tal@empresa.com", false},
        {"<fulano@empresa.com>", false},
        {"fulano@empre_sa.com", false},
        {"fulano@empresa.com\r\nBcc: x@y.com", false},
        {"mailto:x?attach=/etc/passwd@a.com", false},
        {"a@b.com.br.", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(FEmailValido(S(c.email)), c.valido);
    }
    // Too long for an address: not cut and then accepted.
    const QString rotulo = QString(60, u'b') + S(".");
    const QString dominio = rotulo + rotulo + rotulo + S("com");
    EXPECT_TRUE(FEmailValido(QString(60, u'a') + S("@") + dominio));
    EXPECT_FALSE(FEmailValido(QString(60, u'a') + S("@") + rotulo + dominio));
}

TEST(Email, SettingsFileRoundTripAndScrambledCredentials)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ConfigMail.ini"));
    bool existe = true;
    const ConfiguracaoEmail padrao = carregaConfiguracaoEmail(arquivo, &existe);
    EXPECT_FALSE(existe);
    EXPECT_TRUE(padrao.autenticado);

    ConfiguracaoEmail cfg;
    cfg.nomeEmpresa = S(" Posto Central ");
    cfg.de = S("posto@central.com.br");
    cfg.servidorSmtp = S("smtp.central.com.br:587");
    cfg.usuario = S("posto");
    cfg.senha = S("s3gr€do");
    gravaConfiguracaoEmail(arquivo, cfg);
    const QByteArray gravado = lerArquivo(arquivo);
    EXPECT_FALSE(gravado.contains("s3gr")) << "the password is never stored in the clear";
    const auto soDoDono =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(QFile::permissions(arquivo), soDoDono) << "nor readable by other users";
    EXPECT_TRUE(gravado.contains("Usuario=" + FCodificaSenha(S("posto"), 5).toLatin1()));
    EXPECT_TRUE(gravado.contains("Autenticado=S\r\nCriptografia=S"));

    const ConfiguracaoEmail lido = carregaConfiguracaoEmail(arquivo, &existe);
    EXPECT_TRUE(existe);
    EXPECT_EQ(lido.nomeEmpresa, S("Posto Central"));
    EXPECT_EQ(lido.servidorSmtp, S("smtp.central.com.br:587"));
    EXPECT_EQ(lido.usuario, S("posto"));
    EXPECT_EQ(lido.senha, S("s3gr€do"));
    EXPECT_EQ(lido.opcaoEnvio, OpcaoEnvioEmail::Smtp);

    // Without authentication the credentials are not kept.
    cfg.autenticado = false;
    cfg.opcaoEnvio = OpcaoEnvioEmail::ClienteEmail;
    gravaConfiguracaoEmail(arquivo, cfg);
    EXPECT_TRUE(lerArquivo(arquivo).contains("Autenticado=N\r\nCriptografia=N\r\nUsuario=\r\nSenha=\r\n"));
    const ConfiguracaoEmail semLogin = carregaConfiguracaoEmail(arquivo);
    EXPECT_FALSE(semLogin.autenticado);
    EXPECT_EQ(semLogin.opcaoEnvio, OpcaoEnvioEmail::ClienteEmail);
    EXPECT_EQ(semLogin.senha, S(""));
}

TEST(Email, PlainCredentialsAreScrambledOnFirstRead)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ConfigMail.ini"));
    escreverArquivo(
        arquivo, "[Email]\r\nOpcaoEnvio=0\r\nNomeEmpresa=Posto\r\nDe=a@b.com\r\nServidor_smtp=smtp.b.com\r\n"
                 "Autenticado=S\r\nCriptografia=N\r\nUsuario=joao\r\nSenha=segredo\r\n");
    ASSERT_TRUE(QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const ConfiguracaoEmail cfg = carregaConfiguracaoEmail(arquivo);
    EXPECT_EQ(cfg.usuario, S("joao"));
    EXPECT_EQ(cfg.senha, S("segredo"));
    const QByteArray depois = lerArquivo(arquivo);
    EXPECT_TRUE(depois.contains("Criptografia=S"));
    EXPECT_FALSE(depois.contains("segredo"));
    EXPECT_FALSE(QFile::permissions(arquivo) & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
    EXPECT_EQ(carregaConfiguracaoEmail(arquivo).senha, S("segredo"));
}

// A file others may read keeps its credentials out of use, scrambled or not, and is left as it
// is; one without them is read whatever its mode.
TEST(Email, CredentialsOnlyFromAFileOfItsOwner)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ConfigMail.ini"));
    const QByteArray inicio = "[Email]\r\nNomeEmpresa=Posto\r\nDe=a@b.com\r\nServidor_smtp=smtp.b.com\r\n";
    const QByteArray embaralhadas =
        "Autenticado=S\r\nCriptografia=S\r\nUsuario=" + FCodificaSenha(S("joao"), 4).toLatin1() +
        "\r\nSenha=" + FCodificaSenha(S("segredo"), 7).toLatin1() + "\r\n";
    const auto dono =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    struct Caso
    {
        const char *nome;
        QByteArray credenciais;
        QFileDevice::Permissions modo;
        bool recusado;
    } casos[] = {
        {"embaralhadas, só do dono", embaralhadas, dono, false},
        {"embaralhadas, o grupo lê", embaralhadas, dono | QFileDevice::ReadGroup, true},
        {"às claras, todos leem", "Autenticado=S\r\nCriptografia=N\r\nUsuario=joao\r\nSenha=segredo\r\n",
         dono | QFileDevice::ReadGroup | QFileDevice::ReadOther, true},
        {"só a senha, outros leem", "Autenticado=S\r\nCriptografia=N\r\nSenha=segredo\r\n",
         dono | QFileDevice::ReadOther, true},
        {"sem credenciais, todos leem", "Autenticado=N\r\nCriptografia=N\r\nUsuario=\r\nSenha=\r\n",
         dono | QFileDevice::ReadGroup | QFileDevice::ReadOther, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(arquivo);
        escreverArquivo(arquivo, inicio + c.credenciais);
        ASSERT_TRUE(QFile::setPermissions(arquivo, c.modo));
        const ConfiguracaoEmail cfg = carregaConfiguracaoEmail(arquivo);
        EXPECT_EQ(cfg.nomeEmpresa, S("Posto"));
        EXPECT_EQ(cfg.recusaSenhas.isEmpty(), !c.recusado);
        if (c.recusado) {
            EXPECT_EQ(cfg.recusaSenhas,
                      S("O arquivo %1 guarda senhas e pode ser lido por outros usuários; ele "
                        "deve ser restrito ao seu dono (chmod 600 %1).")
                          .arg(arquivo));
            EXPECT_EQ(cfg.usuario, S(""));
            EXPECT_EQ(cfg.senha, S(""));
            EXPECT_EQ(lerArquivo(arquivo), inicio + c.credenciais);
            EXPECT_EQ(QFile::permissions(arquivo), c.modo);
        } else if (cfg.autenticado) {
            EXPECT_EQ(cfg.usuario, S("joao"));
            EXPECT_EQ(cfg.senha, S("segredo"));
        }
    }
}

TEST(Email, ChecksBeforeSaving)
{
    ConfiguracaoEmail bom;
    bom.nomeEmpresa = S("Posto");
    bom.de = S("posto@central.com.br");
    bom.servidorSmtp = S("smtp.central.com.br");
    bom.usuario = S("u");
    bom.senha = S("p");
    struct Caso
    {
        const char *nome;
        std::function<void(ConfiguracaoEmail &)> muda;
        CampoEmail campo;
        const char *texto;
    };
    const Caso casos[] = {
        {"valid", [](ConfiguracaoEmail &) {}, CampoEmail::Nenhum, ""},
        {"no name", [](ConfiguracaoEmail &c) { c.nomeEmpresa = S("  "); }, CampoEmail::Nome,
         "Nome do remetente não pode ficar em branco. "},
        {"no address", [](ConfiguracaoEmail &c) { c.de.clear(); }, CampoEmail::De,
         "E-mail não pode ficar em branco. "},
        {"bad address", [](ConfiguracaoEmail &c) { c.de = S("posto@"); }, CampoEmail::De,
         "E-mail de envio inválido."},
        {"no server", [](ConfiguracaoEmail &c) { c.servidorSmtp.clear(); }, CampoEmail::Servidor,
         "Servidor SMTP não pode ficar em branco. "},
        {"short server", [](ConfiguracaoEmail &c) { c.servidorSmtp = S("abc"); }, CampoEmail::Servidor,
         "Servidor SMTP Inválido. É necessário um para enviar e-mails."},
        {"no user", [](ConfiguracaoEmail &c) { c.usuario.clear(); }, CampoEmail::Usuario,
         "Usuário não pode ficar em branco."},
        {"no password", [](ConfiguracaoEmail &c) { c.senha.clear(); }, CampoEmail::Senha,
         "Senha não pode ficar em branco."},
        {"no login needed", [](ConfiguracaoEmail &c) { c.autenticado = false, c.usuario.clear(); },
         CampoEmail::Nenhum, ""},
        {"mail client needs no server",
         [](ConfiguracaoEmail &c) { c.opcaoEnvio = OpcaoEnvioEmail::ClienteEmail, c.servidorSmtp.clear(); },
         CampoEmail::Nenhum, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ConfiguracaoEmail cfg = bom;
        c.muda(cfg);
        const ErroCampoEmail erro = validaConfiguracaoEmail(cfg);
        EXPECT_EQ(erro.campo, c.campo);
        EXPECT_EQ(erro.texto, S(c.texto));
    }
    EXPECT_TRUE(configuracaoVazia(ConfiguracaoEmail{}));
    EXPECT_FALSE(configuracaoVazia(bom));
}

// A real SMTP server on loopback, started for the test.
class ServidorSmtpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nome[] = "shell_tests";
            static char *argv[] = {nome, nullptr};
            static QCoreApplication app(argc, argv);
        }
        // The system's Python first: the Debian package python3-aiosmtpd installs there.
        QString python;
        for (const QString &p :
             {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))})
            if (!p.isEmpty() &&
                QProcess::execute(p, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) == 0) {
                python = p;
                break;
            }
        if (python.isEmpty())
            GTEST_SKIP() << "python3-aiosmtpd is not installed: the SMTP server for this test is missing";
        const QString script = QStringLiteral(CORVANE_PASTA_TESTES_SHELL "/servidor_smtp.py");
        servidor.start(python, {script, pasta.path()});
        ASSERT_TRUE(servidor.waitForReadyRead(20000)) << servidor.readAllStandardError().toStdString();
        porta = servidor.readLine().trimmed().toInt();
        ASSERT_GT(porta, 0);
    }
    void TearDown() override
    {
        if (servidor.state() != QProcess::NotRunning) {
            servidor.closeWriteChannel();
            if (!servidor.waitForFinished(5000))
                servidor.kill();
        }
    }
    // The server stores a message before it answers its end, so a send that succeeded finds it.
    QJsonObject mensagem(int n)
    {
        const QString caminho = pasta.filePath(QStringLiteral("%1.json").arg(n));
        if (!QFile::exists(caminho))
            ADD_FAILURE() << "message " << n << " was not stored by the server";
        return QJsonDocument::fromJson(lerArquivo(caminho)).object();
    }
    ConfiguracaoEmail configuracao() const
    {
        ConfiguracaoEmail cfg;
        cfg.nomeEmpresa = S("Posto São João");
        cfg.de = S("posto@sao-joao.com.br");
        cfg.servidorSmtp = QStringLiteral("127.0.0.1:%1").arg(porta);
        cfg.autenticado = false;
        return cfg;
    }
    QTemporaryDir pasta;
    QProcess servidor;
    int porta = 0;
};

TEST_F(ServidorSmtpTest, MessageWithTwoAttachmentsArrivesIntact)
{
    QTemporaryDir anexos;
    QByteArray binario;
    for (int i = 0; i < 256 * 40; ++i)
        binario.append(char(i % 256));
    const QString a1 = anexos.filePath(QStringLiteral("nota fiscal.xml"));
    const QString a2 = anexos.filePath(QStringLiteral("danfe.pdf"));
    escreverArquivo(a1, S("<?xml version=\"1.0\"?><nfe>Ação</nfe>").toUtf8());
    escreverArquivo(a2, binario);

    MensagemEmail msg;
    msg.para = S("cliente@comercial.com.br; outro@exemplo.com");
    msg.assunto = S("Nota fiscal nº 123 – emissão");
    msg.corpo = S("Prezado cliente,\r\nsegue a nota em anexo.\r\nAtenciosamente, João");
    msg.anexos = {a1, S("  ") + a2 + S(" ")};
    const ResultadoEnvioEmail r = enviaEmailSmtp(configuracao(), msg);
    ASSERT_EQ(r.situacao, ResultadoEnvioEmail::Enviado) << r.motivo.toStdString();

    const QJsonObject m = mensagem(1);
    EXPECT_EQ(m[u"de"].toString(), S("posto@sao-joao.com.br"));
    EXPECT_EQ(m[u"para"].toArray().toVariantList(),
              (QVariantList{S("cliente@comercial.com.br"), S("outro@exemplo.com")}));
    EXPECT_EQ(m[u"assunto"].toString(), msg.assunto);
    EXPECT_EQ(m[u"cabecalhoDe"].toString(), S("Posto São João <posto@sao-joao.com.br>"));
    EXPECT_EQ(m[u"tipo"].toString(), S("multipart/mixed"));
    EXPECT_EQ(m[u"corpo"].toString().remove(QLatin1Char('\r')).trimmed(),
              S("Prezado cliente,\nsegue a nota em anexo.\nAtenciosamente, João"));
    const QByteArray bruto = lerArquivo(pasta.filePath(QStringLiteral("1.eml")));
    EXPECT_TRUE(bruto.contains("Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: "
                               "quoted-printable"));
    EXPECT_TRUE(bruto.contains("Jo=C3=A3o"));
    const QJsonArray lista = m[u"anexos"].toArray();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0][u"nome"].toString(), S("nota fiscal.xml"));
    EXPECT_EQ(QByteArray::fromBase64(lista[0][u"conteudo"].toString().toLatin1()),
              S("<?xml version=\"1.0\"?><nfe>Ação</nfe>").toUtf8());
    EXPECT_EQ(lista[1][u"nome"].toString(), S("danfe.pdf"));
    EXPECT_EQ(lista[1][u"codificacao"].toString(), S("base64"));
    EXPECT_EQ(QByteArray::fromBase64(lista[1][u"conteudo"].toString().toLatin1()), binario);
}

TEST_F(ServidorSmtpTest, EmptyBodyIsSentAsTwoBlanks)
{
    MensagemEmail msg;
    msg.para = S("cliente@exemplo.com");
    msg.assunto = S("Teste");
    msg.corpo = S(" \r\n ");
    ASSERT_EQ(enviaEmailSmtp(configuracao(), msg).situacao, ResultadoEnvioEmail::Enviado);
    const QJsonObject m = mensagem(1);
    EXPECT_EQ(m[u"corpo"].toString().remove(QLatin1Char('\n')), S("  "));
    EXPECT_TRUE(m[u"anexos"].toArray().isEmpty());
}

TEST_F(ServidorSmtpTest, CredentialsAreNeverSentWithoutTls)
{
    // The test server offers no TLS: a login must not go out in the clear.
    ConfiguracaoEmail cfg = configuracao();
    cfg.autenticado = true;
    cfg.usuario = S("posto");
    cfg.senha = S("segredo");
    MensagemEmail msg;
    msg.para = S("cliente@exemplo.com");
    msg.assunto = S("Teste");
    const ResultadoEnvioEmail r = enviaEmailSmtp(cfg, msg);
    EXPECT_EQ(r.situacao, ResultadoEnvioEmail::FalhaConexao);
    EXPECT_FALSE(r.motivo.contains(S("segredo")));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("1.eml"))));
}

TEST_F(ServidorSmtpTest, RefusalsAreReportedAsSuch)
{
    MensagemEmail msg;
    msg.para = S("cliente@exemplo.com");
    msg.assunto = S("Teste");

    ConfiguracaoEmail semServidor = configuracao();
    semServidor.servidorSmtp = S("127.0.0.1:1");
    EXPECT_EQ(enviaEmailSmtp(semServidor, msg).situacao, ResultadoEnvioEmail::FalhaConexao);

    MensagemEmail destinoRuim = msg;
    destinoRuim.para = S("cliente@exemplo.com>\r\nRCPT TO:<outro@x.com");
    EXPECT_EQ(enviaEmailSmtp(configuracao(), destinoRuim).situacao, ResultadoEnvioEmail::FalhaEnvio);

    MensagemEmail semAnexo = msg;
    semAnexo.anexos = {pasta.filePath(QStringLiteral("nao-existe.pdf"))};
    EXPECT_EQ(enviaEmailSmtp(configuracao(), semAnexo).situacao, ResultadoEnvioEmail::FalhaEnvio);

    // A header line break cannot add headers.
    MensagemEmail injecao = msg;
    injecao.assunto = S("Oi\r\nBcc: intruso@exemplo.com");
    ASSERT_EQ(enviaEmailSmtp(configuracao(), injecao).situacao, ResultadoEnvioEmail::Enviado);
    EXPECT_FALSE(lerArquivo(pasta.filePath(QStringLiteral("1.eml"))).contains("\r\nBcc:"));
    EXPECT_EQ(mensagem(1)[u"para"].toArray().size(), 1);
}
