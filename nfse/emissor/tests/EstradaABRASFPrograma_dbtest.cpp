// The ABRASF road with the real NFS-e signer program over the loopback server: the invoicing's port
// signs with the A1 file, sends to the city's address, and the city's answers (checked there against its
// schema and signatures) end as issued or cancelled NFS-e on the batch tables and the invoice.
#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/emissor/tests/EstradaPrograma.h"

#include <QJsonArray>

using namespace nfse;
using teste::linhasTexto;

namespace {

class EstradaABRASFPrograma : public teste::EstradaProgramaBase
{
};

} // namespace

TEST_F(EstradaABRASFPrograma, BeloHorizonteAssinaEnviaEGravaANota)
{
    cenario(
        {{"BH.GerarNfse", teste::respostaGerar({{QStringLiteral("1"), QStringLiteral("201700000000101")}})}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rps(1, QStringLiteral("00000101"))), QString());
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("BH.GerarNfse envelope esquema assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|201700000000101|cv000101")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|201700000000101")});
    EXPECT_EQ(sobras(), QStringList());

    cenario({{"BH.CancelarNfse",
              QStringLiteral("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                             "<Cancelamento><Confirmacao><DataHoraCancelamento>2027-01-02T09:00:00"
                             "</DataHoraCancelamento></Confirmacao></Cancelamento>"
                             "</CancelarNfseResposta>")}});
    emissor.PCancelaNFSe(QStringLiteral("01"), QStringLiteral("201700000000101"), QStringLiteral("motivo"));
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("BH.CancelarNfse envelope esquema assinatura")});
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS, SINCCANCELAMENTO FROM LOTENFSE")),
              QStringList{QStringLiteral("6|1")});
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASFPrograma, BeloHorizonteQuatroRpsEmLoteConsultado)
{
    std::vector<std::pair<QString, QString>> nfse;
    auto g = FRetornaClasseGeraXMLNFSe(*cx, QStringLiteral("01"));
    g->defineEspera([](int) {});
    for (int i = 1; i <= 4; ++i) {
        g->FAdicionaRPS(
            std::make_unique<faturamento::TObjRPS>(rps(i, QString::number(100 + i).rightJustified(8, u'0'))));
        nfse.emplace_back(QString::number(i), QString::number(9000 + i));
    }
    cenario(
        {{"BH.RecepcionarLoteRps",
          QStringLiteral("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1"
                         "</NumeroLote><DataRecebimento>2027-01-01T10:00:00</DataRecebimento><Protocolo>P4"
                         "</Protocolo></EnviarLoteRpsResposta>")},
         {"BH.ConsultarLoteRps",
          QStringLiteral("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") +
              teste::listaNfse(nfse) + QStringLiteral("</ConsultarLoteRpsResposta>")}});
    g->PGeraNFSe();
    EXPECT_TRUE(g->avisos().isEmpty());
    EXPECT_EQ(recebidas(), (QStringList{QStringLiteral("BH.RecepcionarLoteRps envelope esquema assinatura"),
                                        QStringLiteral("BH.ConsultarLoteRps envelope esquema -")}));
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT DISTINCT STATUS FROM LOTENFSE")),
              QStringList{QStringLiteral("5")});
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
              QStringList{QStringLiteral("4")});
    g.reset();
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASFPrograma, RioEnviaAssinadoPeloProgramaEConsulta)
{
    rio();
    endereco(QStringLiteral("RJ"));
    cenario({{"RJ.RecepcionarLoteRps",
              QStringLiteral("<EnviarLoteRpsResposta xmlns=\"%1\"><NumeroLote>1</NumeroLote><DataRecebimento>"
                             "2027-01-01T10:00:00</DataRecebimento><Protocolo>RJ-1</Protocolo>"
                             "</EnviarLoteRpsResposta>")
                  .arg(teste::kNamespaceRio)},
             {"RJ.ConsultarLoteRps",
              QStringLiteral("<ConsultarLoteRpsResposta xmlns=\"%1\">%2</ConsultarLoteRpsResposta>")
                  .arg(teste::kNamespaceRio,
                       teste::listaNfse({{QStringLiteral("1"), QStringLiteral("201700000000777")}}))}});
    registraGeradorSemEspera();
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rps(1, QStringLiteral("00000101"))), QString());
    const QStringList r = recebidas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("RJ.RecepcionarLoteRps envelope"))) << r[0].toStdString();
    EXPECT_TRUE(r[0].contains(QStringLiteral("assinatura"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("RJ.ConsultarLoteRps envelope"))) << r[1].toStdString();
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|201700000000777|cv000777")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|201700000000777")});
    EXPECT_EQ(sobras(), QStringList());

    cenario({{"RJ.CancelarNfse", QStringLiteral("<CancelarNfseResposta xmlns=\"%1\"><Cancelamento/>"
                                                "</CancelarNfseResposta>")
                                     .arg(teste::kNamespaceRio)}});
    emissor.PCancelaNFSe(QStringLiteral("01"), QStringLiteral("201700000000777"), QStringLiteral("motivo"));
    ASSERT_EQ(recebidas().size(), 1);
    EXPECT_TRUE(recebidas()[0].startsWith(QStringLiteral("RJ.CancelarNfse envelope")))
        << recebidas()[0].toStdString();
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
              QStringList{QStringLiteral("6")});
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASFPrograma, FalhaDaPrefeituraDezExecucoesEAviso)
{
    servidor.cenario(
        {{QStringLiteral("BH.GerarNfse"),
          QJsonArray{QJsonObject{{QStringLiteral("falha"), QStringLiteral("servico indisponivel")}}}}});
    registraGeradorSemEspera();
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    // The clerk reads why (the last run's own reason), then what to do.
    const QString aviso = emissor.PGeraNFSe(*cx, QStringLiteral("01"), rps(1, QStringLiteral("00000101")));
    EXPECT_TRUE(aviso.startsWith(QStringLiteral(
        "Ao transmitir o lote, o seguinte erro foi encontrado: Não houve comunicação com a prefeitura.\rA "
        "resposta do WebService não pôde ser lida.\r(HTTP 500: O WebService recusou a mensagem: servico "
        "indisponivel)\r")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("\r") + FMsgLoteNaoProcessado(QStringLiteral("1"))));
    EXPECT_EQ(servidor.chamadas(QStringLiteral("BH.GerarNfse")), 10);
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT DISTINCT STATUS FROM LOTENFSE")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(sobras(), QStringList());

    // The city never gave a protocol: the status screen sends the batch again under its number, and its
    // answer is processed as the issuing does.
    cenario(
        {{"BH.GerarNfse", teste::respostaGerar({{QStringLiteral("1"), QStringLiteral("201700000000101")}})}});
    EXPECT_EQ(FConsultaLotePendenteNFSe(*cx, sessao(), 1), QStringLiteral("Lote 1: NFS-e gravada."));
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("BH.GerarNfse envelope esquema assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|201700000000101|cv000101")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|201700000000101")});
    EXPECT_EQ(sobras(), QStringList());
}

// A Cancel in any wait of the send (here the pause after the first run the city failed) ends the whole
// send: no more runs, no consultation; the batch stays pending with the invoice, the clerk is told where
// to take it up, and the status screen sends it again later.
TEST_F(EstradaABRASFPrograma, CancelarEncerraOEnvioEOLoteFicaPendente)
{
    teste::aplicacaoSemJanelas();
    auto janela = std::make_unique<teste::CancelaNaPausa>();
    nfse::registraGeradorNFSe(nfse::RegraNFSe::ABRASF, [](db::Conexao &c, const QString &e) {
        auto g = std::make_unique<nfse::TClassGeraXMLNFSeABRASF>(c, e);
        g->defineEspera(&teste::CancelaNaPausa::pausa);
        return std::unique_ptr<nfse::TClassGeraXMLNFSe>(std::move(g));
    });
    servidor.cenario(
        {{QStringLiteral("BH.GerarNfse"),
          QJsonArray{QJsonObject{{QStringLiteral("falha"), QStringLiteral("servico indisponivel")}}}}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rps(1, QStringLiteral("00000101"))),
              FMsgEnvioInterrompido(QStringLiteral("1")));
    // The signings and the one send, then the pause stopped, and no wait after it.
    ASSERT_FALSE(janela->esperas.isEmpty());
    EXPECT_EQ(janela->esperas.last(), teste::CancelaNaPausa::kPausa);
    EXPECT_EQ(janela->esperas.count(teste::CancelaNaPausa::kPausa), 1);
    EXPECT_EQ(servidor.chamadas(QStringLiteral("BH.GerarNfse")), 1);
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|0||")});
    EXPECT_EQ(sobras(), QStringList());
    const auto pendentes = shell::FLinhasListaConsulta(*cx, descricaoStatusNFSe(), QStringLiteral("01"));
    ASSERT_EQ(pendentes.size(), 1u);
    EXPECT_EQ(pendentes[0].chave, QStringLiteral("1"));

    // The next operation has a stop of its own: the batch goes again and is issued.
    janela.reset();
    cenario(
        {{"BH.GerarNfse", teste::respostaGerar({{QStringLiteral("1"), QStringLiteral("201700000000101")}})}});
    EXPECT_EQ(FConsultaLotePendenteNFSe(*cx, sessao(), 1), QStringLiteral("Lote 1: NFS-e gravada."));
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|201700000000101|cv000101")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|201700000000101")});
}
