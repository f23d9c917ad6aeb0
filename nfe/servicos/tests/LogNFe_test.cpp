#include "nfe/servicos/LogNFe.h"

#include "platform/ProcessoRedirecionado.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace nfe;

namespace {

QStringList linhas(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct LogDoTeste : ::testing::Test
{
    QTemporaryDir pasta;
    void SetUp() override { PFinalizaLog(); }
    void TearDown() override { PFinalizaLog(); }
    QString arquivo(const QString &nome) const
    {
        return pasta.filePath(QStringLiteral("Log") + nome + QDate::currentDate().toString(u"yyyyMMdd") +
                              QStringLiteral(".txt"));
    }
};

} // namespace

TEST_F(LogDoTeste, AntesDeIniciarRecusa)
{
    try {
        FRetornaLog();
        FAIL() << "no log yet";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Log não inicializado"));
    }
}

TEST_F(LogDoTeste, FormatoDaLinhaEMarcas)
{
    PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    FRetornaLog().PInfo(QStringLiteral("Inicia Transmissao"));
    FRetornaLog().PErro(QStringLiteral("TClassTransmiteNFSe"), QStringLiteral("falhou\r\nna linha 2"));
    PFinalizaLog();
    const QStringList l = linhas(arquivo(QStringLiteral("NFe")));
    ASSERT_EQ(l.size(), 4);
    const QRegularExpression formato(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} \d+ (INFO  |ERRO  ) \[[^\]]*\] .*$)"));
    for (const QString &s : l)
        EXPECT_TRUE(formato.match(s).hasMatch()) << s.toStdString();
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("INFO   [] **** Log iniciado ****")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral("INFO   [] Inicia Transmissao")));
    EXPECT_TRUE(l[2].endsWith(QStringLiteral("ERRO   [TClassTransmiteNFSe] falhou na linha 2")));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("**** Log finalizado ****")));
}

TEST_F(LogDoTeste, ChaveNNaoGravaNada)
{
    PIniciaLog(QStringLiteral("NFe"), QStringLiteral("N"), pasta.path());
    FRetornaLog().PErro(QStringLiteral("nada"));
    PFinalizaLog();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LogDoTeste, SegundoInicioMantemOPrimeiro)
{
    PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    PIniciaLog(QStringLiteral("Outro"), QStringLiteral("N"), pasta.path());
    EXPECT_TRUE(FRetornaLog().ativo());
    FRetornaLog().PInfo(QStringLiteral("depois"));
    PFinalizaLog();
    EXPECT_EQ(linhas(arquivo(QStringLiteral("NFe"))).size(), 3);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Outro"))));
}

TEST_F(LogDoTeste, DuasThreadsLinhasInteiras)
{
    PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    const QString longo(300, QLatin1Char('x'));
    auto escreve = [&](const QString &quem) {
        for (int i = 0; i < 1000; ++i)
            FRetornaLog().PInfo(quem, longo + QString::number(i));
    };
    std::thread a(escreve, QStringLiteral("A"));
    std::thread b(escreve, QStringLiteral("B"));
    a.join();
    b.join();
    PFinalizaLog();
    const QStringList l = linhas(arquivo(QStringLiteral("NFe")));
    ASSERT_EQ(l.size(), 2002);
    int inteiras = 0;
    const QRegularExpression formato(QStringLiteral(R"(^\S+ \S+ \d+ INFO   \[[AB]\] x{300}\d+$)"));
    for (const QString &s : l)
        inteiras += formato.match(s).hasMatch() ? 1 : 0;
    EXPECT_EQ(inteiras, 2000);
}

TEST_F(LogDoTeste, LinhaDeComandoLogadaSemSenha)
{
    PIniciaLog(QStringLiteral("NFe"), QStringLiteral("S"), pasta.path());
    const QString senha = QStringLiteral("pfx-S3nh@");
    const QString linha = platform::FLinhaComandoExibicao(
        QStringLiteral("/opt/assinador"), {QStringLiteral("assinar"), QStringLiteral("senha=") + senha},
        {senha});
    FRetornaLog().PInfo(
        QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Comando:%2").arg(1).arg(linha));
    PFinalizaLog();
    QFile f(arquivo(QStringLiteral("NFe")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tudo = f.readAll();
    EXPECT_TRUE(tudo.contains("Comando:/opt/assinador assinar senha=****"));
    EXPECT_FALSE(tudo.contains(senha.toUtf8()));
}
