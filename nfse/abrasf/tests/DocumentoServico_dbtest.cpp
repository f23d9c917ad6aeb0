// The document road on a database: the order and the invoice of a returned NFS-e, and the
// receivable title moved over to the invoice, all inside the caller's transaction.

#include "nfse/abrasf/DocumentoServico.h"
#include "nfse/abrasf/tests/RespostaTeste.h"

#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

const QDateTime kAgora(QDate(2027, 1, 2), QTime(9, 45, 10));

// A title "DP" 00000777 of client 00000001 with one movement and both complements; the sale it came
// from is integration 3 / VENDA-9.
void prepara(db::Conexao &cx, const char *tipoDocto = "DP")
{
    const QString t = QString::fromLatin1(tipoDocto);
    for (const QString &sql :
         {S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) VALUES ('01', "
            "'00000001', '%1', '00000777', 1000)"),
          S("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
            "VALUES ('01', '00000001', '%1', '00000777', '01', '000000000001', 1000)"),
          S("INSERT INTO DOCURECPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOINTEGRACAO, "
            "CODINTEGRACAO) VALUES ('00', '00000001', '%1', '00000777', '3', 'VENDA-9')"),
          S("INSERT INTO DOCUPAGPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('00', '00000001', "
            "'%1', '00000777')")})
        cx.executar(sql.arg(t));
}

RpsDocumento rps(const char *tipoDocto = "DP")
{
    RpsDocumento r;
    r.codEmpresa = S("01");
    r.codCliente = S("00000001");
    r.tipoDocto = S(tipoDocto);
    r.codDocto = S("00000777");
    r.codOper = S("005");
    r.nop = S("5933A");
    return r;
}

ValoresNFServico valores()
{
    auto resposta = LoadGerarNfseResposta(teste::respostaComValores(teste::kValoresRetidos));
    return FValoresNFServico(resposta->ListaNfse()->Items(0));
}

TEST(DocumentoServicoBanco, PedidoENotaDaNfseComOTitulo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    RpsDocumento r = rps();
    const ValoresNFServico v = valores();
    shell::PExecutaUnidade(*cx, [&] {
        const IntegracaoDocumento integracao = PBuscaIntegracaoDocumento(*cx, r);
        EXPECT_EQ(integracao.tipo, S("3"));
        EXPECT_EQ(integracao.codigo, S("VENDA-9"));
        PGravaPedidoServico(*cx, teste::sessaoFatura(), r, v, integracao, kAgora);
        PGravaNFServico(*cx, teste::sessaoFatura(), r, v, S("000042"), S("1"), D("1.5"), kAgora);
    });
    ASSERT_EQ(r.codPedido.size(), 8);

    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TIPOPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO, CODOPER, DATAFATURA, "
                           "HORAENTREGA, TIPOFRETE, TOTALPEDIDO, USUARIO, HORA, TIPOINTEGRACAOVDA, "
                           "CODINTEGRACAOVDA FROM PEDIDOC")),
        QStringList{S("51|00000001|01/01/2027|S|005|10/03/2026|09:45|1|1000.0000|JOSE|09:45:10|3|VENDA-9")});
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODPROD, CODGRADE, ALIQISS, QUANTIDADE, PRECOUNIT, CFOP, TOTALITEM FROM "
                           "PEDIDOI")),
        QStringList{S("S00001|0000|5.0000|1.0000|1000.0000|5933|1000.0000")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LINHA1, DESCLIVRE FROM PRDNCAD")),
              QStringList{S("Serviço|Serviço")});

    // The invoice: the city's base, ISS and net value.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT NUMNF, SERIE, TIPOPEDIDO, DT_EMISSAO, BASEISS, TOTALISS, ALIQUOTASISS, "
                           "VALORISSRETIDO, TOTALNF, VLRRETPISCOFINS, IRRF, ALIQIRRF, GERALIVRO, CANCELADO, "
                           "NOP FROM NFSAIDC")),
        QStringList{S("000042|1|51|02/01/"
                      "2027|1000.0000|50.0000|5.0000|50.0000|985.0000|15.0000|0.0000|0.0000|2|N|5933A")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT OBSERVACAO, DADOSADIC FROM NFSAIDC")),
              QStringList{S("Valor do PIS: R$15,00\r|Obs da prefeitura")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT, ALIQISS, CFOP FROM NFSAIDI")),
              QStringList{S("S00001|1.0000|1000.0000|5.0000|5933")});

    // The title is the invoice's now.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, VALORDOCTO, VALORVENDA FROM "
                           "DOCUREC")),
        QStringList{S("NF|000042|51%1|02/01/2027|985.0000|985.0000").arg(r.codPedido)});
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO, DT_MOVIMENTO, DATAHORA, VALORMOV FROM MOVIREC")),
        QStringList{S("NF|000042|10/03/2026|020127094510|985.0000")});
    for (const char *t : {"DOCURECPLU", "DOCUPAGPLU"})
        EXPECT_EQ(linhasTexto(*cx, S("SELECT CODEMPRESA, TIPODOCTO, CODDOCTO FROM %1").arg(QLatin1String(t))),
                  QStringList{S("00|NF|000042")})
            << t;
}

TEST(DocumentoServicoBanco, TituloQueNaoEhDuplicataFicaComoEsta)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "CH");
    RpsDocumento r = rps("CH");
    const ValoresNFServico v = valores();
    shell::PExecutaUnidade(*cx, [&] {
        PGravaPedidoServico(*cx, teste::sessaoFatura(), r, v, PBuscaIntegracaoDocumento(*cx, r), kAgora);
        PGravaNFServico(*cx, teste::sessaoFatura(), r, v, S("000043"), S("1"), D("1.5"), kAgora);
    });
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("1")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO, VALORDOCTO FROM DOCUREC")),
              QStringList{S("CH|00000777|1000.0000")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO FROM MOVIREC")), QStringList{S("CH|00000777")});
}

TEST(DocumentoServicoBanco, FalhaDesfazTudoDoChamador)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    RpsDocumento r = rps();
    const ValoresNFServico v = valores();
    // The same invoice number twice: the second write fails and the unit takes the first back too.
    EXPECT_ANY_THROW(shell::PExecutaUnidade(*cx, [&] {
        PGravaPedidoServico(*cx, teste::sessaoFatura(), r, v, {}, kAgora);
        PGravaNFServico(*cx, teste::sessaoFatura(), r, v, S("000044"), S("1"), D("1.5"), kAgora);
        PGravaNFServico(*cx, teste::sessaoFatura(), r, v, S("000044"), S("1"), D("1.5"), kAgora);
    }));
    for (const char *t : {"PEDIDOC", "PEDIDOI", "PRDNCAD", "NFSAIDC", "NFSAIDI"})
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringList{S("0")})
            << t;
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO FROM DOCUREC")), QStringList{S("DP|00000777")});
}

} // namespace
