// The NFS-e e-mail through the real e-mail form to a local SMTP server: one message per taker with an
// address, its two text parts, the PDF attached and gone afterwards; with no server set, the form.
#include "nfse/impressao/tests/NFSeGravadas.h"
#include "nfse/ui/TelasNFSe.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/servicos/Email.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

using teste::NotaGravada;

class TelasNFSeSmtp : public teste::NFSeGravadas
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        teste::NFSeGravadas::SetUp();
        QString python;
        for (const QString &p : {S("/usr/bin/python3"), QStandardPaths::findExecutable(S("python3"))})
            if (!p.isEmpty() && QProcess::execute(p, {S("-c"), S("import aiosmtpd")}) == 0) {
                python = p;
                break;
            }
        if (python.isEmpty())
            GTEST_SKIP() << "python3-aiosmtpd is not installed: the SMTP server for this test is missing";
        servidor.start(python, {S(CORVANE_PASTA_TESTES_SHELL "/servidor_smtp.py"), recebidas.path()});
        ASSERT_TRUE(servidor.waitForReadyRead(20000)) << servidor.readAllStandardError().toStdString();
        porta = servidor.readLine().trimmed().toInt();
        ASSERT_GT(porta, 0);
        configura(S("127.0.0.1:%1").arg(porta));
    }
    void TearDown() override
    {
        if (servidor.state() != QProcess::NotRunning) {
            servidor.closeWriteChannel();
            if (!servidor.waitForFinished(5000))
                servidor.kill();
        }
        teste::NFSeGravadas::TearDown();
    }
    void configura(const QString &servidorSmtp)
    {
        shell::ConfiguracaoEmail cfg;
        cfg.nomeEmpresa = S("POSTO EXEMPLO LTDA");
        cfg.de = S("nfse@posto-exemplo.com.br");
        cfg.servidorSmtp = servidorSmtp;
        cfg.autenticado = false;
        configuracao = pastas.filePath(S("ConfigMail.ini"));
        shell::gravaConfiguracaoEmail(configuracao, cfg);
    }
    QJsonObject recebida(int n) const
    {
        QFile f(recebidas.filePath(S("%1.json").arg(n)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QStringList recebidasJson() const
    {
        return QDir(recebidas.path()).entryList({S("*.json")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir recebidas;
    QProcess servidor;
    int porta = 0;
    QString configuracao;
};

TEST_F(TelasNFSeSmtp, ThreeNFSeOneTakerWithoutAddressTwoMessages)
{
    nota();
    nota({.numNf = "00000101",
          .numeroNfse = "201300000000124",
          .codigo = "XY99",
          .rps = "2",
          .cliente = "00000008"});
    nota({.numNf = "00000102", .numeroNfse = "201300000000125", .rps = "3", .cliente = "00000009"});
    nfse::TelasNFSeJanela telas(configuracao);
    shell::MensageiroGravador mensagens;
    nfse::PEnviaEmailNFSe(*cx, S("01"), S("57"), {}, {}, {}, telas);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_EQ(recebidasJson(), (QStringList{S("1.json"), S("2.json")}));
    struct Esperada
    {
        const char *para, *nome, *numero, *codigo;
    } esperadas[] = {{"joao@cadastro.com.br", "JOAO DA SILVA", "201300000000123", "AB12CD34"},
                     {"maria@cadastro.com.br", "MARIA SOUZA", "201300000000124", "XY99"}};
    for (int i = 0; i < 2; ++i) {
        const Esperada &e = esperadas[i];
        const QJsonObject m = recebida(i + 1);
        EXPECT_EQ(m[u"para"].toArray().first().toString(), S(e.para));
        EXPECT_EQ(m[u"assunto"].toString(), S("NFS-e: ") + S(e.numero));
        const QJsonArray partes = m[u"partes"].toArray();
        ASSERT_EQ(partes.size(), 2) << i;
        EXPECT_EQ(partes[0].toObject()[u"tipo"].toString(), S("text/plain"));
        EXPECT_EQ(partes[0].toObject()[u"texto"].toString(), S("Este e-mail contém Anexos e HTML"));
        EXPECT_EQ(partes[1].toObject()[u"tipo"].toString(), S("text/html"));
        // On the wire the lines end in CR LF.
        const QStringList html =
            nfse::FCorpoEmailHTML(S(e.nome), S(e.numero), S("https://bhissdigital.pbh.gov.br/nfse"),
                                  S("11222333000181"), S(e.codigo))
                .split(u'\r');
        QStringList lidas = partes[1].toObject()[u"texto"].toString().split(S("\r\n"));
        if (!lidas.isEmpty() && lidas.last().isEmpty())
            lidas.removeLast();
        EXPECT_EQ(lidas, html);
        const QJsonArray anexos = m[u"anexos"].toArray();
        ASSERT_EQ(anexos.size(), 1);
        EXPECT_EQ(anexos[0].toObject()[u"nome"].toString(), S("nfse_") + S(e.numero) + S(".pdf"));
        EXPECT_TRUE(QByteArray::fromBase64(anexos[0].toObject()[u"conteudo"].toString().toLatin1())
                        .startsWith("%PDF"));
    }
    EXPECT_TRUE(QDir(nfse::FDiretorioXSDNFSe()).entryList({S("*.pdf")}, QDir::Files).isEmpty());
}

TEST_F(TelasNFSeSmtp, NoServerSetShowsTheFormAndSendsNothing)
{
    nota();
    configura(QString());
    nfse::TelasNFSeJanela telas(configuracao);
    QString titulo;
    teste::quandoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        static_cast<QDialog *>(w)->reject();
    });
    nfse::PEnviaEmailNFSe(*cx, S("01"), S("57"), {}, {}, {}, telas);
    EXPECT_FALSE(titulo.isEmpty());
    EXPECT_TRUE(recebidasJson().isEmpty());
}

} // namespace
