// The document road inside the return processing: RPS that went to the city for receivable titles get
// their order and service invoice from the NFS-e the city returned, the duplicata moves to the invoice,
// and an answer with errors or processed twice never records more than it should.
#include "nfse/FuncoesNFSe.h"
#include "nfse/abrasf/ProcessaNFSeBH.h"
#include "nfse/abrasf/tests/RespostaTeste.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

// One NFS-e of the answer for RPS Rps of series "A", type 1.
QString compNfse(const char *numero, const char *rps)
{
    return S("<CompNfse><Nfse versao=\"1.00\"><InfNfse><Numero>%1</Numero><CodigoVerificacao>cv%1"
             "</CodigoVerificacao><DataEmissao>2027-01-02T09:30:00</DataEmissao><IdentificacaoRps><Numero>%2"
             "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissaoRps>2027-01-01"
             "</DataEmissaoRps><OutrasInformacoes>Obs</OutrasInformacoes><Servico><Valores>%3</Valores>"
             "<Discriminacao>Lavagem</Discriminacao></Servico></InfNfse></Nfse></CompNfse>")
        .arg(S(numero), S(rps), teste::kValoresRetidos);
}

QString resposta(const QString &conteudo)
{
    return S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><GerarNfseResposta "
             "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%1</GerarNfseResposta>")
        .arg(conteudo);
}

class EstradaDocumento : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    TClassProcessaNFSeBH p{*cx, S("01"), teste::sessaoFatura()};

    void SetUp() override
    {
        instalaDespertaPublicacaoNFSe([](db::Conexao &, const QString &) {});
        for (
            const char *sql : {
                "DELETE FROM FILIAIS",
                "INSERT INTO FILIAIS (CODEMPRESA, ESTADO, SERIEFILIAISSERVICO) VALUES ('01', 'MG', 'S')",
                "DELETE FROM PARATLM",
                "INSERT INTO PARATLM (CODOPERNFSERVDENTROEST, CODOPERNFSERVFORAEST, ALIQIRRF) VALUES ('005', "
                "'006', 1.5)",
                "INSERT INTO CDOPERC (CODOPER, NOP) VALUES ('005', '5933A')",
                "INSERT INTO CDOPERC (CODOPER, NOP) VALUES ('006', '6933B')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000001', 'JOAO', 'MG')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000002', 'MARIA', 'SP')",
                // Client 1's duplicata, client 2's cheque.
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) VALUES ('01', "
                "'00000001', 'DP', '00000777', 1000)",
                "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                "VALORMOV) "
                "VALUES ('01', '00000001', 'DP', '00000777', '01', '000000000001', 1000)",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) VALUES ('01', "
                "'00000002', 'CH', '00000888', 1000)",
                "INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 1)",
                "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
                "TIPODOCTO, CODDOCTO) VALUES ('01', 1, '1', 'A', '1', '1', '00000001', 'DP', '00000777')",
                "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
                "TIPODOCTO, CODDOCTO) VALUES ('01', 1, '2', 'A', '1', '1', '00000002', 'CH', '00000888')",
            })
            cx->executar(S(sql));
    }
    void TearDown() override { instalaDespertaPublicacaoNFSe({}); }
    void retorno(const QString &xml)
    {
        cx->executar(S("UPDATE COMPLNFSE SET RETORNOXML = :R"), {{S("R"), xml}});
    }
    QStringList lote()
    {
        return linhasTexto(*cx,
                           S("SELECT NUMERORPS, STATUS, TIPODOCTO, CODDOCTO, NUMNF, SERIENF, TIPOPEDIDO, "
                             "NUMERONFSE FROM LOTENFSE ORDER BY 1"));
    }
};

} // namespace

TEST_F(EstradaDocumento, PedidoENotaDeCadaNfseEOTituloNaNota)
{
    retorno(resposta(S("<Protocolo>P1</Protocolo><ListaNfse>") + compNfse("9001", "1") +
                     compNfse("9002", "2") + S("</ListaNfse>")));
    p.PProcessaRetornoGerarNFSe(1);

    EXPECT_EQ(lote(), (QStringList{S("1|5|NF|00000001|00000001|S|51|9001"),
                                   S("2|5|NF|00000002|00000002|S|51|9002")}));
    // The operation by the client's state; the items' CFOP from its nature.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT C.CODCLIENTE, C.CODOPER, I.CFOP, C.USUARIO FROM PEDIDOC C JOIN PEDIDOI I "
                           "ON I.CODPEDIDO = C.CODPEDIDO ORDER BY 1")),
        (QStringList{S("00000001|005|5933|JOSE"), S("00000002|006|6933|JOSE")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LOTENFSE L JOIN NFSAIDC N ON N.NUMNF = L.NUMNF AND "
                                 "N.SERIE = L.SERIENF AND N.CODPEDIDO = L.CODPEDIDO")),
              QStringList{S("2")});
    // The city's figures: its ISS, not a fixed rate; the IRRF rate only with an IRRF.
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF, CODOPER, NOP, BASEISS, TOTALISS, TOTALNF, VLRRETPISCOFINS, "
                                 "ALIQIRRF, NUMERONFSE FROM NFSAIDC ORDER BY 1")),
              (QStringList{S("00000001|005|5933A|1000.0000|50.0000|985.0000|15.0000|0.0000|9001"),
                           S("00000002|006|6933B|1000.0000|50.0000|985.0000|15.0000|0.0000|9002")}));
    // The duplicata is the invoice's title now; the cheque stays as it was.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO FROM DOCUREC ORDER BY 1")),
        (QStringList{S("00000001|NF|00000001|985.0000"), S("00000002|CH|00000888|1000.0000")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO FROM MOVIREC")), QStringList{S("NF|00000001")});

    // The same answer processed again makes no second order or invoice.
    retorno(resposta(S("<Protocolo>P1</Protocolo><ListaNfse>") + compNfse("9001", "1") +
                     compNfse("9002", "2") + S("</ListaNfse>")));
    p.PProcessaRetornoGerarNFSe(1);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("2")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("2")});
}

TEST_F(EstradaDocumento, ErrosDaPrefeituraParamNoStatus3ComOErro)
{
    const QString erros = S("<ListaMensagemRetorno><MensagemRetorno><Codigo>E160</Codigo><Mensagem>Tomador "
                            "invalido</Mensagem></MensagemRetorno></ListaMensagemRetorno>");
    struct Caso
    {
        const char *nome;
        QString texto;
        std::function<void()> processa;
    };
    const Caso casos[] = {
        {"geracao", resposta(erros), [&] { p.PProcessaRetornoGerarNFSe(1); }},
        {"envio",
         S("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%1</EnviarLoteRpsResposta>")
             .arg(erros),
         [&] { p.PProcessaRetornoEnvioLote(1); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(S("UPDATE LOTENFSE SET STATUS = '1'"));
        retorno(c.texto);
        EXPECT_EQ(teste::erroDe(c.processa), S("E160 - Tomador invalido\r"));
        EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS FROM LOTENFSE")), QStringList{S("3")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("0")});
    }
}

TEST_F(EstradaDocumento, FalhaDeUmaNotaDesfazTodas)
{
    // The second NFS-e carries an IRRF and the setting has no rate: nothing of the first survives.
    cx->executar(S("UPDATE PARATLM SET ALIQIRRF = NULL"));
    QString segunda = compNfse("9002", "2");
    segunda.replace(S("<ValorPis>"), S("<ValorIr>10.00</ValorIr><ValorPis>"));
    retorno(resposta(S("<ListaNfse>") + compNfse("9001", "1") + segunda + S("</ListaNfse>")));
    EXPECT_TRUE(teste::erroDe([&] {
                    p.PProcessaRetornoGerarNFSe(1);
                }).startsWith(S("Erro ao gravar NFS-e gerada no banco: ")));
    for (const char *t : {"PEDIDOC", "PEDIDOI", "NFSAIDC", "NFSAIDI"})
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringList{S("0")})
            << t;
    EXPECT_EQ(lote(), (QStringList{S("1|2|DP|00000777||||"), S("2|2|CH|00000888||||")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO FROM DOCUREC ORDER BY 1")),
              (QStringList{S("CH"), S("DP")}));
}
