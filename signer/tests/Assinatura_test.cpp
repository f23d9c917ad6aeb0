#include "signer/Assinatura.h"
#include "signer/tests/ApoioAssinador.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

using namespace assinador;
using teste::certificados;

namespace {

std::shared_ptr<CertificadoA1> valido()
{
    static const auto c = FCarregaCertificadoA1(certificados().valido, teste::CertificadosTeste::kSenha);
    return c;
}

struct Documento
{
    const char *arquivo;
    std::vector<const char *> tags; // signed in this order
    QStringList elementos;          // for xmlsec1's --id-attr
    QString esquema;
    const char *trecho; // a text inside the first signed element, changed to break it
};

std::vector<Documento> documentos()
{
    const QString nfe = QStringLiteral(ASSINADOR_ESQUEMAS_NFE "/");
    return {
        {"NFe.xml",
         {"infNFe"},
         {"http://www.portalfiscal.inf.br/nfe:infNFe"},
         nfe + "nfe_v2.00.xsd",
         "OLEO LUBRIFICANTE"},
        // Built from an invoice's tables by the NF-e builder.
        {"NFe-montada.xml",
         {"infNFe"},
         {"http://www.portalfiscal.inf.br/nfe:infNFe"},
         nfe + "nfe_v2.00.xsd",
         "PRODUTO DE TESTE"},
        {"cancNFe.xml",
         {"infCanc"},
         {"http://www.portalfiscal.inf.br/nfe:infCanc"},
         nfe + "cancNFe_v2.00.xsd",
         "erro na digitacao"},
        {"inutNFe.xml",
         {"infInut"},
         {"http://www.portalfiscal.inf.br/nfe:infInut"},
         nfe + "inutNFe_v2.00.xsd",
         "pulada por falha"},
        {"envDPEC.xml",
         {"infDPEC"},
         {"http://www.portalfiscal.inf.br/nfe:infDPEC"},
         QStringLiteral(ASSINADOR_ESQUEMAS_DPEC "/envDPEC_v1.01.xsd"),
         "98765432000198"},
        {"CancelarNfseBH.xml",
         {"InfPedidoCancelamento"},
         {"http://www.abrasf.org.br/nfse.xsd:InfPedidoCancelamento"},
         QStringLiteral(ASSINADOR_ESQUEMAS_NFSE "/nfse.xsd"),
         "3106200"},
        {"LoteRpsBH.xml",
         {"InfRps", "LoteRps"},
         {"http://www.abrasf.org.br/nfse.xsd:InfRps", "http://www.abrasf.org.br/nfse.xsd:LoteRps"},
         QStringLiteral(ASSINADOR_ESQUEMAS_NFSE "/nfse.xsd"),
         "Troca de oleo"},
    };
}

QByteArray assina(const Documento &d)
{
    QByteArray xml = teste::dadoAssinador(d.arquivo);
    for (const char *tag : d.tags)
        xml = FAssinaXml(xml, QString::fromLatin1(tag), *valido());
    return xml;
}

} // namespace

// Each document signed, checked by our verify, by xmlsec1 and by the schema; then a byte changed in
// the signed element fails both verifications.
TEST(Assinatura, DocumentosAssinadosConferemEValidam)
{
    const QByteArray ca = teste::lido(certificados().ca);
    QTemporaryDir pasta;
    for (const Documento &d : documentos()) {
        SCOPED_TRACE(d.arquivo);
        const QByteArray assinado = assina(d);
        for (const char *tag : d.tags)
            EXPECT_EQ(FVerificaAssinatura(assinado, QString::fromLatin1(tag), ca), QString()) << tag;
        const QString arquivo = pasta.filePath(QString::fromLatin1(d.arquivo));
        ASSERT_TRUE(teste::grava(arquivo, assinado));
        const int assinaturas = static_cast<int>(assinado.count("<Signature "));
        EXPECT_EQ(assinaturas, d.tags.size() == 1 ? 1 : 3); // the batch: two RPS and the batch
        for (int n = 1; n <= assinaturas; ++n) {
            const auto x = teste::verificaXmlsec1(arquivo, d.elementos, n);
            EXPECT_EQ(x.codigo, 0) << n << x.texto.toStdString();
        }
        const auto v = teste::validaXmllint(arquivo, d.esquema);
        EXPECT_EQ(v.codigo, 0) << v.texto.toStdString();

        QByteArray alterado = assinado;
        const qsizetype i = alterado.indexOf(d.trecho);
        ASSERT_GE(i, 0);
        alterado[i] = alterado[i] == 'X' ? 'Y' : 'X';
        EXPECT_EQ(FVerificaAssinatura(alterado, QString::fromLatin1(d.tags.front()), ca),
                  QStringLiteral("A assinatura do elemento %1 não confere.")
                      .arg(QString::fromLatin1(d.tags.front())));
        ASSERT_TRUE(teste::grava(arquivo, alterado));
        EXPECT_NE(teste::verificaXmlsec1(arquivo, d.elementos).codigo, 0);
    }
}

// The layout the authorities check: the signature right after the element, one reference to its
// Id, the two transforms, RSA-SHA1/SHA-1, the holder's certificate alone, no line breaks.
TEST(Assinatura, FormaDaAssinatura)
{
    const QByteArray assinado = assina(documentos().front());
    const QString texto = QString::fromUtf8(assinado);
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "</infNFe><Signature "
        "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference "
        "URI=\"#NFe35110112345678000195550010000001231000001235\"><Transforms><Transform "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("</Signature></NFe>")));
    EXPECT_EQ(texto.count(QStringLiteral("<X509Certificate>")), 1);
    const QString der = QString::fromLatin1(valido()->certificadoDer().toBase64());
    EXPECT_TRUE(
        texto.contains(QStringLiteral("<X509Certificate>") + der + QStringLiteral("</X509Certificate>")));
    const qsizetype inicio = texto.indexOf(QStringLiteral("<Signature "));
    EXPECT_FALSE(texto.mid(inicio, texto.indexOf(QStringLiteral("</Signature>")) - inicio)
                     .contains(QLatin1Char('\n')));
}

TEST(Assinatura, CertificadosRecusados)
{
    const auto &c = certificados();
    const struct
    {
        QString arquivo;
        const char *senha;
        QString comeco;
    } casos[] = {
        {c.vencido, c.kSenha, QStringLiteral("O certificado digital vencido.pfx venceu em ")},
        {c.futuro, c.kSenha, QStringLiteral("O certificado digital futuro.pfx só é válido a partir de ")},
        {c.outraSenha, c.kSenha,
         QStringLiteral("A senha do certificado digital outrasenha.pfx está incorreta.")},
        {c.valido, "", QStringLiteral("A senha do certificado digital valido.pfx está incorreta.")},
        {c.pasta + QStringLiteral("/falta.pfx"), c.kSenha,
         QStringLiteral("O certificado digital falta.pfx não foi encontrado.")},
        {c.ca, c.kSenha,
         QStringLiteral("O arquivo ca.pem não é um certificado digital A1 (PKCS#12) válido.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        try {
            FCarregaCertificadoA1(caso.arquivo, caso.senha);
            ADD_FAILURE() << "aceito";
        } catch (const ErroAssinatura &e) {
            EXPECT_TRUE(e.texto().startsWith(caso.comeco)) << e.texto().toStdString();
        }
    }
    const auto outra = FCarregaCertificadoA1(c.outraSenha, c.kOutraSenha);
    EXPECT_EQ(outra->titular(), QString::fromLatin1(c.kTitular));
}

TEST(Assinatura, VerificacaoRecusa)
{
    const QByteArray ca = teste::lido(certificados().ca);
    const QByteArray nfe = teste::dadoAssinador("NFe.xml");
    const QByteArray assinado = FAssinaXml(nfe, QStringLiteral("infNFe"), *valido());
    const auto estranho =
        FCarregaCertificadoA1(certificados().outraAutoridade, teste::CertificadosTeste::kSenha);
    const QByteArray deOutraAutoridade = FAssinaXml(nfe, QStringLiteral("infNFe"), *estranho);
    QByteArray outraReferencia = assinado;
    outraReferencia.replace("URI=\"#NFe", "URI=\"#Xfe");

    const struct
    {
        const char *caso;
        QByteArray xml;
        QByteArray autoridade;
        QString motivo;
    } casos[] = {
        {"sem assinatura", nfe, ca, QStringLiteral("O elemento infNFe não está assinado.")},
        {"autoridade estranha", deOutraAutoridade, ca,
         QStringLiteral("A assinatura do elemento infNFe não confere.")},
        {"só a integridade", deOutraAutoridade, {}, QString()},
        {"referência a outro elemento", outraReferencia, ca,
         QStringLiteral("A assinatura do elemento infNFe não se refere a ele.")},
        {"mal formado", "<NFe><infNFe>", ca, QStringLiteral("O arquivo XML não está bem formado.")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FVerificaAssinatura(c.xml, QStringLiteral("infNFe"), c.autoridade), c.motivo) << c.caso;
}

TEST(Assinatura, AssinaturaRecusada)
{
    const QByteArray nfe = teste::dadoAssinador("NFe.xml");
    QByteArray semId = nfe;
    semId.replace(" Id=\"NFe", " Xd=\"NFe");
    const QByteArray assinado = FAssinaXml(nfe, QStringLiteral("infNFe"), *valido());
    const QByteArray repetido = "<lote><a Id=\"x1\"><v>1</v></a><a Id=\"x1\"><v>2</v></a></lote>";
    const struct
    {
        QByteArray xml;
        const char *tag;
        QString motivo;
    } casos[] = {
        {nfe, "infCanc", QStringLiteral("O elemento infCanc não foi encontrado no XML.")},
        {semId, "infNFe", QStringLiteral("O elemento infNFe não tem o atributo Id.")},
        {assinado, "infNFe", QStringLiteral("O elemento infNFe já está assinado.")},
        {repetido, "a", QStringLiteral("O identificador x1 aparece mais de uma vez no XML.")},
        {"não é xml", "infNFe", QStringLiteral("O arquivo XML não está bem formado.")},
    };
    for (const auto &c : casos) {
        try {
            FAssinaXml(c.xml, QString::fromLatin1(c.tag), *valido());
            ADD_FAILURE() << c.tag;
        } catch (const ErroAssinatura &e) {
            EXPECT_EQ(e.texto(), c.motivo);
        }
    }
}

// A document whose root has no Id is signed as a whole, the signature its last child.
TEST(Assinatura, RaizSemIdAssinadaInteira)
{
    const QByteArray xml =
        "<PedidoEnvioRPS xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"><Cabecalho "
        "Versao=\"1\"><CPFCNPJRemetente>12345678000195</CPFCNPJRemetente></Cabecalho></PedidoEnvioRPS>";
    const QByteArray assinado = FAssinaXml(xml, QStringLiteral("PedidoEnvioRPS"), *valido());
    EXPECT_TRUE(assinado.contains("<Reference URI=\"\">"));
    EXPECT_TRUE(assinado.contains("</Signature></PedidoEnvioRPS>"));
    EXPECT_EQ(FVerificaAssinatura(assinado, QStringLiteral("PedidoEnvioRPS"), teste::lido(certificados().ca)),
              QString());
}

TEST(Assinatura, TextoAssinadoConfereComAChavePublica)
{
    const QByteArray texto = "12345678AAAAA00000000012320121210TNN0000000000015000000000000000001401";
    const QByteArray assinatura = QByteArray::fromBase64(FAssinaTextoRsaSha1(texto, *valido()).toLatin1());
    EVP_PKEY *publica = X509_get0_pubkey(static_cast<X509 *>(valido()->certificado()));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    ASSERT_EQ(EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, publica), 1);
    EXPECT_EQ(EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(assinatura.constData()),
                               static_cast<size_t>(assinatura.size()),
                               reinterpret_cast<const unsigned char *>(texto.constData()),
                               static_cast<size_t>(texto.size())),
              1);
}

TEST(Assinatura, TextoDoRpsDeSaoPaulo)
{
    const QByteArray rps =
        "<RPS><ChaveRPS><InscricaoPrestador>39616924</InscricaoPrestador><SerieRPS>BB</SerieRPS>"
        "<NumeroRPS>4105</NumeroRPS></ChaveRPS><DataEmissao>2007-01-20</DataEmissao><StatusRPS>N"
        "</StatusRPS><TributacaoRPS>T</TributacaoRPS><ValorServicos>20500</ValorServicos>"
        "<ValorDeducoes>5000.5</ValorDeducoes><CodigoServico>2660</CodigoServico><ISSRetido>true"
        "</ISSRetido>%1</RPS>";
    const struct
    {
        QByteArray tomador;
        QByteArray fim;
    } casos[] = {
        {"<CPFCNPJTomador><CPF>12345678909</CPF></CPFCNPJTomador>", "100012345678909"},
        {"<CPFCNPJTomador><CNPJ>12345678000195</CNPJ></CPFCNPJTomador>", "212345678000195"},
        {"", "300000000000000"},
    };
    for (const auto &c : casos) {
        const QByteArray texto = FTextoAssinaturaRpsSP(QByteArray(rps).replace("%1", c.tomador));
        EXPECT_EQ(texto, "39616924BB   00000000410520070120TNS00000000205000000000000050005002660" + c.fim);
        EXPECT_EQ(texto.size(), 86);
    }
    try {
        FTextoAssinaturaRpsSP(QByteArray(rps).replace("%1", "").replace("39616924", "396169241"));
        ADD_FAILURE();
    } catch (const ErroAssinatura &e) {
        EXPECT_EQ(
            e.texto(),
            QStringLiteral("O campo InscricaoPrestador do RPS (\"396169241\") não cabe na assinatura."));
    }
}

// The São Paulo requests: the text signatures in each RPS and cancellation, the whole request
// signed, and the schema satisfied.
TEST(Assinatura, PedidosDeSaoPaulo)
{
    const QByteArray ca = teste::lido(certificados().ca);
    QTemporaryDir pasta;
    const struct
    {
        const char *arquivo;
        const char *raiz;
        const char *esquema;
        const char *elemento;
        QByteArray texto;
    } casos[] = {
        {"PedidoEnvioRPS-SP.xml", "PedidoEnvioRPS", "PedidoEnvioRPS_v01.xsd", "Assinatura",
         "39616924BB   00000000410520070120TNN00000000205000000000000050000002660100012345678909"},
        {"PedidoCancelamentoNFe-SP.xml", "PedidoCancelamentoNFe", "PedidoCancelamentoNFe_v01.xsd",
         "AssinaturaCancelamento", "39616924000000000187"},
    };
    EVP_PKEY *publica = X509_get0_pubkey(static_cast<X509 *>(valido()->certificado()));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        QByteArray xml = FAssinaRpsSP(teste::dadoAssinador(c.arquivo), *valido());
        xml = FAssinaRpsSP(xml, *valido()); // signing again replaces, never repeats
        EXPECT_EQ(xml.count(QByteArray("<") + c.elemento + ">"), 1);
        xml = FAssinaXml(xml, QString::fromLatin1(c.raiz), *valido());
        EXPECT_EQ(FVerificaAssinatura(xml, QString::fromLatin1(c.raiz), ca), QString());
        const QString arquivo = pasta.filePath(QString::fromLatin1(c.arquivo));
        ASSERT_TRUE(teste::grava(arquivo, xml));
        const auto v = teste::validaXmllint(arquivo, QStringLiteral(ASSINADOR_ESQUEMAS_SP "/") + c.esquema);
        EXPECT_EQ(v.codigo, 0) << v.texto.toStdString();

        const QByteArray abre = QByteArray("<") + c.elemento + ">";
        const qsizetype i = xml.indexOf(abre) + abre.size();
        const QByteArray assinatura = QByteArray::fromBase64(xml.mid(i, xml.indexOf('<', i) - i));
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        ASSERT_EQ(EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, publica), 1);
        EXPECT_EQ(EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(assinatura.constData()),
                                   static_cast<size_t>(assinatura.size()),
                                   reinterpret_cast<const unsigned char *>(c.texto.constData()),
                                   static_cast<size_t>(c.texto.size())),
                  1);
    }
}

TEST(Assinatura, RpsDeCampinas)
{
    const QByteArray lote =
        "<ns1:ReqEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Lote Id=\"lote:7\"><RPS "
        "Id=\"rps:57A1\"><InscricaoMunicipalPrestador>1234567</InscricaoMunicipalPrestador><TipoRPS>RPS</"
        "TipoRPS>"
        "<SerieRPS>NF</SerieRPS><NumeroRPS>57</NumeroRPS><DataEmissaoRPS>2012-12-10T10:00:00</DataEmissaoRPS>"
        "<SituacaoRPS>N</SituacaoRPS><CPFCNPJTomador>98765432000198</"
        "CPFCNPJTomador><CodigoAtividade>412040000"
        "</CodigoAtividade><TipoRecolhimento>R</TipoRecolhimento><Tributacao>T</"
        "Tributacao><Deducoes><Deducao>"
        "<ValorDeduzir>10.5</ValorDeduzir></Deducao></Deducoes><Itens><Item><ValorTotal>100.00</ValorTotal></"
        "Item>"
        "<Item><ValorTotal>50.25</ValorTotal></Item></Itens></RPS></Lote></ns1:ReqEnvioLoteRPS>";
    const QByteArray texto =
        "00001234567NF   00000000005720121210T NS000000000013975000000000001050041204000098765432000198";
    const qsizetype i = lote.indexOf("<RPS ");
    EXPECT_EQ(FTextoAssinaturaRpsCampinas(lote.mid(i, lote.indexOf("</RPS>") + 6 - i)), texto);
    const QByteArray assinado = FAssinaRpsCampinas(FAssinaRpsCampinas(lote));
    EXPECT_EQ(assinado.count("<Assinatura>"), 1);
    EXPECT_TRUE(assinado.contains("<RPS Id=\"rps:57A1\"><Assinatura>" +
                                  QCryptographicHash::hash(texto, QCryptographicHash::Sha1).toHex() +
                                  "</Assinatura>"));
    // The request is then signed over its batch.
    const QByteArray xml = FAssinaXml(assinado, QStringLiteral("Lote"), *valido());
    EXPECT_EQ(FVerificaAssinatura(xml, QStringLiteral("Lote"), teste::lido(certificados().ca)), QString());
}
