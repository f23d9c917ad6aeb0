#include "signer/transporte/ClienteSoap.h"
#include "signer/transporte/ServicosSoap.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace transporte;

namespace {

// Every verb a city's transmitter runs reaches a row of that city; a verb meant for another document
// reaches none.
TEST(ServicosNFSe, CadaCidadeTemOsSeusVerbos)
{
    const QStringList todos = {
        QStringLiteral("envialoterps"),        QStringLiteral("enviarps"), QStringLiteral("consultalote"),
        QStringLiteral("consultasituacao"),    QStringLiteral("cancela"),  QStringLiteral("enviocompleto"),
        QStringLiteral("cancelamentocompleto")};
    const QStringList quatro = {QStringLiteral("enviocompleto"), QStringLiteral("consultalote"),
                                QStringLiteral("consultasituacao"), QStringLiteral("cancelamentocompleto")};
    const struct
    {
        const char *cidade;
        QStringList verbos;
    } casos[] = {{"BH", todos}, {"RJ", todos}, {"SP", quatro}, {"Campinas", quatro}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cidade);
        QSet<QString> vistos;
        for (const ServicoSoap *s : FServicosNFSe())
            if (QLatin1String(s->cidade) == QLatin1String(c.cidade)) {
                EXPECT_TRUE(s->documentoComoTexto());
                EXPECT_EQ(s->versaoSoap, 11);
                EXPECT_STREQ(s->elementoCabecalho, ""); // no state header
                for (const QString &v : QString::fromLatin1(s->verbos).split(QLatin1Char(' ')))
                    vistos.insert(v);
                EXPECT_EQ(FServicoNFSe(QString::fromLatin1(c.cidade).toLower(),
                                       QString::fromLatin1(s->raizDocumento),
                                       QString::fromLatin1(s->verbos).section(QLatin1Char(' '), 0, 0)),
                          s);
            }
        for (const QString &v : c.verbos)
            EXPECT_TRUE(vistos.contains(v)) << v.toStdString();
        EXPECT_TRUE(FCidadeNFSeConhecida(QString::fromLatin1(c.cidade)));
    }
    EXPECT_EQ(
        FServicoNFSe(QStringLiteral("BH"), QStringLiteral("EnviarLoteRpsEnvio"), QStringLiteral("cancela")),
        nullptr);
    EXPECT_EQ(
        FServicoNFSe(QStringLiteral("SP"), QStringLiteral("PedidoEnvioRPS"), QStringLiteral("enviarps")),
        nullptr);
    EXPECT_FALSE(FCidadeNFSeConhecida(QStringLiteral("Contagem")));
    EXPECT_FALSE(FCidadeNFSeConhecida(QString()));
}

TEST(ServicosNFSe, DocumentoViajaComoTexto)
{
    const QByteArray documento = "<?xml version=\"1.0\"?>\r\n<Pedido>A &amp; B</Pedido>";
    const QByteArray escapado =
        "&lt;?xml version=\"1.0\"?&gt;&#13;\n&lt;Pedido&gt;A &amp;amp; B&lt;/Pedido&gt;";

    const ServicoSoap *bh = FServicoNFSe(QStringLiteral("BH"), QStringLiteral("EnviarLoteRpsEnvio"),
                                         QStringLiteral("envialoterps"));
    ASSERT_NE(bh, nullptr);
    EXPECT_EQ(FAcaoSoap(*bh), QStringLiteral("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"));
    QByteArray env = FMontaEnvelope(*bh, QString(), documento);
    EXPECT_FALSE(env.contains("Header"));
    EXPECT_TRUE(
        env.contains("<ws:RecepcionarLoteRpsRequest xmlns:ws=\"http://ws.bhiss.pbh.gov.br\"><nfseCabecMsg>"
                     "&lt;?xml"));
    EXPECT_TRUE(env.contains("&lt;versaoDados&gt;1.00&lt;/versaoDados&gt;"))
        << env.constData(); // default header
    EXPECT_TRUE(env.contains("<nfseDadosMsg>" + escapado + "</nfseDadosMsg>")) << env.constData();
    env = FMontaEnvelope(*bh, QString(), documento, "<cabecalho versao=\"9\"/>");
    EXPECT_TRUE(env.contains("<nfseCabecMsg>&lt;cabecalho versao=\"9\"/&gt;</nfseCabecMsg>"));

    const ServicoSoap *sp = FServicoNFSe(QStringLiteral("SP"), QStringLiteral("PedidoEnvioLoteRPS"),
                                         QStringLiteral("enviocompleto"));
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(FAcaoSoap(*sp), QStringLiteral("http://www.prefeitura.sp.gov.br/nfe/ws/envioLoteRPS"));
    EXPECT_TRUE(
        FMontaEnvelope(*sp, QString(), documento)
            .contains("<EnvioLoteRPSRequest xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"><VersaoSchema>1"
                      "</VersaoSchema><MensagemXML>" +
                      escapado + "</MensagemXML></EnvioLoteRPSRequest>"));

    const ServicoSoap *cmp = FServicoNFSe(QStringLiteral("Campinas"), QStringLiteral("ReqEnvioLoteRPS"),
                                          QStringLiteral("enviocompleto"));
    ASSERT_NE(cmp, nullptr);
    EXPECT_EQ(FAcaoSoap(*cmp), QString());
    env = FMontaEnvelope(*cmp, QString(), documento);
    EXPECT_TRUE(env.contains("soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><mensagemXml "
                             "xsi:type=\"xsd:string\">" +
                             escapado + "</mensagemXml></ws:enviar>"))
        << env.constData();
}

TEST(ServicosNFSe, RespostaComoTexto)
{
    const ServicoSoap *rj =
        FServicoNFSe(QStringLiteral("RJ"), QStringLiteral("CancelarNfseEnvio"), QStringLiteral("cancela"));
    ASSERT_NE(rj, nullptr);
    auto envelope = [](const QByteArray &corpo) {
        return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + corpo +
               "</s:Body></s:Envelope>";
    };
    QString erro;
    // CDATA or escaped, the answer is the text itself.
    EXPECT_EQ(
        FExtraiDocumento(*rj,
                         envelope("<CancelarNfseResponse xmlns=\"http://notacarioca.rio.gov.br/\"><outputXML>"
                                  "<![CDATA[<R a=\"1\">x &amp; y</R>]]></outputXML></CancelarNfseResponse>"),
                         &erro),
        "<R a=\"1\">x &amp; y</R>");
    EXPECT_EQ(
        FExtraiDocumento(*rj,
                         envelope("<CancelarNfseResponse xmlns=\"http://notacarioca.rio.gov.br/\"><outputXML>"
                                  "&lt;R&gt;ç&lt;/R&gt;</outputXML></CancelarNfseResponse>"),
                         &erro),
        QStringLiteral("<R>ç</R>").toUtf8());

    const struct
    {
        const char *nome;
        QByteArray envelope;
        const char *erro;
    } falhas[] = {
        {"falha SOAP 1.1",
         envelope(
             "<s:Fault><faultcode>s:Server</faultcode><faultstring>Lote inválido</faultstring></s:Fault>"),
         "O WebService recusou a mensagem: Lote inválido"},
        {"texto vazio",
         envelope("<CancelarNfseResponse "
                  "xmlns=\"http://notacarioca.rio.gov.br/\"><outputXML/></CancelarNfseResponse>"),
         "não trouxe o documento"},
        {"outra operação",
         envelope(
             "<GerarNfseResponse xmlns=\"http://notacarioca.rio.gov.br/\"><outputXML>&lt;R/&gt;</outputXML>"
             "</GerarNfseResponse>"),
         "não trouxe o documento"},
        {"envelope SOAP 1.2",
         "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body/></s:Envelope>",
         "não é um envelope SOAP"},
    };
    for (const auto &c : falhas) {
        SCOPED_TRACE(c.nome);
        erro.clear();
        EXPECT_TRUE(FExtraiDocumento(*rj, c.envelope, &erro).isEmpty());
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
    }
}

TEST(ServicosNFSe, EnderecoSoHttpsComServidor)
{
    const struct
    {
        const char *url, *erro;
    } casos[] = {
        {"https://bhissdigital.pbh.gov.br/bhiss-ws/nfse", ""},
        {" HTTPS://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx ", ""},
        {"http://bhissdigital.pbh.gov.br/bhiss-ws/nfse", "só é feita por https://"},
        {"ftp://servidor/x", "só é feita por https://"},
        {"bhissdigital.pbh.gov.br/bhiss-ws/nfse", "só é feita por https://"},
        {"https:///bhiss-ws/nfse", "não tem o nome do servidor"},
        {"", "não foi informado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.url);
        const QString erro = FVerificaEnderecoWebService(QString::fromLatin1(c.url));
        if (!*c.erro) {
            EXPECT_EQ(erro, QString());
        } else {
            EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        }
    }
    // Refused before any connection: no certificate, no server needed.
    const ServicoSoap *bh = FServicoNFSe(QStringLiteral("BH"), QStringLiteral("ConsultarLoteRpsEnvio"),
                                         QStringLiteral("consultalote"));
    ASSERT_NE(bh, nullptr);
    const RespostaSoap r =
        FEnviaSoap(ConfiguracaoTransporte{}, QStringLiteral("http://127.0.0.1:1/x"), *bh, QString(), "<a/>");
    EXPECT_EQ(int(r.falha), int(FalhaTransporte::EnderecoInvalido));
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Nada foi enviado"))) << r.mensagem().toStdString();
}

} // namespace
