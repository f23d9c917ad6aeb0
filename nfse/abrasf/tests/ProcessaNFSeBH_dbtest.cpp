// The ABRASF answers processed on a test database: statuses, protocol, error lists, the issued NFS-e
// on their RPS rows and invoices, the publication queue, and the rollback of a failed recording.
#include "nfse/FuncoesNFSe.h"
#include "nfse/abrasf/ProcessaNFSeBH.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

QString raiz(const char *nome, const QString &conteudo)
{
    return S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 "
             "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%2</%1>")
        .arg(S(nome), conteudo);
}

const char *kErros = "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Primeira</Mensagem>"
                     "</MensagemRetorno><MensagemRetorno><Codigo>E2</Codigo><Mensagem>Segunda</Mensagem>"
                     "</MensagemRetorno></ListaMensagemRetorno>";

QString compNfse(const char *numero, const char *rps)
{
    return S("<CompNfse><Nfse versao=\"1.00\"><InfNfse Id=\"n%1\"><Numero>%1</Numero><CodigoVerificacao>cv%1"
             "</CodigoVerificacao><IdentificacaoRps><Numero>%2</Numero><Serie>00001</Serie><Tipo>1</Tipo>"
             "</IdentificacaoRps></InfNfse></Nfse></CompNfse>")
        .arg(S(numero), S(rps));
}

class ProcessaNFSeBH : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QStringList despertares;
    QTemporaryDir pasta;

    void SetUp() override
    {
        instalaDespertaPublicacaoNFSe([this](db::Conexao &, const QString &e) { despertares << e; });
        exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 1)");
        for (int i = 1; i <= 3; ++i) {
            cx->executar(
                S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, "
                  "SERIENF, CODCLIENTE) VALUES ('01', 1, :N, '00001', '1', '1', :NF, 'A', '00000007')"),
                {{S("N"), QString::number(i)}, {S("NF"), QString::number(100 + i).rightJustified(8, u'0')}});
            cx->executar(
                S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF) VALUES ('01', :NF, "
                  "'A', '2027-01-01', 10)"),
                {{S("NF"), QString::number(100 + i).rightJustified(8, u'0')}});
        }
    }
    void TearDown() override { instalaDespertaPublicacaoNFSe({}); }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void retorno(const QString &xml)
    {
        cx->executar(S("UPDATE COMPLNFSE SET RETORNOXML = :R"), {{S("R"), xml}});
    }
    QStringList status() { return linhasTexto(*cx, S("SELECT NUMERORPS, STATUS FROM LOTENFSE ORDER BY 1")); }
    QString complemento(const char *coluna)
    {
        return cx->consultar(S("SELECT %1 FROM COMPLNFSE WHERE LOTE = 1").arg(S(coluna)))
            .primeira()
            .texto(QString::fromLatin1(coluna));
    }
    TClassProcessaNFSeBH p{*cx, S("01")};
};

TEST_F(ProcessaNFSeBH, EnvioDoLote)
{
    retorno(raiz("EnviarLoteRpsResposta", S("<Protocolo>0042</Protocolo>")));
    p.PProcessaRetornoEnvioLote(1);
    EXPECT_EQ(complemento("PROTOCOLO"), S("0042"));
    EXPECT_EQ(status(), (QStringList{S("1|2"), S("2|2"), S("3|2")}));

    retorno(raiz("EnviarLoteRpsResposta", S(kErros)));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoEnvioLote(1); }), S("E1 - Primeira\rE2 - Segunda\r"));
    EXPECT_EQ(complemento("LISTAERROS"), S("E1 - Primeira\rE2 - Segunda\r"));
    EXPECT_EQ(status(), (QStringList{S("1|3"), S("2|3"), S("3|3")}));

    // A batch of receivable titles too: errors stored and raised, never a quiet end.
    exec("UPDATE LOTENFSE SET TIPODOCTO = 'DP', CODDOCTO = '00000777', STATUS = '1'");
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoEnvioLote(1); }), S("E1 - Primeira\rE2 - Segunda\r"));
    EXPECT_EQ(status(), (QStringList{S("1|3"), S("2|3"), S("3|3")}));
}

TEST_F(ProcessaNFSeBH, SituacaoDoLote)
{
    retorno(raiz("ConsultarSituacaoLoteRpsResposta", S("<NumeroLote>1</NumeroLote><Situacao>4</Situacao>")));
    p.PProcessaRetornoConsultaSituacao(1);
    EXPECT_EQ(status(), (QStringList{S("1|4"), S("2|4"), S("3|4")}));
    // Errors are stored, not raised.
    exec("UPDATE LOTENFSE SET STATUS = '2'");
    retorno(raiz("ConsultarSituacaoLoteRpsResposta", S(kErros)));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoConsultaSituacao(1); }), QString());
    EXPECT_EQ(complemento("LISTAERROS"), S("E1 - Primeira\rE2 - Segunda\r"));
    EXPECT_EQ(status(), (QStringList{S("1|3"), S("2|3"), S("3|3")}));
}

TEST_F(ProcessaNFSeBH, ConsultaDoLoteGravaAsNFSe)
{
    const QString lista = S("<ListaNfse>") + compNfse("9001", "1") + compNfse("9002", "2") +
                          compNfse("9003", "3") + S("</ListaNfse>");
    retorno(raiz("ConsultarLoteRpsResposta", lista));
    p.PProcessaRetornoConsultaLote(1);
    EXPECT_EQ(status(), (QStringList{S("1|5"), S("2|5"), S("3|5")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERORPS, NUMERONFSE, CODIGOVERIFICACAO, SINCEMISSAO FROM LOTENFSE "
                                 "ORDER BY 1")),
              (QStringList{S("1|9001|cv9001|1"), S("2|9002|cv9002|1"), S("3|9003|cv9003|1")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF, NUMERONFSE FROM NFSAIDC ORDER BY 1")),
              (QStringList{S("00000101|9001"), S("00000102|9002"), S("00000103|9003")}));
    const QString xml = cx->consultar(S("SELECT NFSEGERADA FROM LOTENFSE WHERE NUMERORPS = '2'"))
                            .primeira()
                            .texto(u"NFSEGERADA");
    EXPECT_TRUE(xml.startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse")));
    EXPECT_TRUE(xml.contains(S("<Numero>9002</Numero>")));
    EXPECT_TRUE(complemento("NFSEGERADA").startsWith(S("<ListaNfse")));
    EXPECT_TRUE(complemento("RETORNOXML").isEmpty());
    EXPECT_EQ(despertares.size(), 3);
}

TEST_F(ProcessaNFSeBH, GravacaoQueFalhaDesfazTudo)
{
    // The second NFS-e names an RPS this branch does not have: nothing of the first survives.
    const QString lista =
        S("<ListaNfse>") + compNfse("9001", "1") + compNfse("9009", "99") + S("</ListaNfse>");
    for (const char *tipo : {"ConsultarLoteRpsResposta", "GerarNfseResposta"}) {
        SCOPED_TRACE(tipo);
        const QString texto = raiz(tipo, S("<Protocolo>P7</Protocolo>") + lista);
        retorno(texto);
        const QString e = teste::erroDe([&] {
            if (QString::fromLatin1(tipo).startsWith(u"Gerar"))
                p.PProcessaRetornoGerarNFSe(1);
            else
                p.PProcessaRetornoConsultaLote(1);
        });
        EXPECT_TRUE(e.startsWith(S("Erro ao gravar NFS-e gerada no banco: "))) << e.toStdString();
        EXPECT_EQ(
            linhasTexto(*cx,
                        S("SELECT COUNT(*) FROM LOTENFSE WHERE NUMERONFSE IS NOT NULL OR SINCEMISSAO <> 0")),
            QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
                  QStringList{S("0")});
        EXPECT_EQ(complemento("RETORNOXML"), texto);
        EXPECT_NE(status(), (QStringList{S("1|5"), S("2|5"), S("3|5")}));
    }
}

TEST_F(ProcessaNFSeBH, GeracaoImediata)
{
    retorno(raiz("GerarNfseResposta", S("<Protocolo>P1</Protocolo><ListaNfse>") + compNfse("777", "1") +
                                          compNfse("778", "2") + compNfse("779", "3") + S("</ListaNfse>")));
    p.PProcessaRetornoGerarNFSe(1);
    EXPECT_EQ(complemento("PROTOCOLO"), S("P1"));
    EXPECT_EQ(status(), (QStringList{S("1|5"), S("2|5"), S("3|5")}));

    // Errors of the batch list too are stored and raised.
    exec("UPDATE LOTENFSE SET STATUS = '1', NUMERONFSE = NULL");
    retorno(raiz("GerarNfseResposta", S("<ListaMensagemRetornoLote><MensagemRetorno><Codigo>L1</Codigo>"
                                        "<Mensagem>RPS repetido</Mensagem></MensagemRetorno>"
                                        "</ListaMensagemRetornoLote>")));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoGerarNFSe(1); }), S("L1 - RPS repetido\r"));
    EXPECT_EQ(complemento("LISTAERROS"), S("L1 - RPS repetido\r"));
    EXPECT_EQ(status(), (QStringList{S("1|3"), S("2|3"), S("3|3")}));
}

TEST_F(ProcessaNFSeBH, LoteInexistente)
{
    exec("DELETE FROM COMPLNFSE");
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoEnvioLote(1); }),
              S("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoConsultaSituacao(1); }),
              S("Lote não encontrado ao processar retorno de consulta!"));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoGerarNFSe(1); }),
              S("Lote não encontrado ao processar retorno de consulta!"));
    EXPECT_EQ(teste::erroDe([&] { p.PProcessaRetornoConsultaLote(1); }),
              S("Lote não encontrado ao processar Retorno de Consulta!"));
    EXPECT_EQ(status(), (QStringList{S("1|1"), S("2|1"), S("3|1")}));
}

TEST_F(ProcessaNFSeBH, Cancelamento)
{
    exec("UPDATE LOTENFSE SET STATUS = '5', NUMERONFSE = '9002' WHERE NUMERORPS = '2'");
    const QString arquivo = pasta.filePath(S("temp_resposta_sit_9002.xml"));
    PSalvaArquivo(arquivo, raiz("CancelarNfseResposta", S(kErros)));
    EXPECT_EQ(
        teste::erroDe([&] { p.PProcessaRetornoCancelamento(S("9002"), S("00000102"), arquivo, S("A")); }),
        S("E1 - Primeira\rE2 - Segunda\r"));
    EXPECT_EQ(status(), (QStringList{S("1|1"), S("2|5"), S("3|1")}));

    EXPECT_EQ(
        teste::erroDe([&] { p.PProcessaRetornoCancelamento(S("9002"), S("00000103"), arquivo, S("A")); }),
        S("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));

    PSalvaArquivo(arquivo,
                  raiz("CancelarNfseResposta", S("<RetCancelamento><NfseCancelamento/></RetCancelamento>")));
    p.PProcessaRetornoCancelamento(S("9002"), S("00000102"), arquivo, S("A"));
    EXPECT_EQ(status(), (QStringList{S("1|1"), S("2|6"), S("3|1")}));
    const QString xml = cx->consultar(S("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '2'"))
                            .primeira()
                            .texto(u"CANCELXML");
    EXPECT_TRUE(xml.startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CancelarNfseResposta")));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERORPS, SINCCANCELAMENTO FROM LOTENFSE ORDER BY 1")),
              (QStringList{S("1|0"), S("2|1"), S("3|0")}));
}

} // namespace
