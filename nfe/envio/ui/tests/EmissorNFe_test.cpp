#include "nfe/envio/ui/EmissorNFe.h"

#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/ui/EnviarNFE.h"
#include "nfe/envio/ui/tests/support/EnvioFaturaTeste.h"
#include "nfe/transmissao/ContextoNFe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace teste;

struct Caso
{
    const char *nome;
    std::function<void(PortasFalsas &)> prepara;
    bool escolheDpec; // the contingency window answered with DPEC, else cancelled
    // What the invoicing made of it.
    bool continua, desfeito, devolveNumero, lancada;
    QString status; // COMPLNFE.STATUS after it
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

nfe::RespostaSefaz naoConsta()
{
    return resposta(S("217"), S("Rejeicao: NF-e nao consta na base de dados da SEFAZ"));
}

class EmissorNFeTest : public ::testing::TestWithParam<Caso>
{
};

// The invoicing's hand-off (FEnviaNFe) over the program's NF-e issuer, its ports answering each
// scenario: what the invoicing keeps, undoes and gives back, and the invoice's state.
TEST_P(EmissorNFeTest, ResultadoNaFatura)
{
    const Caso &c = GetParam();
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    PortasFalsas p;
    c.prepara(p);
    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, p.portas());
    shell::MensageiroGravador mensagens;
    if (c.escolheDpec)
        p.transmissao.dpecs = {[] {
            nfe::RespostaSefaz r = resposta(S("124"), S("DPEC recebido"));
            r.nRegDPEC = S("135110000000777");
            return r;
        }()};
    respondeContingencia(c.escolheDpec);
    confereEnvioNaFatura(*cx, entradaEnvioNFe(), emissor, mensagens,
                         {c.continua, c.desfeito, c.devolveNumero, c.lancada});
    const db::Resultado s = cx->consultar(S("SELECT STATUS FROM COMPLNFE"));
    EXPECT_EQ(s.vazio() ? QString() : s.primeira().texto(u"STATUS"), c.status);
    EXPECT_EQ(nfe::fEnviarNFE, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cenarios, EmissorNFeTest,
    ::testing::Values(
        Caso{"autorizada",
             [](PortasFalsas &p) {
                 p.transmissao.lotes = {recebido()};
                 p.transmissao.recibos = {comProtocolo(S("104"), kChaveNormalTeste, S("100"))};
             },
             false, true, false, false, false, QString()},
        // The number goes back: the authority refused it.
        Caso{"rejeicao_539",
             [](PortasFalsas &p) {
                 p.transmissao.lotes = {recebido()};
                 p.transmissao.recibos = {
                     comProtocolo(S("104"), kChaveNormalTeste, S("539"), S("Rejeicao: Duplicidade"))};
                 p.transmissao.consultas = {naoConsta(), naoConsta()};
             },
             false, false, true, true, false, QString()},
        Caso{"chave_divergente_nada_desfeito",
             [](PortasFalsas &p) {
                 p.transmissao.lotes = {recebido()};
                 p.transmissao.recibos = {
                     comProtocolo(S("104"), S("35110212345678000195550020000045681000045688"), S("100"))};
             },
             false, false, false, false, false, QString()},
        // Not registered and not in the authority's base: undone, the number kept.
        Caso{"inconsistencia_depois_de_consultar",
             [](PortasFalsas &p) {
                 p.transmissao.lotes = {recebido()};
                 p.transmissao.recibos = {resposta(S("104"), S("Lote processado"))};
                 p.transmissao.consultas = {naoConsta(), naoConsta()};
             },
             false, false, true, false, false, QString()},
        // No answer on a document the authority may hold: kept, pending, never undone.
        Caso{"desconhecida_fica_pendente",
             [](PortasFalsas &p) {
                 p.transmissao.lotes = {recebido()};
                 p.transmissao.recibos = {resposta(S("104"), S("Lote processado"))};
             },
             false, false, false, false, true, S("P")},
        Caso{"servidor_fora_e_autorizada_na_consulta",
             [](PortasFalsas &p) { p.transmissao.consultas = {autorizadaNaConsulta(kChaveNormalTeste)}; },
             false, true, false, false, false, QString()},
        Caso{"servidor_fora_e_dpec", [](PortasFalsas &) {}, true, true, false, false, false, S("T")},
        // Cancelled with the server down: the batch may have arrived, so nothing is undone blind.
        Caso{"servidor_fora_e_cancelada", [](PortasFalsas &) {}, false, false, false, false, true, S("P")},
        // Cancelled with the server down, the authority then saying it has no such NF-e: undone, the
        // number given back, nothing left pending.
        Caso{"servidor_fora_cancelada_e_nao_consta",
             [](PortasFalsas &p) {
                 p.transmissao.consultas = {semConexao(), naoConsta()};
             },
             false, false, true, true, false, QString()},
        // Cancelled without internet: the document never left, the invoicing is undone and its number
        // given back.
        Caso{"sem_internet_e_cancelada", [](PortasFalsas &p) { p.transmissao.internet = false; }, false,
             false, true, true, false, QString()}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

// Over the branch's context the status and the cancellation go to the authority itself: an invoice
// with nothing authorised passes the cancellation and is no longer received; an authorised one whose
// justification the authority would refuse is not cancelled here either, and with the authority out
// of reach its status is unknown.
TEST(EmissorNFeNaSefaz, SituacaoECancelamento)
{
    aplicacao();
    BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
    cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES ('01', "
                   "'POSTO', '12.345.678/0001-95', '00001') MATCHING (CODEMPRESA)"));
    // Nothing listens there.
    cx->executar(S("UPDATE ENDERECOSNFE SET URL = 'https://127.0.0.1:9/ws/' || SERVICO WHERE UF = 'SP'"));
    QTemporaryDir pasta;
    PortasFalsas p;
    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, p.portas(),
                            [&](const QString &codEmpresa) {
                                transporte::ConfiguracaoTransporte t;
                                t.tempoConexaoMs = 2000;
                                t.tempoTotalMs = 4000;
                                return nfe::FContextoNFe(*cx, codEmpresa, t, pasta.path(),
                                                         S(NFE_ESQUEMAS_TESTE "/nfe-PL_006s"));
                            });

    EXPECT_EQ(emissor.situacaoNFe(S("01"), S("00000123"), S("1")),
              faturamento::SituacaoAutoridade::NaoRecebida);
    EXPECT_NO_THROW(emissor.cancelaNFe(S("01"), S("00000123"), S("1"), S("curta")));

    cx->executar(S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, NUMPROTOCOLO) VALUES ('01', "
                   "'00000123', '1', '35110112345678000195550010000001231000001235', '135110000123456')"));
    EXPECT_EQ(emissor.situacaoNFe(S("01"), S("00000123"), S("1")),
              faturamento::SituacaoAutoridade::Desconhecida);
    try {
        emissor.cancelaNFe(S("01"), S("00000123"), S("1"), S("curta"));
        ADD_FAILURE() << "cancelled with a justification the authority refuses";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("A NF-e 00000123 não foi cancelada na SEFAZ.")))
            << e.texto().toStdString();
        EXPECT_TRUE(e.texto().contains(S("15 a 255"))) << e.texto().toStdString();
    }
    EXPECT_TRUE(p.transmissao.chamadas.isEmpty());
}

} // namespace
