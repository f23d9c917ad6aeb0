#include "pdv/ComplementoPedido.h"
#include "pdv/GravaPedido.h"

#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Product 000010 with its four regional tax sets and the "Diversos" set, product 000011 with none;
// operation 001 (type 2) and 003 (type 1); client 00000007 of SP, a company; SP in region 01; ICMS by
// region.
class ColunasPedidoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            cadastroProduto(p);
        exec(
            "UPDATE PRODUTO SET ALIQIPI = 5, ALIQICMSREG00 = 18, BASEICMSREG00 = 100, CODTRIBUT00 = '000', "
            "ALIQICMSREG01 = 12, BASEICMSREG01 = 80, CODTRIBUT01 = '020', ALIQICMSREG02 = 7, BASEICMSREG02 = "
            "100, CODTRIBUT02 = '000', ALIQICMSREG03 = 4, BASEICMSREG03 = 100, CODTRIBUT03 = '040', "
            "ALIQICMSDIVERSOS = 3, BASEICMSDIVERSOS = 50, CODTRIBUTDIVERSOS = '051', TIPODIVERSOS = '9' "
            "WHERE CODPROD = '000010'");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'N')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('003', 'OUTRA', "
             "'1', 'S', 'N')");
        exec("UPDATE CLIENTE SET ESTADO = 'SP', PESSOA_FJ = 'J' WHERE CODCLIENTE = '00000007'");
        parametro("PARAFAT", "REGIAO00", "RJ");
        parametro("PARAFAT", "REGIAO01", "SP MG");
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S");
        parametro("PARACAD", "ICMSPORREGIAO", "S");
    }

    static PedidoBalcao novo(const char *numero = "500", const char *oper = "001")
    {
        return GravacaoPedidosPdv::novo(numero, "00000007", oper);
    }
};

// The taxes CarregaImpostos gives each item reach its row; the CSOSN only for a branch of the simple
// tax regime, and only from a product that has one.
TEST_F(ColunasPedidoTest, ImpostosDoItemECsosnGravados)
{
    struct Caso
    {
        const char *oper, *regime, *numero;
        QStringList esperado;
    };
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000010', '102')");
    const Caso casos[] = {
        // Operation of type 2: the client's region (SP in region 01).
        {"001",
         "3",
         "500",
         {S("000010|5.0000|12.0000|80.0000|0.0000|020|"), S("000011|0.0000|0.0000|0.0000|0.0000||")}},
        // Type 1 always takes set 00; the simple regime writes the CSOSN the product has.
        {"003",
         "1",
         "501",
         {S("000010|5.0000|18.0000|100.0000|0.0000|000|102"), S("000011|0.0000|0.0000|0.0000|0.0000||")}},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM PARANFE");
        exec(S("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', :R)"),
             {{S("R"), QString::fromLatin1(c.regime)}});
        PedidoBalcao p = novo(c.numero, c.oper);
        p.itens = {itemPedido("000010", "1", "10"), itemPedido("000011", "1", "10")};
        const QString numero = grava(p);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, ALIQIPI, ALIQICM, BASEICM, ALIQISS, CODTRIBUT, "
                                            "CODCSOSN FROM PEDIDOI WHERE CODPEDIDO = '%1' ORDER BY CODPROD")
                                              .arg(numero)),
                  c.esperado)
            << c.oper;
    }
    // A natural person outside "PR" takes set 03, whatever its region.
    exec("UPDATE CLIENTE SET PESSOA_FJ = 'F', INSCEST = 'ISENTO' WHERE CODCLIENTE = '00000007'");
    PedidoBalcao p = novo("502");
    p.itens = {itemPedido("000010", "1", "10")};
    grava(p);
    EXPECT_EQ(linhas("SELECT ALIQICM, BASEICM, CODTRIBUT FROM PEDIDOI WHERE CODPEDIDO = '00000502'"),
              QStringList({S("4.0000|100.0000|040")}));
}

// The order's totals come from its items once they are written: each item's quantity times its
// price in cents (3 × 3.333 is 10.00), the order's sum less its discount percentage and value,
// freight apart.
TEST_F(ColunasPedidoTest, TotaisDoPedidoPelosItens)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2", "10.50"), itemPedido("000011", "3", "3.333"),
               itemPedido("000010", "1", "10.50")};
    p.percDescontoVenda = D("10");
    p.vlrDescontoVenda = D("1");
    p.freteVenda = D("7");
    grava(p);
    EXPECT_EQ(linhas("SELECT CODPROD, TOTALITEM FROM PEDIDOI ORDER BY CODPROD"),
              QStringList({S("000010|31.5000"), S("000011|10.0000")}));
    // 41.50 - round(4.15 + 1, 2) = 41.50 - 5.15
    EXPECT_EQ(linhas("SELECT TOTALPEDIDO, FRETE FROM PEDIDOC"), QStringList({S("36.3500|7.0000")}));

    // Altered with one item less: the totals follow.
    PedidoBalcao a = p;
    a.cabecalho.codPedido = S("00000500");
    a.itens = {itemPedido("000011", "3", "3.333")};
    GravacaoPedido g;
    g.opcao = S("A");
    grava(a, g);
    EXPECT_EQ(linhas("SELECT TOTALPEDIDO FROM PEDIDOC"), QStringList({S("8.0000")})); // 10.00 - 2.00
}

// The items go in with the totals the procedure would give them: a sale without a discount on the
// order writes no item again, one with a discount rewrites each item's share once; the rows end the
// same either way.
TEST_F(ColunasPedidoTest, ItensGravadosUmaVezComSeusTotais)
{
    exec("CREATE TRIGGER TESTE_CONTA_ITENS FOR PEDIDOI AFTER UPDATE AS DECLARE X INTEGER; BEGIN X = "
         "RDB$SET_CONTEXT('USER_SESSION', 'ITENS', COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'ITENS') AS "
         "INTEGER), 0) + 1); END");
    struct Caso
    {
        const char *numero, *desconto;
        int reescritas;
        QStringList itens;
    };
    const Caso casos[] = {
        {"500", "0", 0, {S("000010|21.0000|21.0000| "), S("000011|10.0000|10.0000| ")}},
        {"501", "10", 2, {S("000010|21.0000|18.9000| "), S("000011|10.0000|9.0000| ")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        exec("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ITENS', NULL) FROM RDB$DATABASE");
        PedidoBalcao p = novo(c.numero);
        p.itens = {itemPedido("000010", "2", "10.50"), itemPedido("000011", "3", "3.333")};
        p.percDescontoVenda = D(c.desconto);
        const QString numero = grava(p);
        EXPECT_EQ(
            cx->consultar(S("SELECT COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'ITENS') AS INTEGER), "
                            "0) AS N FROM RDB$DATABASE"))
                .primeira()
                .inteiro(u"N"),
            c.reescritas);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, TOTALITEM, TOTALRATEADO, FLAGINTEGRACAO FROM "
                                            "PEDIDOI WHERE CODPEDIDO = '%1' ORDER BY CODPROD")
                                              .arg(numero)),
                  c.itens);
    }
}

// The totals' procedure failing undoes the whole save, header and items included.
TEST_F(ColunasPedidoTest, FalhaDosTotaisNaoDeixaNada)
{
    exec("CREATE EXCEPTION E_TESTE 'totais recusados pelo teste'");
    exec("CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (PCODEMPRESA VARCHAR(2), PTIPOPEDIDO VARCHAR(2), "
         "PCODPEDIDO VARCHAR(8), PCODCLIENTE VARCHAR(8)) AS BEGIN EXCEPTION E_TESTE; END");
    parametro("PARACAD", "USARLOG", "S");
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2", "10")};
    try {
        grava(p);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Não conformidade durante a inclusão do pedido:\r")));
        EXPECT_TRUE(e.texto().contains(S("totais recusados pelo teste"))) << e.texto().toStdString();
    }
    EXPECT_FALSE(cx->emTransacao());
    for (const char *t : {"PEDIDOC", "PEDIDOI", "MOVLOG", "NPDV", "COMPPEDIDOC"})
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM %1").arg(QString::fromLatin1(t)))
                      .primeira()
                      .inteiro(u"N"),
                  0)
            << t;
}

// The complement row: inserted on the first save and updated on the next under the same stored key,
// whatever the number field held. It used to be updated by the field's text from its third
// character, which missed the row unless the field showed ten digits.
TEST_F(ColunasPedidoTest, ComplementoGravadoEAtualizadoPelaMesmaChave)
{
    exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO, COMISSAO) VALUES ('00012', 'DRA', 'S', 2.5)");
    exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO, COMISSAO) VALUES ('00013', 'DR', 'S', 4)");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, PONTOBONUS) VALUES ('000010', 3)");
    PedidoBalcao p = novo();
    p.cabecalho.codProfissional = S("12");
    p.itens = {itemPedido("000010", "2.9", "10"), itemPedido("000011", "4", "1")};
    GravacaoPedido g;
    g.gravaComplemento = true;
    grava(p, g);
    EXPECT_EQ(
        linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROF, COMISSAOPROF, PONTOBONUS "
               "FROM COMPPEDIDOC"),
        QStringList({S("01|55|00000500|00000007|00012|2.5000|6.0000")}));

    // The order altered with the number as typed, another professional and more units.
    p.cabecalho.codPedido = S("500");
    p.cabecalho.codProfissional = S("13");
    p.itens = {itemPedido("000010", "4", "10")};
    g.opcao = S("A");
    grava(p, g);
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CODPROF, COMISSAOPROF, PONTOBONUS FROM COMPPEDIDOC"),
              QStringList({S("00000500|00013|4.0000|12.0000")}));

    // Without the professional field the save leaves the row alone.
    p.cabecalho.codProfissional.clear();
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(linhas("SELECT CODPROF FROM COMPPEDIDOC"), QStringList({S("00013")}));
}

// The items' prescription record numbers are written with them, and follow the items on alteration.
TEST_F(ColunasPedidoTest, ReceituariosDosItens)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "1", "10"), itemPedido("000011", "2", "5")};
    p.receituarios = {{S("000010"), S("0000"), S("REC1")}, {S("000099"), S("0000"), S("REC9")}};
    grava(p);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMRECEITUARIO FROM "
                     "PEDIDOIRECEITUARIO"),
              QStringList({S("01|55|00000500|000010|0000|REC1")}));

    p.cabecalho.codPedido = S("00000500");
    p.itens = {itemPedido("000011", "2", "5")};
    p.receituarios = {{S("000010"), S("0000"), S("REC1")}, {S("000011"), S("0000"), S("REC2")}};
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(linhas("SELECT CODPROD, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO"),
              QStringList({S("000011|REC2")}));
}

// Two grades of one product under record control each get a row with the product's number; a product
// whose number is blank gets none.
TEST_F(ColunasPedidoTest, ReceituarioDeCadaGradeDoProduto)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "1", "10"), itemPedido("000010", "1", "10"),
               itemPedido("000011", "1", "5")};
    p.itens[0].codGrade = S("0001");
    p.itens[1].codGrade = S("0002");
    p.receituarios = {{S("000010"), S("0001"), S("REC1")}, {S("000011"), S("0000"), S(" ")}};
    grava(p);
    EXPECT_EQ(linhas("SELECT CODPROD, CODGRADE, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO ORDER BY CODGRADE"),
              QStringList({S("000010|0001|REC1"), S("000010|0002|REC1")}));
}

// A product that asks for a prescription record needs one for its product.
TEST_F(ColunasPedidoTest, ValidaReceituario)
{
    cadastroProduto("000012");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000012', 'N')");
    struct Caso
    {
        const char *nome;
        bool controle;
        const char *codProd, *grade;
        std::vector<ReceituarioItem> receituarios;
        bool aceito;
    };
    const Caso casos[] = {
        {"controle desligado", false, "000010", "0000", {}, true},
        {"produto sem detalhe", true, "000011", "0000", {}, true},
        {"produto que não exige", true, "000012", "0000", {}, true},
        {"exige e tem", true, "000010", "0000", {{S("000010"), S("0000"), S("REC1")}}, true},
        {"grade em branco é a padrão", true, "000010", "", {{S("000010"), S("0000"), S("REC1")}}, true},
        {"exige e não tem", true, "000010", "0000", {}, false},
        {"número em branco", true, "000010", "0000", {{S("000010"), S("0000"), S("  ")}}, false},
        // The record number is the product's, whatever grade it was listed under.
        {"de outra grade", true, "000010", "0002", {{S("000010"), S("0001"), S("REC1")}}, true},
        {"de outro produto", true, "000010", "0000", {{S("000011"), S("0000"), S("REC1")}}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000011", "1"), itemPedido(c.codProd, "1")};
        p.itens.back().codGrade = QString::fromLatin1(c.grade);
        p.receituarios = c.receituarios;
        EXPECT_EQ(FValidaReceituario(*cx, c.controle, p), c.aceito);
    }
}

} // namespace
