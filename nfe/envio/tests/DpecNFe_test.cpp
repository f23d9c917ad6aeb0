#include "nfe/envio/DpecNFe.h"

#include "nfe/envio/tests/NFeTeste.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/nucleo/ErroNegocio.h"
#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kEsquema = QStringLiteral(NFE_ESQUEMAS_TESTE "/") + nfe::kEsquemaEnvDpec;

QByteArray nfeDpec()
{
    teste::OpcoesNFeTeste o;
    o.tpEmis = "4";
    o.dhCont = "2011-02-15T10:00:00";
    o.xJust = "SEFAZ fora do ar desde as 10h";
    return teste::nfeTeste(o);
}

QString valorDe(const QByteArray &xml, const char *tag)
{
    const QByteArray abre = QByteArray("<") + tag + '>';
    const int i = xml.indexOf(abre);
    if (i < 0)
        return {};
    const int f = xml.indexOf("</", i);
    return QString::fromUtf8(xml.mid(i + abre.size(), f - i - abre.size()));
}

// The summary carries the document's own key, recipient and totals; the schema takes it once signed.
TEST(DpecNFe, EnvDpecAssinadoValidoEVerificadoPeloXmlsec1)
{
    QTemporaryDir pasta;
    const teste::CertificadosTeste cert = teste::FCriaCertificadosTeste(pasta.path());
    const auto a1 = assinador::FCarregaCertificadoA1(cert.valido, cert.kSenha);
    const QByteArray nfe = nfeDpec();

    const QByteArray env = nfe::FMontaEnvDPEC(nfe);
    EXPECT_EQ(valorDe(env, "chNFe"), QStringLiteral("35110212345678000195550020000045671000045679"));
    EXPECT_EQ(valorDe(env, "CPF"), QStringLiteral("52998224725"));
    EXPECT_EQ(valorDe(env, "vNF"), valorDe(nfe, "vNF"));
    EXPECT_EQ(valorDe(env, "tpAmb"), QStringLiteral("1"));
    EXPECT_TRUE(env.contains("Id=\"DPEC12345678000195\""));
    // Unsigned, the schema wants its signature.
    EXPECT_FALSE(nfe::FErrosEsquema(env, kEsquema).isEmpty());

    const QByteArray assinado = assinador::FAssinaXml(env, nfe::kTagDpec, *a1);
    EXPECT_EQ(nfe::FErrosEsquema(assinado, kEsquema), QStringList());
    EXPECT_EQ(assinador::FVerificaAssinatura(assinado, nfe::kTagDpec), QString());

    const QString arquivo = pasta.filePath(QStringLiteral("dpec.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(assinado);
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                                        QStringLiteral("http://www.portalfiscal.inf.br/nfe:infDPEC"),
                                        QStringLiteral("--trusted-pem"), cert.ca, arquivo});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

// A recipient without CPF (a company, or one abroad with no CNPJ) goes by its CNPJ, empty allowed.
TEST(DpecNFe, DestinatarioPorCnpjMesmoVazio)
{
    QByteArray nfe = nfeDpec();
    nfe.replace("<CPF>52998224725</CPF>", "<CNPJ></CNPJ>");
    const QByteArray env = nfe::FMontaEnvDPEC(nfe);
    EXPECT_TRUE(env.contains("<CNPJ></CNPJ><UF>")) << env.toStdString();
    EXPECT_FALSE(env.contains("<CPF>"));
}

TEST(DpecNFe, DocumentoIlegivelOuSemCnpjDoEmitenteRecusado)
{
    const struct
    {
        QByteArray documento;
        const char *inicio;
    } casos[] = {
        {"<NFe", "O XML da NF-e não pôde ser lido para o DPEC."},
        {QByteArray(nfeDpec()).replace("<CNPJ>12345678000195</CNPJ>", "<CPF>52998224725</CPF>"),
         "O DPEC exige o CNPJ do emitente da NF-e."},
    };
    for (const auto &c : casos) {
        try {
            nfe::FMontaEnvDPEC(c.documento);
            ADD_FAILURE() << c.inicio;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(QString::fromUtf8(c.inicio))) << e.texto().toStdString();
        }
    }
}

} // namespace
