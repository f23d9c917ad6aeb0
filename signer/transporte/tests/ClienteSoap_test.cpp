#include "signer/transporte/ClienteSoap.h"
#include "signer/transporte/DicasTransporte.h"

#include "ServidorSoap.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <functional>
#include <memory>

using namespace transporte;

namespace {

const char *const kStatus107 =
    "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><tpAmb>2</tpAmb>"
    "<verAplic>SP_NFE_PL_006</verAplic><cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF>"
    "<dhRecbto>2011-05-10T10:00:00</dhRecbto><tMed>1</tMed></retConsStatServ>";

const QByteArray kConsStatServ =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><consStatServ "
    "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><tpAmb>2</tpAmb>"
    "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";

ConfiguracaoTransporte configuracao()
{
    teste::ServidorSoap &s = teste::ServidorSoap::compartilhado();
    ConfiguracaoTransporte c;
    c.certificadoPkcs12 = s.certificadoCliente();
    c.senhaCertificado = s.senhaCertificado();
    c.caBundle = s.caBundle();
    c.tempoConexaoMs = 10000;
    c.tempoTotalMs = 30000;
    return c;
}

const ServicoSoap &status()
{
    return *FServicoSoap(QStringLiteral("NfeStatusServico2"));
}

struct CasoFalha
{
    const char *nome;
    QJsonObject resposta; // what the server answers the status service
    std::function<void(ConfiguracaoTransporte &, QString &url)> prepara;
    FalhaTransporte esperada;
    int chamadasAceitas; // requests the server got past TLS
};

class FalhasTransporte : public ::testing::TestWithParam<CasoFalha>
{
};

TEST_P(FalhasTransporte, CadaFalhaComSuaDica)
{
    const CasoFalha &caso = GetParam();
    teste::ServidorSoap &s = teste::ServidorSoap::compartilhado();
    s.cenario({{"NfeStatusServico2", QJsonArray{caso.resposta}}});
    ConfiguracaoTransporte c = configuracao();
    QString url = s.url(QStringLiteral("NfeStatusServico2"));
    caso.prepara(c, url);

    const RespostaSoap r = FEnviaSoap(c, url, status(), QStringLiteral("35"), kConsStatServ);

    EXPECT_EQ(int(r.falha), int(caso.esperada)) << r.detalhe.toStdString();
    EXPECT_TRUE(r.documento.isEmpty());
    EXPECT_TRUE(r.mensagem().startsWith(FDescricaoFalha(caso.esperada)));
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("\rEste erro acontece quando\r   - ")));
    EXPECT_EQ(s.chamadas(QStringLiteral("NfeStatusServico2")), caso.chamadasAceitas);
}

const QJsonObject kOk = teste::ServidorSoap::resposta(QString::fromUtf8(kStatus107));

INSTANTIATE_TEST_SUITE_P(
    Transporte, FalhasTransporte,
    ::testing::Values(
        CasoFalha{"ServidorFechaConexao", QJsonObject{{"fechar", true}}, [](auto &, auto &) {},
                  FalhaTransporte::SemResposta, 1},
        CasoFalha{"CertificadoDeOutraCa", kOk,
                  [](ConfiguracaoTransporte &c, QString &) {
                      c.certificadoPkcs12 = teste::ServidorSoap::compartilhado().certificadoOutraCa();
                  },
                  FalhaTransporte::CertificadoClienteRecusado, 0},
        CasoFalha{"SenhaDoCertificadoErrada", kOk,
                  [](ConfiguracaoTransporte &c, QString &) { c.senhaCertificado = "errada"; },
                  FalhaTransporte::CertificadoClienteInvalido, 0},
        CasoFalha{"ArquivoDoCertificadoAusente", kOk,
                  [](ConfiguracaoTransporte &c, QString &) {
                      c.certificadoPkcs12 = QStringLiteral("/nao/existe.p12");
                  },
                  FalhaTransporte::CertificadoClienteInvalido, 0},
        CasoFalha{
            "ServidorDeOutraCadeia", kOk,
            [](ConfiguracaoTransporte &c, QString &) {
                c.caBundle =
                    QString(c.caBundle).replace(QStringLiteral("/ca.pem"), QStringLiteral("/outraca.pem"));
            },
            FalhaTransporte::CertificadoServidor, 0},
        CasoFalha{"SenhaDoProxyErrada", kOk,
                  [](ConfiguracaoTransporte &c, QString &) {
                      c.proxyUrl = teste::ServidorSoap::compartilhado().proxy();
                      c.proxyUsuario = teste::ServidorSoap::proxyUsuario();
                      c.proxySenha = "errada";
                  },
                  FalhaTransporte::AutenticacaoProxy, 0},
        CasoFalha{"NomeNaoResolvido", kOk,
                  [](ConfiguracaoTransporte &, QString &url) {
                      url = QStringLiteral("https://nfe.servidor-inexistente.invalid/ws/NfeStatusServico2");
                  },
                  FalhaTransporte::NomeNaoResolvido, 0},
        CasoFalha{"PortaFechada", kOk,
                  [](ConfiguracaoTransporte &, QString &url) {
                      url = QStringLiteral("https://127.0.0.1:1/ws/NfeStatusServico2");
                  },
                  FalhaTransporte::Conexao, 0},
        CasoFalha{"TempoEsgotado", QJsonObject{{"atraso", 5}, {"xml", kStatus107}},
                  [](ConfiguracaoTransporte &c, QString &) { c.tempoTotalMs = 1500; },
                  FalhaTransporte::TempoEsgotado, 1},
        CasoFalha{"RespostaSemDocumento", QJsonObject{{"http", 500}}, [](auto &, auto &) {},
                  FalhaTransporte::RespostaInvalida, 1},
        // Given up at the user's request half a second into a 20 s wait, long before the time-out.
        CasoFalha{"InterrompidaPeloUsuario", QJsonObject{{"atraso", 20}, {"xml", kStatus107}},
                  [](ConfiguracaoTransporte &c, QString &) {
                      auto inicio = std::make_shared<QElapsedTimer>();
                      inicio->start();
                      c.interrompida = [inicio] { return inicio->elapsed() > 500; };
                  },
                  FalhaTransporte::Interrompida, 1}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(ClienteSoap, RespostaTiradaDoEnvelopeComoRecebida)
{
    teste::ServidorSoap &s = teste::ServidorSoap::compartilhado();
    s.cenario(
        {{"NfeStatusServico2", QJsonArray{teste::ServidorSoap::resposta(QString::fromUtf8(kStatus107))}}});

    const RespostaSoap r = FEnviaSoap(configuracao(), s.url(QStringLiteral("NfeStatusServico2")), status(),
                                      QStringLiteral("35"), kConsStatServ);

    ASSERT_TRUE(r.ok()) << r.mensagem().toStdString();
    EXPECT_EQ(r.codigoHttp, 200);
    EXPECT_EQ(r.documento, QByteArray(kStatus107)); // the bytes the server sent, accents included
    const QList<QJsonObject> chamadas = s.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0]["acao"].toString(),
              "http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2/nfeStatusServicoNF2");
    EXPECT_EQ(chamadas[0]["cUF"].toString(), "35");
    EXPECT_EQ(chamadas[0]["versaoDados"].toString(), "2.00");
    EXPECT_TRUE(chamadas[0]["esquema"].toBool()) << chamadas[0]["erro"].toString().toStdString();
    EXPECT_FALSE(chamadas[0]["documento"].toString().contains("<?xml"));
}

TEST(ClienteSoap, PeloProxyComASenhaCerta)
{
    teste::ServidorSoap &s = teste::ServidorSoap::compartilhado();
    s.cenario(
        {{"NfeStatusServico2", QJsonArray{teste::ServidorSoap::resposta(QString::fromUtf8(kStatus107))}}});
    ConfiguracaoTransporte c = configuracao();
    c.proxyUrl = s.proxy();
    c.proxyUsuario = teste::ServidorSoap::proxyUsuario();
    c.proxySenha = teste::ServidorSoap::proxySenha();

    const RespostaSoap r = FEnviaSoap(c, s.url(QStringLiteral("NfeStatusServico2")), status(),
                                      QStringLiteral("35"), kConsStatServ);

    ASSERT_TRUE(r.ok()) << r.mensagem().toStdString();
    EXPECT_EQ(r.documento, QByteArray(kStatus107));
}

TEST(ClienteSoap, SenhaNuncaNaMensagem)
{
    ConfiguracaoTransporte c = configuracao();
    c.senhaCertificado = "senha-secreta-1";
    c.proxyUrl = teste::ServidorSoap::compartilhado().proxy();
    c.proxyUsuario = QStringLiteral("posto");
    c.proxySenha = "senha-secreta-2";
    for (const ConfiguracaoTransporte &cfg : {c, [c]() mutable {
                                                  c.senhaCertificado =
                                                      teste::ServidorSoap::senhaCertificado();
                                                  return c;
                                              }()}) {
        const RespostaSoap r =
            FEnviaSoap(cfg, teste::ServidorSoap::compartilhado().url(QStringLiteral("NfeStatusServico2")),
                       status(), QStringLiteral("35"), kConsStatServ);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.mensagem().contains(QStringLiteral("secreta")));
    }
}

// Every NF-e service: its action and header as the published descriptions make them.
TEST(ServicosSoap, EnvelopeDeCadaServico)
{
    struct Caso
    {
        const char *servico, *acao, *versao, *raiz;
    };
    const Caso casos[] = {
        {"NfeStatusServico2", "NfeStatusServico2/nfeStatusServicoNF2", "2.00", "consStatServ"},
        {"NfeRecepcao2", "NfeRecepcao2/nfeRecepcaoLote2", "2.00", "enviNFe"},
        {"NfeRetRecepcao2", "NfeRetRecepcao2/nfeRetRecepcao2", "2.00", "consReciNFe"},
        {"NfeConsulta2", "NfeConsulta2/nfeConsultaNF2", "2.01", "consSitNFe"},
        {"NfeCancelamento2", "NfeCancelamento2/nfeCancelamentoNF2", "2.00", "cancNFe"},
        {"NfeInutilizacao2", "NfeInutilizacao2/nfeInutilizacaoNF2", "2.00", "inutNFe"},
    };
    ASSERT_EQ(FServicosNFe().size(), 8);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.servico);
        const ServicoSoap *s = FServicoSoap(QString::fromLatin1(c.servico));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(FAcaoSoap(*s),
                  QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/") + QLatin1String(c.acao));
        EXPECT_STREQ(s->raizDocumento, c.raiz);
        const QByteArray env = FMontaEnvelope(*s, QStringLiteral("43"), "<?xml version=\"1.0\"?>\n<doc/>");
        EXPECT_TRUE(env.contains("<cUF>43</cUF><versaoDados>" + QByteArray(c.versao) + "</versaoDados>"));
        EXPECT_TRUE(env.contains("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
                                 QByteArray(s->nome) + "\"><doc/></nfeDadosMsg>"));
        EXPECT_TRUE(env.contains("xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\""));
    }
    EXPECT_EQ(FServicoSoap(QStringLiteral("NfeDesconhecido")), nullptr);
}

// The national DPEC service: its own header and wrapper, no state in the header, version 1.01.
TEST(ServicosSoap, LinhasDpec)
{
    for (const char *nome : {"SCERecepcaoRFB", "SCEConsultaRFB"}) {
        SCOPED_TRACE(nome);
        const ServicoSoap *s = FServicoSoap(QString::fromLatin1(nome));
        ASSERT_NE(s, nullptr);
        const QByteArray env = FMontaEnvelope(*s, QString(), "<doc/>");
        EXPECT_TRUE(env.contains("<sceCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
                                 QByteArray(nome) + "\"><versaoDados>1.01</versaoDados></sceCabecMsg>"));
        EXPECT_TRUE(env.contains("<sceDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
                                 QByteArray(nome) + "\"><doc/></sceDadosMsg>"));
    }
    EXPECT_STREQ(FServicoSoap(QStringLiteral("SCERecepcaoRFB"))->elementoAssinado, "infDPEC");
    EXPECT_EQ(FAcaoSoap(*FServicoSoap(QStringLiteral("SCEConsultaRFB"))),
              QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/SCEConsultaRFB/sceConsultaDPEC"));
}

TEST(ServicosSoap, ExtraiDocumento)
{
    const ServicoSoap &s = status();
    auto envelope = [](const QByteArray &corpo, const QByteArray &decl = {}) {
        return "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"" + decl + "><e:Body>" +
               corpo + "</e:Body></e:Envelope>";
    };
    const QByteArray resultado = "<nfeStatusServicoNF2Result xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                 "NfeStatusServico2\">";
    QString erro;

    // Standing alone: the bytes as sent, spacing and all.
    const QByteArray doc = "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">\n"
                           "  <cStat>107</cStat></retConsStatServ>";
    EXPECT_EQ(FExtraiDocumento(s, envelope(resultado + doc + "</nfeStatusServicoNF2Result>"), &erro), doc);

    // A prefix declared on the envelope: the document re-written with it.
    const QByteArray prefixado = FExtraiDocumento(
        s,
        envelope(resultado + "<n:retConsStatServ versao=\"2.00\"><n:cStat>108</n:cStat></n:retConsStatServ>"
                             "</nfeStatusServicoNF2Result>",
                 " xmlns:n=\"http://www.portalfiscal.inf.br/nfe\""),
        &erro);
    EXPECT_TRUE(prefixado.contains("xmlns:n=\"http://www.portalfiscal.inf.br/nfe\""))
        << prefixado.constData();
    EXPECT_TRUE(prefixado.contains("<n:cStat>108</n:cStat>"));

    struct Caso
    {
        const char *nome;
        QByteArray envelope;
        const char *erro;
    };
    const Caso falhas[] = {
        {"página de aviso", "<html><body>Em manutenção</body></html>", "não é um envelope SOAP"},
        {"falha SOAP",
         envelope("<e:Fault><e:Code><e:Value>e:Receiver</e:Value></e:Code><e:Reason><e:Text>Servidor "
                  "indisponível</e:Text></e:Reason></e:Fault>"),
         "O WebService recusou a mensagem: Servidor indisponível"},
        {"resultado vazio", envelope(resultado + "</nfeStatusServicoNF2Result>"), "não trouxe o documento"},
        {"resultado de outro serviço",
         envelope("<nfeConsultaNF2Result xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeConsulta2\">" +
                  doc + "</nfeConsultaNF2Result>"),
         "não trouxe o documento"},
    };
    for (const Caso &c : falhas) {
        SCOPED_TRACE(c.nome);
        erro.clear();
        EXPECT_TRUE(FExtraiDocumento(s, c.envelope, &erro).isEmpty());
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
    }
}

TEST(ClienteSoap, VerificaConexao)
{
    teste::ServidorSoap &s = teste::ServidorSoap::compartilhado();
    ConfiguracaoTransporte c = configuracao();
    EXPECT_EQ(int(FVerificaConexao(c, s.url(QStringLiteral("NfeStatusServico2")), 3000)),
              int(FalhaTransporte::Nenhuma));
    EXPECT_EQ(int(FVerificaConexao(c, QStringLiteral("https://127.0.0.1:1/ws"), 3000)),
              int(FalhaTransporte::Conexao));
    EXPECT_EQ(int(FVerificaConexao(c, QStringLiteral("https://nfe.servidor-inexistente.invalid/ws"), 3000)),
              int(FalhaTransporte::NomeNaoResolvido));
    c.proxyUrl = s.proxy(); // with a proxy, the proxy is what must answer
    EXPECT_EQ(int(FVerificaConexao(c, QStringLiteral("https://nfe.servidor-inexistente.invalid/ws"), 3000)),
              int(FalhaTransporte::Nenhuma));
}

} // namespace
