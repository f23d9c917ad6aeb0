#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/TransmissaoContingencia.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;

const QString kChaveA = QStringLiteral("35110212345678000195550020000000105000000101");
const QString kChaveB = QStringLiteral("35110212345678000195550020000000114000000112");
const QString kNormalA = QStringLiteral("35110212345678000195550020000000101000000105");
const QString kNormalB = QStringLiteral("35110212345678000195550020000000111000000116");

nfe::NotaNFe nota(const char *numNf)
{
    return {QStringLiteral("01"), QString::fromLatin1(numNf), QStringLiteral("2")};
}

void emContingencia(db::Conexao &cx, const char *numNf, const QString &chave, const QString &normal,
                    const QString &tpEmis)
{
    nfe::RegistroContingencia r;
    r.chave = chave;
    r.chaveNormal = normal;
    r.tpEmis = tpEmis;
    r.xJust = QStringLiteral("SEFAZ fora do ar desde as 10h");
    r.dhCont = QDateTime::currentDateTime();
    r.assinado = "<NFe><infNFe Id=\"NFe" + chave.toUtf8() + "\"/></NFe>";
    if (tpEmis == nfe::kTpEmisDpec)
        r.nRegDPEC = QStringLiteral("135110000000777");
    nfe::PGravaContingenciaNFe(cx, nota(numNf), r);
}

QStringList situacao(db::Conexao &cx)
{
    return linhasTexto(cx, QStringLiteral("SELECT NUMNF, COALESCE(STATUS, '-'), COALESCE(STATUSPROC, '-'), "
                                          "COALESCE(NUMPROTOCOLO, '-'), CHAVEACESSO "
                                          "FROM COMPLNFE ORDER BY NUMNF"));
}

// Two invoices in contingency: the first authorised (its STATUS cleared, the protocol kept), the
// second rejected (kept, with the reason told); each normal attempt's key asked first.
TEST(TransmissaoContingencia, UmaAutorizadaOutraRejeitada)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    emContingencia(*cx, "00000010", kChaveA, kNormalA, nfe::kTpEmisFsda);
    emContingencia(*cx, "00000011", kChaveB, kNormalB, nfe::kTpEmisDpec);
    TransmissaoFalsa t;
    const nfe::RespostaSefaz naoConsta =
        resposta(S("217"), S("Rejeicao: NF-e nao consta na base de dados da SEFAZ"));
    t.consultas = {naoConsta, naoConsta, naoConsta};
    t.consultasDpec = {resposta(S("125"), S("DPEC localizado"))};
    t.lotes = {recebido(S("1")), recebido(S("2"))};
    t.recibos = {comProtocolo(S("104"), kChaveA, S("100")),
                 comProtocolo(S("104"), kChaveB, S("228"), S("Rejeicao: Data de Emissao muito atrasada"))};
    QStringList passos;

    const auto r = nfe::PTransmiteContingenciaNFe(*cx, S("01"), t, [&](const QString &p) { passos << p; });

    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].autorizada);
    EXPECT_EQ(r[0].texto, S("Autorizada. Protocolo: 135110000123456"));
    EXPECT_FALSE(r[1].autorizada);
    EXPECT_EQ(r[1].texto, S("228 - Rejeicao: Data de Emissao muito atrasada"));
    EXPECT_EQ(passos,
              QStringList({S("Transmitindo NF 00000010 série 2."), S("Transmitindo NF 00000011 série 2.")}));
    EXPECT_EQ(t.chamadas, QStringList({S("consulta ") + kNormalA, S("lote"), S("recibo 1"),
                                       S("consulta ") + kNormalB, S("consultaDpec ") + kChaveB, S("lote"),
                                       S("recibo 2"), S("consulta ") + kChaveB}));
    EXPECT_EQ(situacao(*cx), QStringList({S("00000010|-|100|135110000123456|") + kChaveA,
                                          S("00000011|T|228|-|") + kChaveB}));
    // Only the one still pending is listed again.
    ASSERT_EQ(nfe::FNotasPendentesNFe(*cx, S("01")).size(), 1u);
    EXPECT_EQ(nfe::FNotasPendentesNFe(*cx, S("01"))[0].motivo,
              S("228 - Rejeicao: Data de Emissao muito atrasada"));
}

struct CasoNota
{
    const char *nome;
    std::function<void(TransmissaoFalsa &)> prepara;
    bool autorizada;
    QString texto;
    QString situacao;
    int enviados;
};

void PrintTo(const CasoNota &c, std::ostream *os)
{
    *os << c.nome;
}

class TransmissaoUmaNota : public ::testing::TestWithParam<CasoNota>
{
};

// One invoice in contingency under each answer of the authority.
TEST_P(TransmissaoUmaNota, Resultado)
{
    const CasoNota &c = GetParam();
    BancoTeste banco;
    auto cx = banco.conectar();
    emContingencia(*cx, "00000010", kChaveA, kNormalA, nfe::kTpEmisDpec);
    TransmissaoFalsa t;
    c.prepara(t);
    const auto r = nfe::PTransmiteContingenciaNFe(*cx, S("01"), t);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].autorizada, c.autorizada);
    EXPECT_EQ(r[0].texto, c.texto);
    EXPECT_EQ(situacao(*cx), QStringList{c.situacao});
    EXPECT_EQ(t.enviados.size(), c.enviados);
}

const nfe::RespostaSefaz kNaoConsta = resposta(QStringLiteral("217"), QStringLiteral("NF-e nao consta"));

INSTANTIATE_TEST_SUITE_P(
    Respostas, TransmissaoUmaNota,
    ::testing::Values(
        // The normal document reached the authority after all: its protocol stands, nothing sent.
        CasoNota{"normal_autorizada",
                 [](TransmissaoFalsa &t) { t.consultas = {autorizadaNaConsulta(kNormalA)}; }, true,
                 S("NF-e da emissão normal autorizada; o documento de contingência não foi transmitido. "
                   "Protocolo: "
                   "135110000123456"),
                 S("00000010|-|100|135110000123456|") + kNormalA, 0},
        // Without the normal attempt's answer the contingency document does not go.
        CasoNota{"normal_sem_resposta", [](TransmissaoFalsa &) {}, false,
                 S("Não foi possível confirmar a emissão normal: Falha na conexão com a SEFAZ."),
                 S("00000010|T|-|-|") + kChaveA, 0},
        CasoNota{"dpec_nao_localizado_transmitida",
                 [](TransmissaoFalsa &t) {
                     t.consultas = {kNaoConsta};
                     t.consultasDpec = {resposta(S("217"), S("DPEC nao localizado"))};
                     t.lotes = {recebido(S("9"))};
                     t.recibos = {comProtocolo(S("104"), kChaveA, S("100"))};
                 },
                 true,
                 S("Autorizada (DPEC não localizado: 217 - DPEC nao localizado). Protocolo: 135110000123456"),
                 S("00000010|-|100|135110000123456|") + kChaveA, 1},
        CasoNota{"duplicidade_de_envio_anterior_autorizada",
                 [](TransmissaoFalsa &t) {
                     t.consultas = {kNaoConsta, autorizadaNaConsulta(kChaveA)};
                     t.consultasDpec = {resposta(S("125"), S("DPEC localizado"))};
                     t.lotes = {recebido(S("9"))};
                     t.recibos = {
                         comProtocolo(S("104"), kChaveA, S("204"), S("Rejeicao: Duplicidade de NF-e"))};
                 },
                 true, S("Autorizada. Protocolo: 135110000123456"),
                 S("00000010|-|100|135110000123456|") + kChaveA, 1},
        CasoNota{"transmissao_sem_resposta",
                 [](TransmissaoFalsa &t) {
                     t.consultas = {kNaoConsta};
                     t.consultasDpec = {resposta(S("125"), S("DPEC localizado"))};
                 },
                 false, S("Falha na transmissão: Falha na conexão com a SEFAZ."),
                 S("00000010|T|-|-|") + kChaveA, 1}),
    [](const ::testing::TestParamInfo<CasoNota> &i) { return std::string(i.param.nome); });

// A pending invoice (sent in normal mode, no answer) is consulted before anything goes again.
TEST(TransmissaoContingencia, PendenteAutorizadaNaConsulta)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    const nfe::NotaNFe n = nota("00000012");
    nfe::PGravaEmissaoNFe(*cx, n, {"<NFe/>", kNormalA}, "<NFe/>", nfe::kTpEmisNormal);
    nfe::PGravaPendenteNFe(*cx, n, S("Falha na conexão com a SEFAZ."));
    TransmissaoFalsa t;
    t.consultas = {autorizadaNaConsulta(kNormalA)};
    const auto r = nfe::PTransmiteContingenciaNFe(*cx, S("01"), t);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].autorizada);
    EXPECT_TRUE(t.enviados.isEmpty());
    EXPECT_EQ(situacao(*cx), QStringList{S("00000012|-|100|135110000123456|") + kNormalA});
}

// Another branch's invoices are not this branch's to send.
TEST(TransmissaoContingencia, SoAsDaFilial)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    emContingencia(*cx, "00000010", kChaveA, {}, nfe::kTpEmisFsda);
    EXPECT_TRUE(nfe::FNotasPendentesNFe(*cx, S("02")).empty());
    EXPECT_EQ(nfe::FNotasPendentesNFe(*cx, S("01")).size(), 1u);
}

} // namespace
