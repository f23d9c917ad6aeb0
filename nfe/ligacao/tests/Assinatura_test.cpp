// The signature of a signed reply, read through its classes in the XML-Signature namespace.

#include "nfe/ligacao/tests/ArquivosTeste.h"

#include <libxml/tree.h>

using namespace nfe;
using teste::ArquivoXml;
using teste::dadosNfe;
using teste::falha;
using teste::nomesFilhos;

namespace {

TEST(AssinaturaNfe, LeAAssinaturaRealDaRespostaDeCancelamento)
{
    auto canc = LoadretCancNFe(dadosNfe("retCancNFe-101.xml"));
    TXMLSignatureType *assinatura = canc->Signature();
    EXPECT_EQ(assinatura->NamespaceURI(), kNamespaceAssinatura);
    TXMLSignedInfoType *info = assinatura->SignedInfo();
    TXMLReferenceType *ref = info->Reference();
    TXMLTransformsType *transformacoes = ref->Transforms();
    struct Caso
    {
        const char *oQue;
        QString lido;
        const char *esperado;
    } casos[] = {
        {"CanonicalizationMethod", info->CanonicalizationMethod()->Algorithm(),
         "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"SignatureMethod", info->SignatureMethod()->Algorithm(),
         "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {"URI", ref->URI(), "#ID135110000654321"},
        {"Type ausente", ref->Type(), ""},
        {"DigestMethod", ref->DigestMethod()->Algorithm(), "http://www.w3.org/2000/09/xmldsig#sha1"},
        {"DigestValue", ref->DigestValue(), "V5qYV5BY7glNjvUUgLGhj/nW02I="},
        {"Transforms", QString::number(transformacoes->Count()), "2"},
        {"1a transformação", transformacoes->item(0)->Algorithm(),
         "http://www.w3.org/2000/09/xmldsig#enveloped-signature"},
        {"XPath da 1a", QString::number(transformacoes->item(0)->Count()), "0"},
        {"2a transformação", transformacoes->item(1)->Algorithm(),
         "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"XPath 0 da 2a", transformacoes->item(1)->XPath(0), "not(ancestor-or-self::ds:Signature)"},
        {"XPath 1 da 2a", transformacoes->item(1)->XPath(1), "ancestor-or-self::infCanc"},
        {"Id da assinatura ausente", assinatura->Id(), ""},
        {"Id do valor ausente", assinatura->SignatureValue()->Id(), ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.lido, QString::fromLatin1(c.esperado)) << c.oQue;

    const QString valor = assinatura->SignatureValue()->Text();
    EXPECT_EQ(valor.size(), 172); // 128 bytes of RSA-1024 in base64
    const QString certificado = assinatura->KeyInfo()->X509Data()->X509Certificate();
    EXPECT_TRUE(certificado.startsWith(QStringLiteral("MII"))) << certificado.left(10).toStdString();
    EXPECT_TRUE(teste::lidoDe(dadosNfe("retCancNFe-101.xml")).contains(certificado.toLatin1()));
    EXPECT_EQ(falha([&] { transformacoes->item(1)->XPath(2); }), "List index out of bounds (2)");
}

QByteArray cancelamentoCom(const char *assinatura)
{
    return QByteArray("<retCancNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                      "<infCanc><cStat>101</cStat></infCanc>") +
           assinatura + "</retCancNFe>";
}

TEST(AssinaturaNfe, SoONamespaceDaAssinaturaEncontraSignature)
{
    struct Caso
    {
        const char *oQue;
        const char *assinatura;
        const char *uri;
    } casos[] = {
        {"no namespace da assinatura",
         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
         "URI=\"#a\"/></SignedInfo>"
         "</Signature>",
         "#a"},
        {"com prefixo ds",
         "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo><ds:Reference "
         "URI=\"#b\"/>"
         "</ds:SignedInfo></ds:Signature>",
         "#b"},
        {"num terceiro namespace",
         "<Signature xmlns=\"urn:outra\"><SignedInfo><Reference URI=\"#c\"/></SignedInfo></Signature>", ""},
        {"no namespace da NF-e", "<Signature><SignedInfo><Reference URI=\"#d\"/></SignedInfo></Signature>",
         ""},
        {"filho fora do namespace do pai",
         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo xmlns=\"urn:outra\">"
         "<Reference URI=\"#e\"/></SignedInfo></Signature>",
         ""},
    };
    for (const Caso &c : casos) {
        ArquivoXml arquivo(cancelamentoCom(c.assinatura));
        auto canc = LoadretCancNFe(arquivo.caminho());
        QString lido = QStringLiteral("?");
        EXPECT_EQ(falha([&] { lido = canc->Signature()->SignedInfo()->Reference()->URI(); }), QString())
            << c.oQue;
        EXPECT_EQ(lido, QString::fromLatin1(c.uri)) << c.oQue;
        EXPECT_EQ(canc->Signature()->NamespaceURI(), kNamespaceAssinatura) << c.oQue;
    }
}

TEST(AssinaturaNfe, PrimeiraReferenciaEProtocoloAssinado)
{
    ArquivoXml arquivo(cancelamentoCom(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<Reference URI=\"#um\"><DigestValue>AAA=</DigestValue></Reference><Reference URI=\"#dois\"/>"
        "</SignedInfo><KeyInfo "
        "ID=\"k\"><X509Data><x509certificate>MIIB</x509certificate></X509Data></KeyInfo>"
        "</Signature>"));
    auto canc = LoadretCancNFe(arquivo.caminho());
    EXPECT_EQ(canc->Signature()->SignedInfo()->Reference()->URI(), "#um");
    EXPECT_EQ(canc->Signature()->SignedInfo()->Reference()->DigestValue(), "AAA=");
    EXPECT_EQ(canc->Signature()->KeyInfo()->Id(), ""); // ID is not Id
    EXPECT_EQ(canc->Signature()->KeyInfo()->X509Data()->X509Certificate(), "");

    ArquivoXml protocolo(
        "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe versao=\"2.00\">"
        "<infProt><cStat>100</cStat></infProt><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
        "<SignatureValue Id=\"v\">QUJD</SignatureValue></Signature></protNFe></retConsSitNFe>");
    auto sit = LoadretConsSitNFe(protocolo.caminho());
    EXPECT_EQ(sit->protNFe()->Signature()->SignatureValue()->Text(), "QUJD");
    EXPECT_EQ(sit->protNFe()->Signature()->SignatureValue()->Id(), "v");
}

TEST(AssinaturaNfe, EscritasEAcrescimos)
{
    ArquivoXml arquivo(
        cancelamentoCom("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference>"
                        "<Transforms><Transform Algorithm=\"a\"/></Transforms></Reference></SignedInfo>"
                        "</Signature>"));
    auto canc = LoadretCancNFe(arquivo.caminho());
    TXMLReferenceType *ref = canc->Signature()->SignedInfo()->Reference();
    TXMLTransformsType *transformacoes = ref->Transforms();
    TXMLTransformType *nova = transformacoes->Add();
    EXPECT_EQ(transformacoes->Count(), 2);
    EXPECT_EQ(transformacoes->item(1), nova);
    EXPECT_EQ(nova->Count(), 0);
    EXPECT_EQ(nova->no()->properties, nullptr); // no attribute until one is written

    nova->Add(QStringLiteral("//infCanc"));
    nova->Insert(0, QStringLiteral("primeiro"));
    EXPECT_EQ(nova->XPath(0), "primeiro");
    EXPECT_EQ(nova->XPath(1), "//infCanc");
    nova->Set_Algorithm(QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    EXPECT_EQ(nova->Algorithm(), "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    EXPECT_EQ(nomesFilhos(nova), (QStringList{"XPath", "XPath"}));
    EXPECT_EQ(transformacoes->item(0)->Algorithm(), "a");

    transformacoes->Insert(0);
    EXPECT_EQ(transformacoes->item(1)->Algorithm(), "a");

    ref->Set_DigestValue(QStringLiteral("ZGln"));
    ref->Set_URI(QStringLiteral("#x"));
    ref->DigestMethod()->Set_Algorithm(QStringLiteral("sha1"));
    EXPECT_EQ(nomesFilhos(ref), (QStringList{"Transforms", "DigestValue", "DigestMethod"}));
    EXPECT_EQ(nomesFilhos(ref->DigestMethod()), QStringList());
    EXPECT_EQ(ref->URI(), "#x");
    EXPECT_EQ(ref->DigestValue(), "ZGln");
    EXPECT_EQ(ref->filhos()[1]->NamespaceURI(), kNamespaceAssinatura);
}

} // namespace
