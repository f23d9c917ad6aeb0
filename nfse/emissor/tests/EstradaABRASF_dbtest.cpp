// The ABRASF road end to end, from the invoicing's NFS-e port to the issued NFS-e on the batch tables
// and the invoice: the city's generator from the factory, its documents checked against the city's
// schemas, a stand-in for the NFS-e signer that keeps to the program's contract (verbs and arguments,
// secrets on its input, the answer file only when the city answered), the answers processed, the
// cancellation, and no work file left behind.
#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/GeraXMLNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/abrasf/GeraXMLNFSeABRASF.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/emissor/tests/EstradaABRASF.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

// Records each run as "verb request-file" ("assina tag file" for a signing) and answers with the
// file "resposta-<verb>.xml" of its folder when there is one (none: the city did not answer). A
// signing leaves the file as it is (the city's schemas take an unsigned request).
const char *kAssinador = "#!/bin/sh\n"
                         "read senha\n"
                         "read proxy\n"
                         "d=\"$(dirname \"$0\")\"\n"
                         "[ \"$senha\" = s3nha ] || { echo 'Erro Simplificado: senha errada'; exit 1; }\n"
                         "if [ \"$1\" = assina ]; then\n"
                         "  [ \"$3\" = \"$4\" ] || { echo 'Erro Simplificado: assina no lugar'; exit 2; }\n"
                         "  echo \"assina $2 $(basename \"$3\")\" >> \"$d/chamadas\"; exit 0\n"
                         "fi\n"
                         "[ -f \"$3\" ] || { echo 'Erro Simplificado: sem cabecalho'; exit 1; }\n"
                         "cp \"$4\" \"$d/pedido-$1.xml\"\n"
                         "echo \"$1 $(basename \"$4\")\" >> \"$d/chamadas\"\n"
                         "[ -f \"$d/resposta-$1.xml\" ] && cp \"$d/resposta-$1.xml\" \"$5\"\n"
                         "echo ok\n";

class EstradaABRASF : public teste::EstradaABRASFBase
{
protected:
    void SetUp() override
    {
        EstradaABRASFBase::SetUp();
        instalaAssinador(kAssinador);
    }
    void resposta(const char *verbo, const QString &xml)
    {
        grava(S("resposta-%1.xml").arg(S(verbo)), xml.toUtf8());
    }
    QString pedido(const char *verbo)
    {
        return FCarregaArquivo(QDir(programas).filePath(S("pedido-%1.xml").arg(S(verbo))));
    }
};

} // namespace

TEST_F(EstradaABRASF, BeloHorizonteUmRpsPeloEmissorDaFatura)
{
    resposta("enviarps", teste::respostaGerar({{S("1"), S("201700000000101")}}));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101")), QString());

    EXPECT_EQ(chamadas(),
              (QStringList{S("assina InfRps temp_rps_1.xml"), S("assina LoteRps temp_envio_loterps_1.xml"),
                           S("enviarps temp_envio_loterps_1.xml")}));
    EXPECT_EQ(lote(), QStringList{S("1|1|5|201700000000101|cv000101")});
    EXPECT_EQ(notas(), QStringList{S("00000101|201700000000101")});
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT PROTOCOLO, RETORNOXML, NFSEGERADA LIKE '<ListaNfse%' FROM COMPLNFSE")),
        QStringList{S("P1||S")});
    EXPECT_EQ(xmllint(pedido("enviarps"), S("nfse-abrasf-bh/nfse.xsd")), QString());
    EXPECT_TRUE(
        pedido("enviarps").contains(S("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
    // The taker's lower-case "isento" is a registration; an empty special regime has no element; a zero
    // PIS is written.
    for (const char *trecho : {"<InscricaoMunicipal>isento</InscricaoMunicipal>", "<ValorPis>0.00</ValorPis>",
                               "Lavagem completa &amp; polimento"})
        EXPECT_TRUE(pedido("enviarps").contains(S(trecho))) << trecho;
    EXPECT_FALSE(pedido("enviarps").contains(S("RegimeEspecialTributacao")));
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASF, BeloHorizonteTresRpsGeramNaHoraQuatroVaoEmLote)
{
    struct Caso
    {
        int quantidade;
        const char *verbo, *raiz;
        QStringList depois; // runs after the batch's signing
        std::vector<int> esperas;
    };
    const Caso casos[] = {
        {3, "enviarps", "GerarNfseEnvio", {S("enviarps temp_envio_loterps_%1.xml")}, {}},
        {4,
         "envialoterps",
         "EnviarLoteRpsEnvio",
         {S("envialoterps temp_envio_loterps_%1.xml"), S("consultalote temp_consulta_lote_%1.xml")},
         {15000}},
    };
    int primeiro = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quantidade);
        limpaChamadas();
        std::vector<std::pair<QString, QString>> nfse;
        auto g = FRetornaClasseGeraXMLNFSe(*cx, S("01"));
        ASSERT_NE(dynamic_cast<TClassGeraXMLNFSeABRASF *>(g.get()), nullptr);
        esperas.clear();
        g->defineEspera([&](int ms) { esperas.push_back(ms); });
        QStringList esperadas;
        for (int i = primeiro; i < primeiro + c.quantidade; ++i) {
            g->FAdicionaRPS(std::make_unique<faturamento::TObjRPS>(
                rps(i, QString::number(100 + i).rightJustified(8, u'0'))));
            nfse.emplace_back(QString::number(i), QString::number(9000 + i));
            esperadas << S("assina InfRps temp_rps_%1.xml").arg(i);
        }
        const QString lista = teste::listaNfse(nfse);
        resposta("enviarps", teste::respostaGerar(nfse));
        resposta("envialoterps",
                 S("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1"
                   "</NumeroLote><DataRecebimento>2027-01-01T10:00:00</DataRecebimento><Protocolo>P4"
                   "</Protocolo></EnviarLoteRpsResposta>"));
        resposta("consultalote", S("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") +
                                     lista + S("</ConsultarLoteRpsResposta>"));
        g->PGeraNFSe();
        EXPECT_TRUE(g->avisos().isEmpty());
        const QString numero = linhasTexto(*cx, S("SELECT MAX(LOTE) FROM LOTENFSE")).value(0);
        esperadas << S("assina LoteRps temp_envio_loterps_%1.xml").arg(numero);
        for (const QString &d : c.depois)
            esperadas << d.arg(numero);
        EXPECT_EQ(chamadas(), esperadas);
        EXPECT_EQ(esperas, c.esperas);
        EXPECT_TRUE(pedido(c.verbo).contains(S("<%1 xmlns=").arg(S(c.raiz))));
        EXPECT_EQ(xmllint(pedido(c.verbo), S("nfse-abrasf-bh/nfse.xsd")), QString());
        EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE WHERE LOTE = %1").arg(numero)),
                  QStringList{S("5")});
        g.reset();
        EXPECT_EQ(sobras(), QStringList());
        primeiro += c.quantidade;
    }
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
              QStringList{S("7")});
}

TEST_F(EstradaABRASF, RioAssinaNoEnvioEConsultaOLote)
{
    rio();
    const std::vector<std::pair<QString, QString>> nfse{{S("1"), S("201700000000777")}};
    resposta("enviocompleto",
             S("<EnviarLoteRpsResposta xmlns=\"%1\"><NumeroLote>1</NumeroLote><DataRecebimento>"
               "2027-01-01T10:00:00</DataRecebimento><Protocolo>RJ-1</Protocolo>"
               "</EnviarLoteRpsResposta>")
                 .arg(teste::kNamespaceRio));
    QString lista = teste::listaNfse(nfse);
    resposta("consultalote", S("<ConsultarLoteRpsResposta xmlns=\"%1\">%2</ConsultarLoteRpsResposta>")
                                 .arg(teste::kNamespaceRio, lista));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    registraGeradorSemEspera();
    EXPECT_EQ(emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101")), QString());
    // No signing here: the city's signer signs as it sends.
    EXPECT_EQ(chamadas(), (QStringList{S("enviocompleto temp_envio_loterps_1.xml"),
                                       S("consultalote temp_consulta_lote_1.xml")}));
    EXPECT_EQ(esperas, std::vector<int>{15000});
    EXPECT_EQ(xmllint(pedido("enviocompleto"), S("nfse-rio/nfse_pcrj_v01.xsd")), QString());
    EXPECT_EQ(lote(), QStringList{S("1|1|5|201700000000777|cv000777")});
    EXPECT_EQ(notas(), QStringList{S("00000101|201700000000777")});
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASF, ErrosDaPrefeituraChegamAoChamador)
{
    resposta("enviarps",
             S("<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
               "<MensagemRetorno><Codigo>E160</Codigo><Mensagem>Tomador invalido</Mensagem>"
               "</MensagemRetorno></ListaMensagemRetorno></GerarNfseResposta>"));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(teste::erroDe([&] { emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101")); }),
              S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: E160 - "
                "Tomador "
                "invalido\r"));
    // Nothing asked of the city after its answer; the city's list kept, the batch out of the way.
    EXPECT_EQ(chamadas().last(), S("enviarps temp_envio_loterps_1.xml"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LISTAERROS FROM COMPLNFSE")),
              QStringList{S("E160 - Tomador invalido\r")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE")), QStringList{S("7")});
    EXPECT_EQ(notas(), QStringList{S("00000101|")});
}

TEST_F(EstradaABRASF, SemRespostaDaPrefeituraNaoDesfazONada)
{
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    registraGeradorSemEspera();
    // Ten runs without an answer; the consultation of a batch without protocol gets none either.
    EXPECT_EQ(emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101")),
              S("Ao transmitir o lote, o seguinte erro foi encontrado: Não houve comunicação com a "
                "prefeitura.\r") +
                  FMsgLoteNaoProcessado(S("1")));
    EXPECT_EQ(chamadas().count(S("enviarps temp_envio_loterps_1.xml")), 10);
    EXPECT_EQ(esperas.size(), 9u);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE")), QStringList{S("0")});
    // Left pending and free: the claim it was recorded with went as the issue ended.
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*), COUNT(ESTACAOENVIO) FROM COMPLNFSE")),
              QStringList{S("1|0")});
    EXPECT_EQ(sobras(), QStringList());
}

// A password the signer refuses: its reason, once, after one run; Belo Horizonte signs before it
// records (nothing kept), Rio's signer signs as it sends (the batch removed, the city never saw it).
TEST_F(EstradaABRASF, SenhaRecusadaDizOMotivoDoAssinadorNumaExecucao)
{
    segredos.segredos.senhaCertificado = S("errada");
    registraGeradorSemEspera();
    struct Caso
    {
        const char *cidade, *numNf;
        QString erro;
        QString chamadas;
        QStringList status;
    } casos[] = {
        {"BH", "00000101", S("Erro ao gerar o XML da NFS-e: senha errada"), S(""), {}},
        {"RJ",
         "00000102",
         S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: senha "
           "errada"),
         S(""),
         {S("7")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cidade);
        if (QLatin1String(c.cidade) == QLatin1String("RJ"))
            rio();
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        EXPECT_EQ(teste::erroDe([&] { emissor.PGeraNFSe(*cx, S("01"), rps(1, S(c.numNf))); }), c.erro);
        // The refusing signer records no call; no pause between runs was waited.
        EXPECT_EQ(chamadas().join(u';'), c.chamadas);
        EXPECT_TRUE(esperas.empty());
        EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE")), c.status);
        EXPECT_EQ(sobras(), QStringList());
    }
}

// A batch the city received and has not processed by the last consultation stays pending with its
// protocol; "Status NFS-e" lists it and asks again: its situation, then its return, recorded as the
// issuing records it. A batch no longer pending is refused.
TEST_F(EstradaABRASF, LotePendenteConsultadoDeNovo)
{
    registraGeradorSemEspera();
    auto g = FRetornaClasseGeraXMLNFSe(*cx, S("01"));
    g->defineEspera([](int) {});
    std::vector<std::pair<QString, QString>> nfse;
    for (int i = 1; i <= 4; ++i) {
        g->FAdicionaRPS(
            std::make_unique<faturamento::TObjRPS>(rps(i, QString::number(100 + i).rightJustified(8, u'0'))));
        nfse.emplace_back(QString::number(i), QString::number(9000 + i));
    }
    resposta("envialoterps",
             S("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
               "<DataRecebimento>2027-01-01T10:00:00</DataRecebimento><Protocolo>P4</Protocolo>"
               "</EnviarLoteRpsResposta>"));
    // No answer to the consultations yet: the city is still processing it.
    g->PGeraNFSe();
    ASSERT_EQ(g->avisos().size(), 1);
    g.reset();
    const int numero = linhasTexto(*cx, S("SELECT MAX(LOTE) FROM LOTENFSE")).value(0).toInt();
    const auto pendentes = shell::FLinhasListaConsulta(*cx, descricaoStatusNFSe(), S("01"));
    ASSERT_EQ(pendentes.size(), 1u);
    EXPECT_EQ(pendentes[0].chave, QString::number(numero));
    EXPECT_EQ(pendentes[0].textos.value(ColRpsNFSe), S("4"));
    EXPECT_EQ(pendentes[0].textos.value(ColProtocoloNFSe), S("P4"));
    EXPECT_EQ(pendentes[0].textos.value(ColSituacaoNFSe), S("Em processamento na prefeitura"));

    limpaChamadas();
    resposta("consultasituacao",
             S("<ConsultarSituacaoLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>%1"
               "</NumeroLote><Situacao>4</Situacao></ConsultarSituacaoLoteRpsResposta>")
                 .arg(numero));
    resposta("consultalote", S("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") +
                                 teste::listaNfse(nfse) + S("</ConsultarLoteRpsResposta>"));
    EXPECT_EQ(FConsultaLotePendenteNFSe(*cx, sessao(), numero), S("Lote %1: NFS-e gravada.").arg(numero));
    EXPECT_EQ(chamadas(), (QStringList{S("consultasituacao temp_consulta_sit_%1.xml").arg(numero),
                                       S("consultalote temp_consulta_lote_%1.xml").arg(numero)}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE")), QStringList{S("5")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
              QStringList{S("4")});
    EXPECT_TRUE(shell::FLinhasListaConsulta(*cx, descricaoStatusNFSe(), S("01")).empty());
    EXPECT_EQ(teste::erroDe([&] { FConsultaLotePendenteNFSe(*cx, sessao(), numero); }),
              S("O lote %1 não está pendente (NFS-e gravada).").arg(numero));
    EXPECT_EQ(teste::erroDe([&] { FConsultaLotePendenteNFSe(*cx, sessao(), 999); }),
              S("Lote 999 não encontrado nesta filial."));
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaABRASF, CancelamentoSoDaNotaEmitidaDaFilial)
{
    resposta("enviarps", teste::respostaGerar({{S("1"), S("201700000000101")}}));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101"));
    // Another branch's note of the same number, not issued: not this one.
    cx->executar(
        S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF, "
          "NUMERONFSE) VALUES ('02', 1, '1', 'A', '1', '3', '00000101', 'A', '201700000000101')"));
    limpaChamadas();
    resposta("cancela",
             S("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><RetCancelamento>"
               "<NfseCancelamento versao=\"1.00\"/></RetCancelamento></CancelarNfseResposta>"));
    emissor.PCancelaNFSe(S("01"), S("201700000000101"), S("motivo"));
    EXPECT_EQ(chamadas(),
              (QStringList{S("assina InfPedidoCancelamento temp_solicita_cancelamento_201700000000101.xml"),
                           S("cancela temp_solicita_cancelamento_201700000000101.xml")}));
    EXPECT_EQ(xmllint(pedido("cancela"), S("nfse-abrasf-bh/nfse.xsd")), QString());
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT CODEMPRESA, STATUS, SINCCANCELAMENTO, CANCELXML LIKE '<?xml%' FROM LOTENFSE "
                         "ORDER BY 1")),
              (QStringList{S("01|6|1|S"), S("02|3|0|")}));
    EXPECT_EQ(sobras(), QStringList());

    // Cancelled already, or the other branch's not issued: refused, nothing sent.
    limpaChamadas();
    EXPECT_EQ(teste::erroDe([&] { emissor.PCancelaNFSe(S("01"), S("201700000000101"), S("motivo")); }),
              S("A NFS-e 201700000000101 não pode ser cancelada: o lote dela está na situação 6."));
    EXPECT_EQ(teste::erroDe([&] { emissor.PCancelaNFSe(S("02"), S("201700000000101"), S("motivo")); }),
              S("A NFS-e 201700000000101 não pode ser cancelada: o lote dela está na situação 3."));
    EXPECT_TRUE(chamadas().isEmpty());
}

TEST_F(EstradaABRASF, CertificadoA3NaoAssinaAquiBeloHorizonte)
{
    cx->executar(S("UPDATE PARANFSE SET CERTIFICADOA3 = 'S'"));
    resposta("enviocompleto", teste::respostaGerar({{S("1"), S("201700000000101")}}));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, S("01"), rps(1, "00000101")), QString());
    // The signer signs as it sends: no signing run at all.
    EXPECT_EQ(chamadas(), QStringList{S("enviocompleto temp_envio_loterps_1.xml")});
    EXPECT_EQ(lote(), QStringList{S("1|1|5|201700000000101|cv000101")});
}

TEST_F(EstradaABRASF, CancelamentoDoRioAssinadoAqui)
{
    rio();
    rps(1, S("00000101"));
    cx->executar(
        S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF, "
          "NUMERONFSE, TIPOAMBIENTE) VALUES ('01', 3, '1', 'A', '1', '5', '00000101', 'A', '777', '1')"));
    resposta("cancela",
             S("<CancelarNfseResposta xmlns=\"%1\"><RetCancelamento><NfseCancelamento versao=\"1.00\"/>"
               "</RetCancelamento></CancelarNfseResposta>")
                 .arg(teste::kNamespaceRio));
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    emissor.PCancelaNFSe(S("01"), S("777"), S("motivo"));
    EXPECT_EQ(chamadas(), (QStringList{S("assina InfPedidoCancelamento temp_solicita_cancelamento_777.xml"),
                                       S("cancela temp_solicita_cancelamento_777.xml")}));
    EXPECT_EQ(xmllint(pedido("cancela"), S("nfse-rio/nfse_pcrj_v01.xsd")), QString());
    EXPECT_EQ(lote(), QStringList{S("3|1|6|777|")});
    // The city's answer read and kept in the namespace of the others.
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT CANCELXML LIKE '%xmlns=\"http://www.abrasf.org.br/nfse.xsd\"%' FROM LOTENFSE")),
        QStringList{S("S")});
    EXPECT_EQ(sobras(), QStringList());
}
