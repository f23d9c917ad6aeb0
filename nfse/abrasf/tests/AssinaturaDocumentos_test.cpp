// Signed documents as the generator builds them: each RPS signed at InfRps on its own, then joined
// into the batch as text, the batch signed at LoteRps, the cancellation at InfPedidoCancelamento.
// Every signature must still verify in the finished document, and the document must keep to the
// city's schema.

#include "nfse/abrasf/DocumentosABRASF.h"

#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/Valores.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

const QString kEsquemas = QStringLiteral(NFSE_ESQUEMAS);
const PrestadorABRASF kPrestador{S("11222333000181"), S("0012345"), S("3106200")};

faturamento::TObjRPS rps(int numero)
{
    faturamento::TObjRPS r;
    r.PAtribuiNumeroRPS(QString::number(numero));
    r.PAtribuiSerieRPS(S("A"));
    r.PAtribuiTipoRPS(S("1"));
    r.PAtribuiDataEmissao(S("2027-01-01T00:00:00"));
    r.PAtribuiNaturezaOperacao(S("1"));
    r.PAtribuiOptanteSimplesNacional(S("2"));
    r.PAtribuiIncentivadorCultural(S("2"));
    r.PAtribuiStatusRPS(S("1"));
    r.PAtribuiValorServicos(S("100.00"));
    r.PAtribuiIssRetido(S("2"));
    r.PAtribuiBaseCalculo(S("100.00"));
    r.PAtribuiItemListaServico(S("14.01"));
    r.PAtribuiCodigoTributacaoMunicipio(S("140100188"));
    r.PAtribuiDiscriminacao(S("Lavagem completa"));
    r.PAtribuiCodigoMunicipioServico(S("3106200"));
    r.PAtribuiCNPJTomador(S("99888777000166"));
    r.PAtribuiRazaoSocialTomador(S("Transportes Ltda"));
    r.PAtribuiEnderecoTomador(S("Rua B"));
    r.PAtribuiNumeroTomador(S("20"));
    r.PAtribuiBairroTomador(S("Barreiro"));
    r.PAtribuiCodigoMunicipioTomador(S("3106200"));
    r.PAtribuiUFTomador(S("MG"));
    r.PAtribuiCEPTomador(S("30640000"));
    return r;
}

class AssinaturaDocumentos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        certificados = teste::FCriaCertificadosTeste(pasta.path());
        certificado = assinador::FCarregaCertificadoA1(certificados.valido, teste::CertificadosTeste::kSenha);
    }
    QString assina(const QString &texto, const char *tag)
    {
        return QString::fromUtf8(
            assinador::FAssinaXml(texto.toUtf8(), QString::fromLatin1(tag), *certificado));
    }
    // The independent check: xmlsec1 on the file (its first signature), the signed elements' Ids
    // registered.
    QString xmlsec(const QString &texto, std::initializer_list<const char *> tags)
    {
        const QString arquivo = pasta.filePath(S("assinado.xml"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            return S("no file");
        f.write(texto.toUtf8());
        f.close();
        QProcess p;
        QStringList argumentos{S("--verify"), S("--trusted-pem"), certificados.ca};
        for (const char *tag : tags)
            argumentos << S("--id-attr:Id") << QString::fromLatin1(tag);
        p.start(S("xmlsec1"), argumentos << arquivo);
        if (!p.waitForFinished(60000))
            return S("xmlsec1 timed out");
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
    }

    QTemporaryDir pasta;
    teste::CertificadosTeste certificados;
    std::shared_ptr<assinador::CertificadoA1> certificado;
};

TEST_F(AssinaturaDocumentos, RpsAssinadosContinuamValendoNoLote)
{
    QStringList assinados;
    for (int i = 1; i <= 4; ++i)
        assinados << assina(FXmlRpsABRASF(kPrefeituraBH, rps(i), kPrestador), "InfRps");
    ASSERT_TRUE(assinados.first().startsWith(S("<?xml"))); // the signer writes a declaration
    const QString lote =
        FXmlLoteRpsABRASF(kPrefeituraBH, S("15"), 4, kPrestador, FXmlListaRps(kPrefeituraBH, assinados));
    EXPECT_EQ(lote.count(S("<?xml")), 1);
    EXPECT_EQ(assinador::FVerificaAssinatura(lote.toUtf8(), S("InfRps")), QString());

    const QString loteAssinado = assina(lote, "LoteRps");
    EXPECT_EQ(assinador::FVerificaAssinatura(loteAssinado.toUtf8(), S("LoteRps")), QString());
    EXPECT_EQ(assinador::FVerificaAssinatura(loteAssinado.toUtf8(), S("InfRps")), QString());
    EXPECT_EQ(xmlsec(loteAssinado, {"LoteRps", "InfRps"}), QString());
    EXPECT_NO_THROW(PValidaXMLNFSe(kPrefeituraBH, loteAssinado, kEsquemas));
}

TEST_F(AssinaturaDocumentos, CancelamentoAssinadoNasDuasCidades)
{
    for (int prefeitura : {kPrefeituraBH, kPrefeituraRio}) {
        const QString assinado = assina(FXmlCancelamentoABRASF(prefeitura, S("201700000000123"), kPrestador),
                                        "InfPedidoCancelamento");
        EXPECT_EQ(xmlsec(assinado, {"InfPedidoCancelamento"}), QString()) << prefeitura;
        EXPECT_NO_THROW(PValidaXMLNFSe(prefeitura, assinado, kEsquemas)) << prefeitura;
    }
}

TEST(DocumentosSemDeclaracao, SoADeclaracaoSai)
{
    EXPECT_EQ(FSemDeclaracaoXml(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Rps>a</Rps>\n")),
              S("<Rps>a</Rps>"));
    EXPECT_EQ(FSemDeclaracaoXml(S("<Rps>a</Rps>")), S("<Rps>a</Rps>"));
    EXPECT_EQ(FXmlListaRps(kPrefeituraRio, {S("<?xml version=\"1.0\"?><Rps/>"), S("<Rps/>")}),
              S("<ListaRps><Rps/><Rps/></ListaRps>"));
}

} // namespace
