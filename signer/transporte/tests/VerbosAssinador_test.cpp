#include "signer/transporte/ArquivoEnderecos.h"

#include "ServidorSoap.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct Execucao
{
    int codigo = -1;
    QString saida;
};

// The NF-e signer run as the system runs it: the ini in the work folder, the secrets on standard input.
Execucao roda(const QStringList &argumentos, const QByteArray &segredos)
{
    QProcess p;
    p.start(QStringLiteral(TRANSPORTE_ASSINADOR_NFE), argumentos);
    p.write(segredos);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

class VerbosAssinador : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QFileInfo p12(servidor.certificadoCliente());
        ASSERT_TRUE(grava(pasta.filePath(QStringLiteral("enderecos.txt")),
                          "# servico;uf;ambiente;url\nNfeStatusServico2;SP;HOM;" +
                              servidor.url(QStringLiteral("NfeStatusServico2")).toUtf8() + "\n"));
        ASSERT_TRUE(grava(pasta.filePath(QStringLiteral("KVZ_NFe.ini")),
                          "[NFe]\nnomeCertificado=" + p12.fileName().toUtf8() + "\npastaCertificados=" +
                              p12.absolutePath().toUtf8() + "\ncUF=35\ntipoAmb=HOM\narquivoEnderecos=" +
                              pasta.filePath(QStringLiteral("enderecos.txt")).toUtf8() +
                              "\narquivoCA=" + servidor.caBundle().toUtf8() + "\n"));
        ASSERT_TRUE(grava(pedido(),
                          "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                          "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    }
    QString pedido() const { return pasta.filePath(QStringLiteral("pedido.xml")); }
    QString resposta() const { return pasta.filePath(QStringLiteral("resposta.xml")); }

    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
    QTemporaryDir pasta;
};

TEST_F(VerbosAssinador, StatusPeloWebServiceGravaSoODocumento)
{
    const QString ret =
        QStringLiteral("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                       "<tpAmb>2</tpAmb><cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo>"
                       "</retConsStatServ>");
    servidor.cenario({{"NfeStatusServico2", QJsonArray{teste::ServidorSoap::resposta(ret)}}});

    const Execucao e =
        roda({QStringLiteral("status"), QStringLiteral("35"), QStringLiteral("HOM"), pedido(), resposta()},
             "1234\n\n");

    EXPECT_EQ(e.codigo, 0) << e.saida.toStdString();
    QFile f(resposta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ret.toUtf8());
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    ASSERT_EQ(servidor.chamadas().size(), 1);
    EXPECT_TRUE(servidor.chamadas()[0]["esquema"].toBool());
}

TEST_F(VerbosAssinador, FalhasComOMarcadorENenhumaResposta)
{
    servidor.cenario({{"NfeStatusServico2", QJsonArray{QJsonObject{{"fechar", true}}}}});
    struct Caso
    {
        const char *nome;
        QStringList argumentos;
        QByteArray segredos;
        const char *texto;
    };
    const Caso casos[] = {
        {"sem resposta",
         {"status", "SP", "HOM", pedido(), resposta()},
         "1234\n\n",
         "sem resposta do WebService"},
        {"senha errada", {"status", "SP", "HOM", pedido(), resposta()}, "senha-trocada-9\n\n", "CERTIFICADO"},
        {"sem endereço", {"status", "RS", "HOM", pedido(), resposta()}, "1234\n\n", "Endereço do webservice"},
        {"DPEC sem endereço",
         {"enviadpec", "SP", "HOM", pedido(), resposta()},
         "1234\n\n",
         "Endereço do webservice SCERecepcaoRFB"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Execucao e = roda(c.argumentos, c.segredos);
        EXPECT_EQ(e.codigo, 1);
        EXPECT_TRUE(e.saida.contains(QStringLiteral("Erro Simplificado:"))) << e.saida.toStdString();
        EXPECT_TRUE(e.saida.contains(QString::fromUtf8(c.texto))) << e.saida.toStdString();
        EXPECT_FALSE(e.saida.contains(QStringLiteral("senha-trocada-9"))) << e.saida.toStdString();
        EXPECT_FALSE(QFile::exists(resposta()));
    }
}

// The DPEC at the national service: signed by the signer's own verb, sent with no state in the header.
TEST_F(VerbosAssinador, DpecPeloServicoNacional)
{
    ASSERT_TRUE(
        grava(pasta.filePath(QStringLiteral("enderecos.txt")),
              "SCERecepcaoRFB;SP;HOM;" + servidor.url(QStringLiteral("SCERecepcaoRFB")).toUtf8() + "\n"));
    const QString dpec = pasta.filePath(QStringLiteral("dpec.xml"));
    ASSERT_TRUE(grava(dpec,
                      "<envDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><infDPEC "
                      "Id=\"DPEC12345678000195\"><ideDec><cUF>35</cUF><tpAmb>2</tpAmb><verProc>2.00"
                      "</verProc><CNPJ>12345678000195</CNPJ><IE>110042490114</IE></ideDec><resNFe><chNFe>"
                      "35110112345678000195550010000001234000001238</chNFe><CNPJ>99999999000191</CNPJ>"
                      "<UF>SP</UF><vNF>10.00</vNF><vICMS>1.80</vICMS><vST>0.00</vST></resNFe></infDPEC>"
                      "</envDPEC>"));
    const QString ret = QStringLiteral(
        "<retDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><infDPECReg "
        "Id=\"RETDPEC12345678000195\"><tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>124</cStat><xMotivo>DPEC "
        "recebido</xMotivo><dhRegDPEC>2011-05-10T15:01:02</dhRegDPEC><nRegDPEC>135110000000777</nRegDPEC>"
        "</infDPECReg></retDPEC>");
    servidor.cenario({{"SCERecepcaoRFB", QJsonArray{teste::ServidorSoap::resposta(ret)}}});

    const Execucao a = roda({QStringLiteral("assina"), QStringLiteral("infDPEC"), dpec, dpec}, "1234\n\n");
    ASSERT_EQ(a.codigo, 0) << a.saida.toStdString();
    const Execucao e =
        roda({QStringLiteral("enviadpec"), QStringLiteral("SP"), QStringLiteral("HOM"), dpec, resposta()},
             "1234\n\n");
    EXPECT_EQ(e.codigo, 0) << e.saida.toStdString();
    QFile f(resposta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ret.toUtf8());
    ASSERT_EQ(servidor.chamadas().size(), 1);
    const QJsonObject c = servidor.chamadas()[0];
    EXPECT_TRUE(c["erro"].toString().isEmpty()) << c["erro"].toString().toStdString();
    EXPECT_TRUE(c["esquema"].toBool());
    EXPECT_TRUE(c["assinatura"].toBool());
    EXPECT_TRUE(c["cUF"].isNull());
}

TEST(ArquivoEnderecos, LinhaPorServicoEstadoEAmbiente)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("e.txt"));
    ASSERT_TRUE(grava(arquivo,
                      "# comentário\nNfeConsulta2;SP;PRD;https://a/prd\nNfeConsulta2;35;HOM;https://a/hom\n"
                      "NfeConsulta2;RS;HOM;https://b/hom\nlinha torta\n"));
    struct Caso
    {
        const char *servico, *uf, *ambiente, *url;
    };
    const Caso casos[] = {
        {"NfeConsulta2", "SP", "PRD", "https://a/prd"},
        {"NfeConsulta2", "sp", "hom", "https://a/hom"},
        {"NfeConsulta2", "43", "HOM", "https://b/hom"},
        {"NfeConsulta2", "MG", "HOM", ""},
        {"NfeRecepcao2", "SP", "PRD", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(transporte::FUrlDoArquivoEnderecos(arquivo, QString::fromLatin1(c.servico),
                                                     QString::fromLatin1(c.uf),
                                                     QString::fromLatin1(c.ambiente)),
                  QString::fromLatin1(c.url))
            << c.servico << " " << c.uf << " " << c.ambiente;
    EXPECT_EQ(transporte::FUrlDoArquivoEnderecos(pasta.filePath(QStringLiteral("nao.txt")),
                                                 QStringLiteral("NfeConsulta2"), QStringLiteral("SP"),
                                                 QStringLiteral("PRD")),
              "");
}

} // namespace
