#include "nfe/danfe/ui/EmailNFeTela.h"

#include "nfe/danfe/Danfe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

const QString kFixture = QStringLiteral(NFE_DADOS_TESTE "/NFe-assinada.xml");

// The invoice 00000123/1 of branch 01 for client 00000042, its recipient's e-mail and the client's
// contacts as given.
class EmailNFeBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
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
        servidor.start(python,
                       {QStringLiteral(CORVANE_PASTA_TESTES_SHELL "/servidor_smtp.py"), recebidas.path()});
        ASSERT_TRUE(servidor.waitForReadyRead(20000)) << servidor.readAllStandardError().toStdString();
        const int porta = servidor.readLine().trimmed().toInt();
        ASSERT_GT(porta, 0);
        shell::ConfiguracaoEmail cfg;
        cfg.nomeEmpresa = S("POSTO EXEMPLO LTDA");
        cfg.de = S("nfe@posto-exemplo.com.br");
        cfg.servidorSmtp = QStringLiteral("127.0.0.1:%1").arg(porta);
        cfg.autenticado = false;
        configuracao = arquivos.filePath(QStringLiteral("ConfigMail.ini"));
        shell::gravaConfiguracaoEmail(configuracao, cfg);

        cx = banco.conectar();
        pdf = arquivos.filePath(QStringLiteral("DANFE-123.pdf"));
        xml = arquivos.filePath(QStringLiteral("NFe123-procNFe.xml"));
        nfe::PGeraDanfePdf(kFixture, {}, pdf);
        QFile origem(kFixture);
        ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nfe::FNfeProc(origem.readAll(),
                              "<protNFe versao=\"2.00\"><infProt><nProt>135110000012345</nProt>"
                              "</infProt></protNFe>"));
    }
    void TearDown() override
    {
        if (servidor.state() != QProcess::NotRunning) {
            servidor.closeWriteChannel();
            if (!servidor.waitForFinished(5000))
                servidor.kill();
        }
    }
    void destinatario(const QString &email)
    {
        cx->executar(QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, EMAIL) VALUES "
                                    "('01', '00000777', '00000123', '1', :PEMAIL)"),
                     {{QStringLiteral("PEMAIL"), email}});
    }
    void contato(int n, const QString &email, const char *marca)
    {
        cx->executar(
            QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTE, CODCLIENTECONTATOS, CONTATO, EMAIL, "
                           "ENVIAREMAILNFE) VALUES ('00000042', :PN, :PCONTATO, :PEMAIL, :PMARCA)"),
            {{QStringLiteral("PN"), n},
             {QStringLiteral("PCONTATO"), QStringLiteral("CONTATO %1").arg(n)},
             {QStringLiteral("PEMAIL"), email},
             {QStringLiteral("PMARCA"), QString::fromLatin1(marca)}});
    }
    nfe::EmailNFe email()
    {
        const nfe::DestinatariosNFe d =
            nfe::FDestinatariosEmailNFe(*cx, S("01"), S("00000123"), S("1"), S("00000042"));
        return nfe::FMontaEmailNFe(*nfe::LoadNFe(kFixture), d, pdf, xml);
    }
    QStringList recebidasJson() const
    {
        return QDir(recebidas.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir recebidas, arquivos;
    QProcess servidor;
    QString configuracao, pdf, xml;
};

TEST_F(EmailNFeBanco, RecipientAndMarkedContactsGetOneMessageWithBothAttachments)
{
    destinatario(S("compras@cliente.com.br"));
    contato(1, S("fiscal@cliente.com.br"), "S");
    contato(2, S("vendas@cliente.com.br"), "N");
    contato(3, S("  diretoria@cliente.com.br "), "S");
    // The recipient's own address again, and one that would add a header of its own.
    contato(4, S("COMPRAS@cliente.com.br"), "S");
    contato(5, S("x@cliente.com.br\r\nBcc: intruso@fora.com.br"), "S");

    const nfe::EmailNFe e = email();
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.mensagem.para, S("compras@cliente.com.br,fiscal@cliente.com.br,diretoria@cliente.com.br"));
    EXPECT_EQ(e.avisos,
              QStringList{nfe::FMsgEmailInvalidoNFe(S("x@cliente.com.br Bcc: intruso@fora.com.br"))});

    shell::MensageiroGravador mensagens;
    EXPECT_TRUE(nfe::PEnviaEmailNFe(e, cx.get(), nullptr, configuracao));
    EXPECT_EQ(mensagens.textos(), e.avisos);
    ASSERT_EQ(recebidasJson(), QStringList{S("1.json")});
    QFile f(recebidas.filePath(QStringLiteral("1.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject m = QJsonDocument::fromJson(f.readAll()).object();
    QStringList para;
    for (const auto v : m[u"para"].toArray())
        para << v.toString();
    EXPECT_EQ(para, (QStringList{S("compras@cliente.com.br"), S("fiscal@cliente.com.br"),
                                 S("diretoria@cliente.com.br")}));
    EXPECT_FALSE(m[u"cabecalhoPara"].toString().contains(S("intruso")));
    EXPECT_EQ(m[u"assunto"].toString(), S("NF-e nº 123 série 1 - POSTO EXEMPLO LTDA"));
    EXPECT_TRUE(m[u"corpo"].toString().contains(S("3511 0112 3456 7800 0195 5500 1000 0001 2310 0000 1235")));
    const QJsonArray anexos = m[u"anexos"].toArray();
    ASSERT_EQ(anexos.size(), 2);
    EXPECT_EQ(anexos[0].toObject()[u"nome"].toString(), S("DANFE-123.pdf"));
    EXPECT_EQ(anexos[1].toObject()[u"nome"].toString(), S("NFe123-procNFe.xml"));
    const QByteArray xmlRecebido =
        QByteArray::fromBase64(anexos[1].toObject()[u"conteudo"].toString().toLatin1());
    EXPECT_TRUE(
        xmlRecebido.contains("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe"));
    EXPECT_TRUE(xmlRecebido.endsWith("</protNFe></nfeProc>"));
    EXPECT_TRUE(
        QByteArray::fromBase64(anexos[0].toObject()[u"conteudo"].toString().toLatin1()).startsWith("%PDF"));
}

TEST_F(EmailNFeBanco, NobodyToReceiveItSendsNothingAndSaysSo)
{
    destinatario(QString());
    contato(1, S("vendas@cliente.com.br"), "N");
    contato(2, QString(), "S");

    const nfe::EmailNFe e = email();
    EXPECT_FALSE(e.ok());
    shell::MensageiroGravador mensagens;
    EXPECT_FALSE(nfe::PEnviaEmailNFe(e, cx.get(), nullptr, configuracao));
    EXPECT_EQ(mensagens.textos(), QStringList{nfe::kMsgSemEmailNFe});
    EXPECT_TRUE(recebidasJson().isEmpty());
}

} // namespace
