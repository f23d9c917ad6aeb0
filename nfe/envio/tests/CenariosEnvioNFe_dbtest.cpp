// The sending of a fixture invoice's NF-e through the program's own ports: the real builder on a test
// database, the real signing with the test PKCS#12, the real transmission over the loopback server
// (schemas and signatures checked there). A table of scenarios -> Resultado and the invoice's COMPLNFE;
// then the contingency routine transmits the DPEC invoice.

#include "ServidorSoap.h"
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/envio/AdaptadoresNFe.h"
#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/DpecNFe.h"
#include "nfe/envio/EnvioNFe.h"
#include "nfe/envio/TransmissaoContingencia.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/tests/NotaVendaTeste.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace teste;

const QString kEsquemas = QStringLiteral(NFE_ESQUEMAS_TESTE "/nfe-PL_006s");
const nfe::NotaNFe kNota{S("01"), S("00000123"), S("1")};
const QString kOutraChave = S("35130512345678000195550010000001231000001239");
const QString kJust = S("SEFAZ fora do ar desde as 10h");

struct Cenario
{
    const char *nome;
    QJsonObject respostas;
    const char *contingencia; // the window's choice: "" cancelled, "4" DPEC
    QString resultado;
    QString status, statusProc;
    bool protocolo; // the authorisation recorded
};

void PrintTo(const Cenario &c, std::ostream *os)
{
    *os << c.nome;
}

class CenariosEnvioNFe : public ::testing::TestWithParam<Cenario>
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        notaDeVenda(*cx);
        cx->executar(
            S("UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = 'SP' AND TIPOAMBIENTE = '2' "
              "AND TIPOEMISSAO IN ('1', '4')"),
            {{S("BASE"), servidor.url(QString())}});
        fonte = [this](const QString &codEmpresa) {
            transporte::ConfiguracaoTransporte t;
            t.certificadoPkcs12 = servidor.certificadoCliente();
            t.senhaCertificado = ServidorSoap::senhaCertificado();
            t.caBundle = servidor.caBundle();
            t.tempoTotalMs = 20000;
            nfe::ContextoNFe c = nfe::FContextoNFe(*cx, codEmpresa, t, pasta.path(), kEsquemas);
            c.pausa = [](int) {};
            return c;
        };
        xml = std::make_unique<nfe::MontaXmlPrograma>(*cx, kEsquemas + S("/nfe_v2.00.xsd"));
        assinatura = std::make_unique<nfe::AssinaturaPrograma>(fonte);
        transmissao = std::make_unique<nfe::TransmissaoPrograma>(*cx, fonte);
    }

    QString envia(InteracaoFalsa &interacao)
    {
        nfe::EnvioNFe envio(*cx, {xml.get(), assinatura.get(), transmissao.get(), &danfe}, interacao);
        envio.tentativasRecibo = 2;
        return envio.PEnviarNFe(kNota, true, false);
    }

    db::Linha complNFe() const
    {
        const db::Resultado r = cx->consultar(
            S("SELECT * FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = '00000123' AND SERIE = '1'"));
        EXPECT_FALSE(r.vazio());
        return r.primeira();
    }

    // Every request that reached the server was a valid, signed where due, document.
    void todasValidas() const
    {
        for (const QJsonObject &c : servidor.chamadas())
            EXPECT_TRUE(c["erro"].toString().isEmpty())
                << c["servico"].toString().toStdString() << ": " << c["erro"].toString().toStdString();
    }

    ServidorSoap &servidor = ServidorSoap::compartilhado();
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
    nfe::FonteContextoNFe fonte;
    std::unique_ptr<nfe::MontaXmlPrograma> xml;
    std::unique_ptr<nfe::AssinaturaPrograma> assinatura;
    std::unique_ptr<nfe::TransmissaoPrograma> transmissao;
    DanfeFalso danfe;
};

TEST_P(CenariosEnvioNFe, ResultadoEEstadoDaNota)
{
    const Cenario &c = GetParam();
    servidor.cenario(c.respostas);
    InteracaoFalsa interacao;
    if (*c.contingencia)
        interacao.escolhas = {{QString::fromLatin1(c.contingencia), kJust}};

    EXPECT_EQ(envia(interacao), c.resultado) << interacao.mensagens.join(u'|').toStdString();
    todasValidas();
    const db::Linha l = complNFe();
    EXPECT_EQ(l.texto(u"STATUS").trimmed(), c.status);
    EXPECT_EQ(l.texto(u"STATUSPROC").trimmed(), c.statusProc);
    EXPECT_EQ(!l.texto(u"NUMPROTOCOLO").trimmed().isEmpty(), c.protocolo);
    if (c.protocolo) {
        // The processed NF-e as the layout defines it, its signature the builder's document's.
        const QByteArray proc = l.texto(u"XMLPROTNFE").toUtf8();
        EXPECT_EQ(nfe::FErrosEsquema(proc, kEsquemas + S("/procNFe_v2.00.xsd")), QStringList());
        EXPECT_TRUE(proc.contains("<nProt>135130000123456</nProt>"));
        EXPECT_EQ(danfe.impressos, QStringList{S("00000123 protocolo 1")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, CenariosEnvioNFe,
    ::testing::Values(
        Cenario{"autorizada",
                {{"NfeRecepcao2", lote103()},
                 {"NfeRetRecepcao2", recibo104(protNFe("100", "Autorizado o uso da NF-e"))}},
                "",
                QString(),
                QString(),
                S("100"),
                true},
        // The authority's text without the prefix: the invoicing gives the number back.
        Cenario{"rejeitada_539",
                {{"NfeRecepcao2", lote103()},
                 {"NfeRetRecepcao2", recibo104(protNFe("539", "Rejeicao: Duplicidade de NF-e"))},
                 {"NfeConsulta2", naoConsta()}},
                "",
                S("539 - Rejeicao: Duplicidade de NF-e"),
                QString(),
                S("539"),
                false},
        Cenario{"chave_divergente",
                {{"NfeRecepcao2", lote103()},
                 {"NfeRetRecepcao2", recibo104(protNFe("100", "Autorizado o uso da NF-e", kOutraChave))}},
                "",
                nfe::kResultadoChave,
                QString(),
                QString(),
                false},
        // Processed without the invoice's protocol: "Inconsistencia" only once the authority says
        // it does not hold it.
        Cenario{"sem_protocolo_e_nao_consta",
                {{"NfeRecepcao2", lote103()},
                 {"NfeRetRecepcao2", recibo104(QString())},
                 {"NfeConsulta2", naoConsta()}},
                "",
                nfe::kResultadoInconsistencia,
                QString(),
                S("217"),
                false},
        Cenario{
            "sem_resposta_e_autorizada_na_consulta",
            {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", consulta("100", "Autorizado o uso da NF-e", true)}},
            "",
            QString(),
            QString(),
            S("100"),
            true},
        Cenario{
            "sem_resposta_e_dpec",
            {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", kFecha}, {"SCERecepcaoRFB", dpec("retDPEC", "", "")}},
            "4",
            QString(),
            nfe::kStatusContingencia,
            QString(),
            false},
        // The batch may have arrived: pending, never undone.
        Cenario{"sem_resposta_e_cancelada",
                {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", kFecha}},
                "",
                nfe::kResultadoCancelar,
                nfe::kStatusPendente,
                QString(),
                false}),
    [](const ::testing::TestParamInfo<Cenario> &i) { return std::string(i.param.nome); });

// A batch still in processing: the next receipt query only after the pause, which the program spends
// keeping its windows painted.
TEST_F(CenariosEnvioNFe, ReciboEmProcessamentoEsperaAPausa)
{
    const QString processando =
        ret("retConsReciNFe", S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><nRec>"
                                "351000000012345</nRec><cStat>105</cStat><xMotivo>Lote em "
                                "processamento</xMotivo><cUF>35</cUF>"));
    servidor.cenario(
        {{"NfeRecepcao2", lote103()},
         {"NfeRetRecepcao2", QJsonArray{ServidorSoap::resposta(processando),
                                        recibo104(protNFe("100", "Autorizado o uso da NF-e"))[0]}}});
    QList<int> pausas;
    auto comPausa = [&](const QString &codEmpresa) {
        nfe::ContextoNFe c = fonte(codEmpresa);
        c.pausaReciboMs = 1500;
        c.pausa = [&](int ms) {
            pausas << ms;
            EXPECT_EQ(servidor.chamadas(S("NfeRetRecepcao2")), 1);
        };
        return c;
    };
    transmissao = std::make_unique<nfe::TransmissaoPrograma>(*cx, comPausa);
    InteracaoFalsa interacao;
    EXPECT_EQ(envia(interacao), QString()) << interacao.mensagens.join(u'|').toStdString();
    EXPECT_EQ(pausas, QList<int>{1500});
    EXPECT_EQ(servidor.chamadas(S("NfeRetRecepcao2")), 2);
    EXPECT_EQ(complNFe().texto(u"STATUSPROC").trimmed(), "100");
}

// Out of reach, DPEC chosen: the contingency document and its registration kept, STATUS "T"; then
// "Transmissão NF-e em Contingência" asks the normal attempt's key, the DPEC, sends the stored document
// and clears STATUS on "100".
TEST_F(CenariosEnvioNFe, DpecDepoisTransmitidaNaRotinaDeContingencia)
{
    servidor.cenario(
        {{"NfeRecepcao2", kFecha}, {"NfeConsulta2", kFecha}, {"SCERecepcaoRFB", dpec("retDPEC", "", "")}});
    InteracaoFalsa interacao;
    interacao.escolhas = {{nfe::kTpEmisDpec, kJust}};
    ASSERT_EQ(envia(interacao), QString()) << interacao.mensagens.join(u'|').toStdString();
    todasValidas();
    const QList<QJsonObject> chamadas = servidor.chamadas();
    ASSERT_FALSE(chamadas.isEmpty());
    const QJsonObject envDpec = chamadas.last();
    EXPECT_EQ(envDpec["servico"].toString(), "SCERecepcaoRFB");
    EXPECT_TRUE(envDpec["esquema"].toBool());
    EXPECT_TRUE(envDpec["assinatura"].toBool());

    db::Linha l = complNFe();
    const QString chave = l.texto(u"CHAVEACESSO").trimmed();
    const QString normal = l.texto(u"CHAVENORMAL").trimmed();
    EXPECT_EQ(l.texto(u"STATUS").trimmed(), nfe::kStatusContingencia);
    EXPECT_EQ(l.texto(u"TIPOEMISSAO").trimmed(), nfe::kTpEmisDpec);
    EXPECT_EQ(l.texto(u"NUMREGDPEC").trimmed(), "135130000000777");
    EXPECT_EQ(chave.mid(34, 1), nfe::kTpEmisDpec);
    EXPECT_NE(chave, normal);
    EXPECT_TRUE(l.texto(u"XMLASSINADO").contains(S("<xJust>") + kJust + S("</xJust>")));
    EXPECT_EQ(danfe.impressos, QStringList{S("00000123 contingencia 4")});
    // The declaration kept is the one the server verified, valid against its schema.
    EXPECT_EQ(nfe::FErrosEsquema(l.texto(u"XMLDPEC").toUtf8(),
                                 QStringLiteral(NFE_ESQUEMAS_TESTE "/") + nfe::kEsquemaEnvDpec),
              QStringList());

    servidor.cenario({{"NfeConsulta2", naoConsta()},
                      {"SCEConsultaRFB", dpec("retConsDPEC", "125", "DPEC localizado")},
                      {"NfeRecepcao2", lote103()},
                      {"NfeRetRecepcao2", recibo104(protNFe("100", "Autorizado o uso da NF-e"))}});
    const std::vector<nfe::ResultadoTransmissaoNFe> r =
        nfe::PTransmiteContingenciaNFe(*cx, S("01"), *transmissao, {}, 2);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].autorizada) << r[0].texto.toStdString();
    todasValidas();
    QStringList servicos;
    for (const QJsonObject &c : servidor.chamadas())
        servicos << c["servico"].toString();
    EXPECT_EQ(servicos,
              (QStringList{S("NfeConsulta2"), S("SCEConsultaRFB"), S("NfeRecepcao2"), S("NfeRetRecepcao2")}));
    EXPECT_TRUE(servidor.chamadas()[0]["documento"].toString().contains(normal));
    EXPECT_TRUE(servidor.chamadas()[2]["documento"].toString().contains(S("Id=\"NFe") + chave));
    l = complNFe();
    EXPECT_TRUE(l.texto(u"STATUS").trimmed().isEmpty());
    EXPECT_EQ(l.texto(u"NUMPROTOCOLO").trimmed(), "135130000123456");
    EXPECT_EQ(l.texto(u"CHAVEACESSO").trimmed(), chave);
}

} // namespace

namespace {

// The program's context behind a proxy that asks a password: asked once for the run when the
// certificate's text names a proxy user, forgotten when the proxy refuses it, never asked without one.
TEST_F(CenariosEnvioNFe, SenhaDoProxyPerguntadaEEsquecidaQuandoRecusada)
{
    QStringList perguntas;
    QString resposta = S("errada");
    nfe::PEsqueceSenhaProxy();
    nfe::PEsqueceSenhaCertificado();
    nfe::instalaPerguntaSenhaCertificado([](const QString &) -> std::optional<QString> {
        return QString::fromLatin1(ServidorSoap::senhaCertificado());
    });
    nfe::instalaPerguntaSenhaProxy(
        [&](const QString &proxy, const QString &usuario, bool recusada) -> std::optional<QString> {
            perguntas << usuario + u'@' + proxy + (recusada ? S(" recusada") : QString());
            return resposta;
        });
    const auto certificado = [&](const QString &proxy, const QString &usuario) {
        cx->executar(S("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', :T) "
                       "MATCHING (CODEMPRESA)"),
                     {{S("T"), S("nomeCertificado=cliente nomeCSP= proxyURL=%1 proxyUsuario=%2 proxySenha=")
                                   .arg(proxy, usuario)}});
    };
    const nfe::FonteContextoNFe programa = [this](const QString &codEmpresa) {
        nfe::ContextoNFe c = nfe::FContextoProgramaNFe(*cx, codEmpresa, pasta.path());
        c.transporte.certificadoPkcs12 = servidor.certificadoCliente();
        c.transporte.caBundle = servidor.caBundle();
        c.pastaEsquemas = kEsquemas;
        return c;
    };
    nfe::TransmissaoPrograma t(*cx, programa);
    servidor.cenario({{"NfeConsulta2", naoConsta()}});

    certificado(servidor.proxy(), ServidorSoap::proxyUsuario());
    const nfe::RespostaSefaz recusada = t.consultaNFe(S("01"), kOutraChave);
    EXPECT_FALSE(recusada.comunicou);
    EXPECT_TRUE(recusada.erro.contains(S("PROXY recusou"))) << recusada.erro.toStdString();
    resposta = QString::fromLatin1(ServidorSoap::proxySenha());
    for (int i = 0; i < 2; ++i) {
        const nfe::RespostaSefaz r = t.consultaNFe(S("01"), kOutraChave);
        EXPECT_TRUE(r.comunicou) << r.erro.toStdString();
        EXPECT_EQ(r.cStat, S("217"));
    }
    // Asked again after the refusal, saying so, then kept.
    const QString quem = ServidorSoap::proxyUsuario() + u'@' + servidor.proxy();
    EXPECT_EQ(perguntas, (QStringList{quem, quem + S(" recusada")}));

    // A proxy without a user, or none: nothing asked.
    for (const QString &proxy : {servidor.proxy(), QString()}) {
        nfe::PEsqueceSenhaProxy();
        certificado(proxy, QString());
        EXPECT_TRUE(programa(S("01")).transporte.proxySenha.isEmpty());
    }
    EXPECT_EQ(perguntas.size(), 2);
    nfe::instalaPerguntaSenhaProxy({});
    nfe::instalaPerguntaSenhaCertificado({});
    nfe::PEsqueceSenhaProxy();
    nfe::PEsqueceSenhaCertificado();
}

} // namespace
