#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/EnvioNFe.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace teste;
using nfe::EscolhaContingencia;

const nfe::NotaNFe kNota{QStringLiteral("01"), QStringLiteral("00004567"), QStringLiteral("2")};
const QString kJust = QStringLiteral("SEFAZ fora do ar desde as 10h");
const QString kChaveOutra = QStringLiteral("35110212345678000195550020000045681000045688");

struct Estado
{
    QString status, statusProc, tipo, chave, chaveNormal, protocolo, regDpec, motivo;
};

struct Caso
{
    const char *nome;
    std::function<void(PortasFalsas &, InteracaoFalsa &)> prepara;
    QString resultado;
    QStringList passos;
    Estado estado;
    QString mensagem;      // the start of the one message shown ("" none)
    QStringList impressos; // the DANFE printed
};

const QString G = nfe::kPassoGerandoXml, T = nfe::kPassoTransmitindoXml, C = nfe::kPassoConferindoProtocolo,
              Q = nfe::kPassoConsultandoNFe, D = nfe::kPassoRegistrandoDpec, I = nfe::kPassoImprimindoDanfe;
const QString kNormal = kChaveNormalTeste;
const QString kMotivo539 =
    QStringLiteral("Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso [35110212345678000195]");

void autorizaNoRecibo(PortasFalsas &p, InteracaoFalsa &)
{
    p.transmissao.lotes = {recebido()};
    p.transmissao.recibos = {comProtocolo(QStringLiteral("104"), kNormal, QStringLiteral("100"))};
}

// The batch sent, its receipt never processed into a protocol of this key.
void semProtocolo(PortasFalsas &p)
{
    p.transmissao.lotes = {recebido()};
    p.transmissao.recibos = {resposta(QStringLiteral("104"), QStringLiteral("Lote processado"))};
}

nfe::RespostaSefaz dpecRegistrado()
{
    nfe::RespostaSefaz r = resposta(QStringLiteral("124"), QStringLiteral("DPEC recebido"));
    r.nRegDPEC = QStringLiteral("135110000000777");
    r.dhRegDPEC = QDateTime(QDate(2011, 2, 15), QTime(11, 0));
    return r;
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c = {
        {"autorizada",
         autorizaNoRecibo,
         {},
         {G, T, C, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         {},
         {S("00004567 protocolo 1")}},
        {"rejeicao_539_sem_prefixo",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {recebido()};
             p.transmissao.recibos = {comProtocolo(S("104"), kNormal, S("539"), kMotivo539)};
             p.transmissao.consultas = {
                 resposta(S("217"), S("Rejeicao: NF-e nao consta na base de dados da SEFAZ"))};
         },
         S("539 - ") + kMotivo539,
         {G, T, C, Q},
         {{}, S("539"), S("1"), kNormal, {}, {}, {}, S("539 - ") + kMotivo539},
         nfe::kMsgRejeicaoNFe + S("539 - ") + kMotivo539,
         {}},
        {"lote_rejeitado",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {resposta(S("215"), S("Rejeicao: Falha no schema XML"))};
         },
         S("215 - Rejeicao: Falha no schema XML"),
         {G, T},
         {{}, S("215"), S("1"), kNormal, {}, {}, {}, {}},
         nfe::kMsgRejeicaoNFe,
         {}},
        {"rejeicao_que_a_consulta_mostra_autorizada",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {recebido()};
             p.transmissao.recibos = {
                 comProtocolo(S("104"), kNormal, S("204"), S("Rejeicao: Duplicidade de NF-e"))};
             p.transmissao.consultas = {autorizadaNaConsulta(kNormal)};
         },
         {},
         {G, T, C, Q, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         S("A transmissão da NF-e não foi confirmada"),
         {S("00004567 protocolo 1")}},
        {"chave_divergente",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {recebido()};
             p.transmissao.recibos = {comProtocolo(S("104"), kChaveOutra, S("100"))};
         },
         nfe::kResultadoChave,
         {G, T, C},
         {{}, {}, S("1"), kNormal, {}, {}, {}, {}},
         S("No envio da Nota Fiscal Eletrônica houve inconsistência da chave"),
         {}},
        {"sem_protocolo_e_nao_consta",
         [](PortasFalsas &p, InteracaoFalsa &) {
             semProtocolo(p);
             p.transmissao.consultas = {
                 resposta(S("217"), S("Rejeicao: NF-e nao consta na base de dados da SEFAZ"))};
         },
         nfe::kResultadoInconsistencia,
         {G, T, C, Q},
         {{}, S("217"), S("1"), kNormal, {}, {}, {}, {}},
         S("A NF-e não foi autorizada pela SEFAZ."),
         {}},
        {"sem_protocolo_e_autorizada_na_consulta",
         [](PortasFalsas &p, InteracaoFalsa &) {
             semProtocolo(p);
             p.transmissao.consultas = {autorizadaNaConsulta(kNormal)};
         },
         {},
         {G, T, C, Q, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         S("A transmissão da NF-e não foi confirmada"),
         {S("00004567 protocolo 1")}},
        {"sem_protocolo_e_sem_resposta_fica_pendente",
         [](PortasFalsas &p, InteracaoFalsa &) { semProtocolo(p); },
         nfe::kMsgSituacaoDesconhecida.arg(S("Falha na conexão com a SEFAZ.")),
         {G, T, C, Q},
         {S("P"), {}, S("1"), kNormal, {}, {}, {}, S("Falha na conexão com a SEFAZ.")},
         S("Não foi possível confirmar a situação da NF-e na SEFAZ."),
         {}},
        {"recibo_sempre_em_processamento_fica_pendente",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {recebido()};
             for (int i = 0; i < 4; ++i)
                 p.transmissao.recibos.push_back(resposta(S("105"), S("Lote em processamento")));
             p.transmissao.consultas = {resposta(S("656"), S("Rejeicao: Consumo Indevido"))};
         },
         nfe::kMsgSituacaoDesconhecida.arg(S("656 - Rejeicao: Consumo Indevido")),
         {G, T, C, Q},
         {S("P"), {}, S("1"), kNormal, {}, {}, {}, S("656 - Rejeicao: Consumo Indevido")},
         S("Não foi possível confirmar"),
         {}},
        {"denegada",
         [](PortasFalsas &p, InteracaoFalsa &) {
             p.transmissao.lotes = {recebido()};
             p.transmissao.recibos = {comProtocolo(S("104"), kNormal, S("302"), S("Uso Denegado"))};
             p.transmissao.consultas = {resposta(S("302"), S("Uso Denegado"))};
         },
         nfe::kResultadoInconsistencia,
         {G, T, C, Q},
         {{}, S("302"), S("1"), kNormal, {}, {}, {}, S("302 - Uso Denegado")},
         S("A NF-e não foi autorizada pela SEFAZ."),
         {}},
        {"servidor_fora_e_autorizada_na_consulta",
         [](PortasFalsas &p, InteracaoFalsa &) { p.transmissao.consultas = {autorizadaNaConsulta(kNormal)}; },
         {},
         {G, T, Q, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         S("A transmissão da NF-e não foi confirmada"),
         {S("00004567 protocolo 1")}},
        {"servidor_fora_e_dpec",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             i.escolhas = {{nfe::kTpEmisDpec, kJust}};
             p.transmissao.dpecs = {dpecRegistrado()};
         },
         {},
         {G, T, Q, G, D, I},
         {S("T"), {}, S("4"), chaveTeste(S("4")), kNormal, {}, S("135110000000777"), {}},
         {},
         {S("00004567 contingencia 4")}},
        {"servidor_fora_e_cancelada",
         [](PortasFalsas &, InteracaoFalsa &) {},
         nfe::kResultadoCancelar,
         {G, T, Q},
         {S("P"), {}, S("1"), kNormal, {}, {}, {}, S("Falha na conexão com a SEFAZ.")},
         {},
         {}},
        // Nothing left the station: the document is dropped, nothing to ask the authority about.
        {"sem_internet_e_cancelada",
         [](PortasFalsas &p, InteracaoFalsa &) { p.transmissao.internet = false; },
         nfe::kResultadoCancelar,
         {G},
         {{}, {}, S("1"), {}, {}, {}, {}, {}},
         {},
         {}},
        {"sem_internet_e_fsda",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             p.transmissao.internet = false;
             i.escolhas = {{nfe::kTpEmisFsda, kJust}};
         },
         {},
         {G, G, I},
         {S("T"), {}, S("5"), chaveTeste(S("5")), kNormal, {}, {}, {}},
         {},
         {S("00004567 contingencia 5")}},
        {"dpec_recusado_e_depois_fsda",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             i.escolhas = {{nfe::kTpEmisDpec, kJust}, {nfe::kTpEmisFsda, kJust}};
             p.transmissao.dpecs = {resposta(S("580"), S("Rejeicao: DPEC ja registrado"))};
         },
         {},
         {G, T, Q, G, D, G, I},
         {S("T"), {}, S("5"), chaveTeste(S("5")), kNormal, {}, {}, {}},
         S("O registro do DPEC não foi feito.\r\nMotivo: 580 - Rejeicao: DPEC ja registrado"),
         {S("00004567 contingencia 5")}},
        {"justificativa_curta_pedida_outra_vez",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             p.transmissao.internet = false;
             i.escolhas = {{nfe::kTpEmisFsda, S("curta")}, {nfe::kTpEmisFsda, kJust}};
         },
         {},
         {G, G, I},
         {S("T"), {}, S("5"), chaveTeste(S("5")), kNormal, {}, {}, {}},
         S("A justificativa da contingência deve ter de 15 a 256 caracteres."),
         {S("00004567 contingencia 5")}},
        {"erro_no_xml",
         [](PortasFalsas &p, InteracaoFalsa &) { p.xml.erro = S(" - Cliente sem código de município."); },
         S(" - Cliente sem código de município."),
         {G},
         {},
         nfe::kMsgErroGerarXml + S(" - Cliente sem código"),
         {}},
        {"erro_na_assinatura",
         [](PortasFalsas &p, InteracaoFalsa &) { p.assinatura.erro = S("Certificado vencido."); },
         S("Certificado vencido."),
         {G},
         {},
         nfe::kMsgErroAssinatura + S("Certificado vencido."),
         {}},
        // The clerk's Cancel: during the batch (the transfer aborted), or while the receipt is still
        // processing, the invoice waits pending with its signed XML and nothing more is asked; an
        // answer that came with the Cancel stands.
        {"interrompido_durante_o_lote",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             p.transmissao.aoChamar = [&i](const QString &chamada) { i.interrompido = chamada == u"lote"; };
         },
         nfe::kResultadoPendente,
         {G, T},
         {S("P"), {}, S("1"), kNormal, {}, {}, {}, nfe::kMotivoEnvioInterrompido},
         nfe::kMsgEnvioInterrompido,
         {}},
        {"interrompido_com_o_recibo_em_processamento",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             p.transmissao.lotes = {recebido()};
             for (int n = 0; n < 4; ++n)
                 p.transmissao.recibos.push_back(resposta(S("105"), S("Lote em processamento")));
             p.transmissao.aoChamar = [&i](const QString &chamada) {
                 i.interrompido = chamada.startsWith(u"recibo");
             };
         },
         nfe::kResultadoPendente,
         {G, T, C},
         {S("P"), {}, S("1"), kNormal, {}, {}, {}, nfe::kMotivoEnvioInterrompido},
         nfe::kMsgEnvioInterrompido,
         {}},
        {"interrompido_quando_a_autorizacao_chegava",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             autorizaNoRecibo(p, i);
             p.transmissao.aoChamar = [&i](const QString &chamada) {
                 i.interrompido = chamada.startsWith(u"recibo");
             };
         },
         {},
         {G, T, C, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         {},
         {S("00004567 protocolo 1")}},
        {"danfe_falha_depois_de_autorizada",
         [](PortasFalsas &p, InteracaoFalsa &i) {
             autorizaNoRecibo(p, i);
             p.danfe.erro = S("Impressora indisponível.");
         },
         {},
         {G, T, C, I},
         {{}, S("100"), S("1"), kNormal, {}, S("135110000123456"), {}, {}},
         S("A NF-e foi emitida, mas o DANFE ou o seu e-mail falhou.\r\nMotivo: Impressora indisponível."),
         {S("00004567 protocolo 1")}},
    };
    return c;
}

Estado leEstado(db::Conexao &cx)
{
    const db::Resultado r = cx.consultar(
        S("SELECT STATUS, STATUSPROC, TIPOEMISSAO, CHAVEACESSO, CHAVENORMAL, NUMPROTOCOLO, NUMREGDPEC, "
          "MSGTRANSMISSAO FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = '00004567' AND SERIE = '2'"));
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {l.texto(u"STATUS"),      l.texto(u"STATUSPROC"),    l.texto(u"TIPOEMISSAO"),
            l.texto(u"CHAVEACESSO"), l.texto(u"CHAVENORMAL"),   l.texto(u"NUMPROTOCOLO"),
            l.texto(u"NUMREGDPEC"),  l.texto(u"MSGTRANSMISSAO")};
}

class CasosEnvioNFe : public ::testing::TestWithParam<Caso>
{
};

TEST_P(CasosEnvioNFe, ResultadoPassosEGravacao)
{
    const Caso &caso = GetParam();
    BancoTeste banco;
    auto cx = banco.conectar();
    PortasFalsas p;
    InteracaoFalsa interacao;
    caso.prepara(p, interacao);
    nfe::EnvioNFe envio(*cx, p.portas(), interacao);

    EXPECT_EQ(envio.PEnviarNFe(kNota, true, true), caso.resultado);
    EXPECT_EQ(interacao.passos, caso.passos);
    if (caso.mensagem.isEmpty()) {
        EXPECT_TRUE(interacao.mensagens.isEmpty()) << interacao.mensagens.join(u'|').toStdString();
    } else {
        ASSERT_FALSE(interacao.mensagens.isEmpty());
        EXPECT_TRUE(interacao.mensagens.last().startsWith(caso.mensagem))
            << interacao.mensagens.last().toStdString();
    }
    EXPECT_EQ(p.danfe.impressos, caso.impressos);
    const Estado e = leEstado(*cx);
    EXPECT_EQ(e.status, caso.estado.status);
    EXPECT_EQ(e.statusProc, caso.estado.statusProc);
    EXPECT_EQ(e.tipo, caso.estado.tipo);
    EXPECT_EQ(e.chave, caso.estado.chave);
    EXPECT_EQ(e.chaveNormal, caso.estado.chaveNormal);
    EXPECT_EQ(e.protocolo, caso.estado.protocolo);
    EXPECT_EQ(e.regDpec, caso.estado.regDpec);
    if (!caso.estado.motivo.isEmpty()) {
        EXPECT_EQ(e.motivo, caso.estado.motivo);
    }
    if (caso.resultado == nfe::kResultadoPendente) {
        // Left for the contingency routine: its signed document kept, nothing asked after the stop.
        EXPECT_TRUE(cx->consultar(S("SELECT XMLASSINADO FROM COMPLNFE WHERE NUMNF = '00004567'"))
                        .primeira()
                        .bytes(u"XMLASSINADO")
                        .endsWith("<!--assinado infNFe-->"));
        EXPECT_FALSE(p.transmissao.chamadas.join(u'|').contains(u"consulta"))
            << p.transmissao.chamadas.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cenarios, CasosEnvioNFe, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

// Only an authorised NF-e goes to the publication, printed or not; its failure is told and the
// authorisation stands.
TEST(EnvioNFePublicacao, SoAAutorizada)
{
    struct Caso
    {
        const char *nome;
        bool autoriza, imprime;
        QString erroPublicacao;
        QStringList publicadas;
        int mensagens;
    };
    const Caso casos[] = {
        {"autorizada sem DANFE", true, false, {}, {S("00004567")}, 0},
        {"publicação falha", true, true, S("fila cheia"), {S("00004567")}, 1},
        {"contingência", false, true, {}, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BancoTeste banco;
        auto cx = banco.conectar();
        PortasFalsas p;
        InteracaoFalsa interacao;
        if (c.autoriza)
            autorizaNoRecibo(p, interacao);
        else
            interacao.escolhas = {{nfe::kTpEmisFsda, kJust}};
        p.danfe.erroPublicacao = c.erroPublicacao;
        nfe::EnvioNFe envio(*cx, p.portas(), interacao);
        EXPECT_EQ(envio.PEnviarNFe(kNota, c.imprime, true), QString());
        EXPECT_EQ(p.danfe.publicadas, c.publicadas);
        ASSERT_EQ(interacao.mensagens.size(), c.mensagens) << interacao.mensagens.join(u'|').toStdString();
        if (c.mensagens) {
            EXPECT_EQ(interacao.mensagens[0], nfe::kMsgFalhaPublicacao.arg(c.erroPublicacao));
        }
        EXPECT_EQ(leEstado(*cx).protocolo.isEmpty(), !c.autoriza);
    }
}

// The contingency document goes with its own emission: tpEmis, the moment and the reason, a new key;
// the DPEC is signed on its own element and the contingency offered is the branch's.
TEST(EnvioNFeContingencia, DocumentoDeContingenciaEOfertaDaFilial)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PERMITEDPEC) VALUES ('01', '2', 'N')"));
    PortasFalsas p;
    InteracaoFalsa interacao;
    interacao.escolhas = {{nfe::kTpEmisFsda, S("  ") + kJust + S("  ")}};
    nfe::EnvioNFe envio(*cx, p.portas(), interacao);

    EXPECT_EQ(envio.PEnviarNFe(kNota, false, true), QString());
    ASSERT_EQ(interacao.ofertas.size(), 1u);
    EXPECT_FALSE(interacao.ofertas[0].dpec);
    EXPECT_TRUE(interacao.ofertas[0].fsda);
    EXPECT_EQ(interacao.ofertas[0].motivo, S("Falha na conexão com a SEFAZ."));
    ASSERT_EQ(p.xml.emissoes.size(), 2u);
    const nfe::EmissaoNFe &em = p.xml.emissoes[1];
    EXPECT_EQ(em.tpEmis, nfe::kTpEmisFsda);
    EXPECT_EQ(em.xJust, kJust);
    EXPECT_LE(qAbs(em.dhCont.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_TRUE(p.danfe.impressos.isEmpty()); // ImprimeDanfe false
    // The contingency document is never transmitted in normal mode by the sending.
    EXPECT_EQ(p.transmissao.enviados.size(), 1);
}

} // namespace
