// The sending of a fixture invoice's NF-e through the program's own ports: the real builder on a test
// database, the real signing with the test PKCS#12, the real transmission over the loopback server
// (schemas and signatures checked there). A table of scenarios -> Resultado and the invoice's COMPLNFE;
// then the contingency routine transmits the DPEC invoice.

#include "ServidorSoap.h"
#include "nfe/common/SenhaCertificado.h"
#include "nfe/sending/AdaptadoresNFe.h"
#include "nfe/sending/ComplNFe.h"
#include "nfe/sending/DpecNFe.h"
#include "nfe/sending/EnvioNFe.h"
#include "nfe/sending/TransmissaoContingencia.h"
#include "nfe/sending/tests/FalsosEnvio.h"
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

using Campos = std::vector<std::pair<QString, db::Valor>>;

void insere(db::Conexao &cx, const QString &tabela, const Campos &campos)
{
    QStringList nomes, marcas;
    for (const auto &[nome, valor] : campos) {
        nomes << nome;
        marcas << QLatin1Char(':') + nome;
    }
    db::Comando c =
        cx.preparar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    for (const auto &[nome, valor] : campos)
        c.bind(nome, valor);
    c.executar();
}

// A plain sale of one product from a branch in São Paulo to a company in Campinas.
void notaDeVenda(db::Conexao &cx)
{
    for (const char *t : {"FILIAIS", "CIDADES", "ESTADOS", "PARANFE", "CDOPERC", "CFOP", "CLIENTE",
                          "COMPCLIE", "CLASFISC", "PRODUTO", "PAISES"})
        cx.executar(S("DELETE FROM ") + QString::fromLatin1(t));
    insere(cx, S("FILIAIS"),
           {{S("CODEMPRESA"), S("01")},
            {S("CGC"), S("12.345.678/0001-95")},
            {S("RAZAOSOCIAL"), S("POSTO EXEMPLO LTDA")},
            {S("NOMEEMPRESA"), S("POSTO EXEMPLO")},
            {S("ENDERECO"), S("AV BRASIL")},
            {S("NUMERO"), S("1000")},
            {S("BAIRRO"), S("CENTRO")},
            {S("CODCIDADE"), S("00001")},
            {S("ESTADO"), S("SP")},
            {S("CEP"), S("01000-000")},
            {S("TELEFONE"), S("(11) 3333-4444")},
            {S("INSCEST"), S("111.222.333.444")},
            {S("INSCMUNICIPAL"), S("12345")},
            {S("CNAE"), S("4731800")}});
    insere(cx, S("CIDADES"),
           {{S("CODCIDADE"), S("00001")},
            {S("CIDADE"), S("SAO PAULO")},
            {S("ESTADO"), S("SP")},
            {S("CODMUNICIPIO"), S("3550308")}});
    insere(cx, S("CIDADES"),
           {{S("CODCIDADE"), S("00002")},
            {S("CIDADE"), S("CAMPINAS")},
            {S("ESTADO"), S("SP")},
            {S("CODMUNICIPIO"), S("3509502")}});
    insere(cx, S("ESTADOS"), {{S("ESTADO"), S("SP")}});
    insere(cx, S("PARANFE"),
           {{S("CODEMPRESA"), S("01")}, {S("TIPOAMBIENTE"), S("2")}, {S("CODREGTRIBUT"), S("3")}});
    insere(cx, S("CDOPERC"),
           {{S("CODOPER"), S("001")},
            {S("DESCRICAO"), S("VENDA")},
            {S("TPOPERACAO"), S("1")},
            {S("IPINFNAODESTACA"), S("N")}});
    insere(cx, S("CFOP"), {{S("CFOP"), S("5102")}, {S("DESCRICAO"), S("VENDA DE MERCADORIA ADQUIRIDA")}});
    insere(cx, S("CLIENTE"),
           {{S("CODCLIENTE"), S("00000001")},
            {S("NOME"), S("TRANSPORTADORA CLIENTE SA")},
            {S("CGCCPF"), S("98765432000198")},
            {S("ESTADO"), S("SP")},
            {S("CODCIDADE"), S("00002")},
            {S("CODPAIS"), S("1058")}});
    insere(cx, S("COMPCLIE"),
           {{S("CODCLIENTE"), S("00000001")},
            {S("ENDERECONFE"), S("RUA DAS FLORES")},
            {S("NUMERONFE"), S("55")}});
    insere(cx, S("CLASFISC"), {{S("CODCLASFIS"), S("001")}, {S("CODIGONCM"), S("27101932")}});
    insere(
        cx, S("PRODUTO"),
        {{S("CODPROD"), S("000010")}, {S("DESCRICAO"), S("OLEO LUBRIFICANTE")}, {S("CODCLASFIS"), S("001")}});
    insere(cx, S("NFSAIDC"),
           {{S("CODEMPRESA"), S("01")},
            {S("NUMNF"), kNota.numNf},
            {S("SERIE"), S("1")},
            {S("CODPEDIDO"), S("00000077")},
            {S("TIPOPEDIDO"), S("51")},
            {S("CODCLIENTE"), S("00000001")},
            {S("CODOPER"), S("001")},
            {S("NOP"), S("VENDA")},
            {S("DT_EMISSAO"), db::Valor(QDate(2013, 5, 20))},
            {S("DATASAIDA"), db::Valor(QDate(2013, 5, 20))},
            {S("HORASAIDA"), S("14:30")},
            {S("TOTALNF"), D("20.00")},
            {S("CANCELADO"), S("N")}});
    insere(cx, S("COMPLNF"),
           {{S("CODEMPRESA"), S("01")},
            {S("CODPEDIDO"), S("00000077")},
            {S("NUMNF"), kNota.numNf},
            {S("SERIE"), S("1")},
            {S("NOME"), S("TRANSPORTADORA CLIENTE SA")},
            {S("CGCCPF"), S("98.765.432/0001-98")},
            {S("PESSOA_FJ"), S("J")},
            {S("ENDERECO"), S("RUA DAS FLORES")},
            {S("NUMERONFE"), S("55")},
            {S("BAIRRO"), S("JARDIM")},
            {S("CODCIDADE"), S("00002")},
            {S("ESTADO"), S("SP")},
            {S("CEP"), S("13000-000")},
            {S("CODPAIS"), S("1058")},
            {S("INSCEST"), S("244.555.666.777")}});
    insere(cx, S("NFSAIDI"),
           {{S("CODEMPRESA"), S("01")},
            {S("NUMNF"), kNota.numNf},
            {S("SERIE"), S("1")},
            {S("CODPROD"), S("000010")},
            {S("CODGRADE"), S("0000")},
            {S("CFOP"), S("5102")},
            {S("UNIDADESAIDA"), S("UN")},
            {S("QUANTIDADE"), D("2")},
            {S("PRECOUNIT"), D("10.00")},
            {S("CODTRIBUT"), S("000")},
            {S("ALIQICM"), D("18")},
            {S("VLRBASEICMS"), D("20.00")},
            {S("VLRICMS"), D("3.60")},
            {S("CSTPIS"), S("01")},
            {S("ALIQPIS"), D("1.65")},
            {S("VLRPIS"), D("0.33")},
            {S("CSTCOFINS"), S("01")},
            {S("ALIQCOFINS"), D("7.60")},
            {S("VLRCOFINS"), D("1.52")}});
}

QString ret(const char *raiz, const QString &corpo, const char *versao = "2.00")
{
    return QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%3\">%2</%1>")
        .arg(QLatin1String(raiz), corpo, QLatin1String(versao));
}

// A protocol of the key the client sent last, unless another is given.
QString protNFe(const char *cStat, const char *xMotivo, const QString &chave = S("@CHAVE@"))
{
    const bool comNumero = qstrcmp(cStat, "100") == 0;
    return QStringLiteral("<protNFe versao=\"2.00\"><infProt Id=\"ID135130000123456\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP_NFE_PL_006</verAplic><chNFe>%1</chNFe><dhRecbto>2013-05-20T14:32:05"
                          "</dhRecbto>%2<cStat>%3</cStat><xMotivo>%4</xMotivo></infProt></protNFe>")
        .arg(chave,
             comNumero ? S("<nProt>135130000123456</nProt><digVal>b3qGC3AW/A1d8xHRmLzxN1bdQk0=</digVal>")
                       : QString(),
             QLatin1String(cStat), QString::fromUtf8(xMotivo));
}

QJsonArray lote103()
{
    return {ServidorSoap::resposta(ret(
        "retEnviNFe", S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat><xMotivo>Lote recebido com "
                        "sucesso</xMotivo><cUF>35</cUF><infRec><nRec>351000000012345</nRec><dhRecbto>2013-05-"
                        "20T14:32:00</dhRecbto><tMed>1</tMed></infRec>")))};
}

QJsonArray recibo104(const QString &protocolos)
{
    return {ServidorSoap::resposta(
        ret("retConsReciNFe", S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><nRec>"
                                "351000000012345</nRec><cStat>104</cStat><xMotivo>Lote "
                                "processado</xMotivo><cUF>35</cUF>") +
                                  protocolos))};
}

QJsonArray consulta(const char *cStat, const char *xMotivo, bool comProtocolo)
{
    return {ServidorSoap::resposta(
        ret("retConsSitNFe",
            S("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2"
              "</xMotivo><cUF>35</cUF><chNFe>@CHAVE@</chNFe>")
                    .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo)) +
                (comProtocolo ? protNFe("100", "Autorizado o uso da NF-e") : QString()),
            "2.01"))};
}

QJsonArray naoConsta()
{
    return consulta("217", "Rejeicao: NF-e nao consta na base de dados da SEFAZ", false);
}

QJsonArray dpec(const char *raiz, const char *cStat, const char *xMotivo)
{
    const QString reg =
        S("<retDPEC versao=\"1.01\"><infDPECReg Id=\"RETDPEC12345678000195\"><tpAmb>2</tpAmb>"
          "<verAplic>AN</verAplic><cStat>124</cStat><xMotivo>DPEC recebido</xMotivo><dhRegDPEC>"
          "2013-05-20T14:40:00</dhRegDPEC><nRegDPEC>135130000000777</nRegDPEC></infDPECReg>"
          "</retDPEC>");
    if (qstrcmp(raiz, "retDPEC") == 0)
        return {ServidorSoap::resposta(QString(reg).replace(
            S("<retDPEC "), S("<retDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" ")))};
    return {ServidorSoap::resposta(
        ret(raiz,
            S("<tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>")
                    .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo)) +
                reg,
            "1.01"))};
}

const QJsonArray kFecha{QJsonObject{{"fechar", true}}};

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
        nfe::NfeSending envio(*cx, {xml.get(), assinatura.get(), transmissao.get(), &danfe}, interacao);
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
        [&](const QString &proxy, const QString &usuario) -> std::optional<QString> {
            perguntas << usuario + u'@' + proxy;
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
    // Asked again after the refusal, then kept.
    const QString quem = ServidorSoap::proxyUsuario() + u'@' + servidor.proxy();
    EXPECT_EQ(perguntas, (QStringList{quem, quem}));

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
