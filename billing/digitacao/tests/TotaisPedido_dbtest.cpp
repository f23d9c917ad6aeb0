#include "billing/digitacao/SqlPedido.h"
#include "billing/digitacao/tests/support/PedidoNF.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class TotaisPedido : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    teste::ChavePedidoNF k;

    db::Linha cabecalho(const teste::ChavePedidoNF &chave)
    {
        const db::Resultado r =
            FMontaSqlPedidoC(chave.codEmpresa, chave.tipoPedido, chave.codPedido).roda(*c);
        EXPECT_EQ(r.quantidade(), 1);
        return r.primeira();
    }
    Decimal totalPedido() { return cabecalho(k).decimal(u"TOTALPEDIDO"); }
    db::Linha item(const QString &codProd)
    {
        const db::Resultado r =
            FMontaSqlPedidoI(k.codEmpresa, k.tipoPedido, k.codPedido, k.codCliente, codProd).roda(*c);
        EXPECT_EQ(r.quantidade(), 1);
        return r.primeira();
    }
    void sql(const char *texto) { c->executar(S(texto)); }
};

} // namespace

// Items of 19.00 (2 × (10 − 0.50)) and 4.00, 10 % and 1.00 off: 23.00 × 0.9 − 1 = 19.70, each item's
// share in proportion to its total.
TEST_F(TotaisPedido, ItensComDescontosDoCabecalho)
{
    teste::inserePedidoNF(*c, k, D("10"), D("1"), D("0"));
    teste::insereItemNF(*c, k, S("000010"), D("2"), D("10"), D("0.5"));
    teste::insereItemNF(*c, k, S("000011"), D("1"), D("4"), D("0"));
    EXPECT_EQ(totalPedido(), D("19.70"));
    EXPECT_EQ(item(S("000010")).decimal(u"TOTALITEM"), D("19"));
    EXPECT_EQ(item(S("000011")).decimal(u"TOTALITEM"), D("4"));
    EXPECT_EQ(item(S("000010")).decimal(u"TOTALRATEADO"), D("16.2739")); // 19 × 19.70 / 23
    EXPECT_EQ(item(S("000011")).decimal(u"TOTALRATEADO"), D("3.4261"));  // 4 × 19.70 / 23
    EXPECT_EQ(cabecalho(k).texto(u"FLAGINTEGRACAO"), S(" "));
    EXPECT_EQ(item(S("000010")).texto(u"FLAGINTEGRACAO"), S(" "));
}

// What the totals follow, and what they do not: a row's quantity, price or discount per unit, the
// header's discounts and surcharge, a deleted item; not its taxes, CFOP or free description.
TEST_F(TotaisPedido, RecalculaSoPeloQueMudaOValor)
{
    teste::inserePedidoNF(*c, k, D("10"), D("1"), D("0"));
    teste::insereItemNF(*c, k, S("000010"), D("2"), D("10"), D("0.5"));
    teste::insereItemNF(*c, k, S("000011"), D("1"), D("4"), D("0"));
    // A total no recomputation would leave: the statements below must not touch it.
    sql("UPDATE PEDIDOC SET TOTALPEDIDO = 999 WHERE CODPEDIDO = '00000001'");
    ASSERT_EQ(totalPedido(), D("999"));
    sql("UPDATE PEDIDOI SET ALIQICM = 18, CFOP = '5102', CODTRIBUT = '000' WHERE CODPROD = '000010'");
    sql("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES ('01', '51', "
        "'00000001', '000010', 'PARAFUSO SEXTAVADO')");
    sql("UPDATE PEDIDOC SET OBSERVACAO1 = 'ENTREGAR DE MANHA' WHERE CODPEDIDO = '00000001'");
    EXPECT_EQ(totalPedido(), D("999"));

    struct Caso
    {
        const char *comando;
        const char *total;
    };
    const Caso casos[] = {
        {"UPDATE PEDIDOI SET QUANTIDADE = 3 WHERE CODPROD = '000010'", "28.25"},        // 32.50 × 0.9 − 1
        {"UPDATE PEDIDOI SET PRECOUNIT = 6 WHERE CODPROD = '000011'", "30.05"},         // 34.50 × 0.9 − 1
        {"UPDATE PEDIDOI SET DESCONTOVLR = 0 WHERE CODPROD = '000010'", "31.40"},       // 36 × 0.9 − 1
        {"UPDATE PEDIDOC SET DESCONTOPERC = 0 WHERE CODPEDIDO = '00000001'", "35.00"},  // 36 − 1
        {"UPDATE PEDIDOC SET DESCONTOVLR = 2.5 WHERE CODPEDIDO = '00000001'", "33.50"}, // 36 − 2.5
        {"UPDATE PEDIDOC SET VLRACRESCIMO = 1.25 WHERE CODPEDIDO = '00000001'", "34.75"},
        {"DELETE FROM PEDIDOI WHERE CODPROD = '000011'", "28.75"}, // 30 − 2.5 + 1.25
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.comando);
        sql(caso.comando);
        EXPECT_EQ(totalPedido(), D(caso.total));
    }
    EXPECT_EQ(item(S("000010")).decimal(u"TOTALRATEADO"), D("28.75"));
}

// No items: the order is worth its surcharge less its value discount, and another order's items stay
// as they are. Null discounts, surcharge and item discount count as 0.
TEST_F(TotaisPedido, SemItensENulos)
{
    teste::ChavePedidoNF outro = k;
    outro.codPedido = S("00000002");
    teste::inserePedidoNF(*c, outro, D("0"), D("0"), D("0"));
    teste::insereItemNF(*c, outro, S("000010"), D("1"), D("7"));
    sql("UPDATE PEDIDOI SET TOTALITEM = 123 WHERE CODPEDIDO = '00000002'");

    teste::inserePedidoNF(*c, k);
    sql("UPDATE PEDIDOC SET DESCONTOVLR = 1, VLRACRESCIMO = 2.5 WHERE CODPEDIDO = '00000001'");
    EXPECT_EQ(totalPedido(), D("1.5"));
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT CAST(TOTALITEM AS INTEGER) FROM PEDIDOI")),
              QStringList{S("123")});

    teste::ChavePedidoNF nulos = k;
    nulos.codPedido = S("00000003");
    teste::inserePedidoNF(*c, nulos);
    teste::insereItemNF(*c, nulos, S("000010"), D("2"), D("5"));
    EXPECT_EQ(cabecalho(nulos).decimal(u"TOTALPEDIDO"), D("10"));
    const db::Resultado i = FMontaSqlPedidoI(nulos.codEmpresa, nulos.tipoPedido, nulos.codPedido).roda(*c);
    ASSERT_EQ(i.quantidade(), 1);
    EXPECT_EQ(i.primeira().decimal(u"TOTALITEM"), D("10"));
    EXPECT_EQ(i.primeira().decimal(u"TOTALRATEADO"), D("10"));
}

// Items that add up to nothing: each keeps its own total as its share, nothing is divided by zero.
TEST_F(TotaisPedido, ItensQueSeAnulam)
{
    teste::inserePedidoNF(*c, k, D("0"), D("2"), D("0"));
    teste::insereItemNF(*c, k, S("000010"), D("1"), D("5"));
    teste::insereItemNF(*c, k, S("000011"), D("-1"), D("5"));
    EXPECT_EQ(totalPedido(), D("-2"));
    EXPECT_EQ(item(S("000010")).decimal(u"TOTALRATEADO"), D("5"));
    EXPECT_EQ(item(S("000011")).decimal(u"TOTALRATEADO"), D("-5"));
}

// The client is in the order's key, and the number alone stays unique in a branch and type.
TEST_F(TotaisPedido, ChaveComClienteNumeroUnico)
{
    teste::inserePedidoNF(*c, k);
    teste::ChavePedidoNF outroCliente = k;
    outroCliente.codCliente = S("00000008");
    EXPECT_THROW(teste::inserePedidoNF(*c, outroCliente), db::ErroChaveDuplicada);
    teste::ChavePedidoNF outroTipo = k;
    outroTipo.tipoPedido = S("55");
    EXPECT_NO_THROW(teste::inserePedidoNF(*c, outroTipo));
    EXPECT_EQ(teste::linhasTexto(
                  *c, S("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S JOIN RDB$RELATION_CONSTRAINTS "
                        "R ON R.RDB$INDEX_NAME = S.RDB$INDEX_NAME WHERE R.RDB$CONSTRAINT_NAME = "
                        "'PK_PEDIDOC' ORDER BY S.RDB$FIELD_POSITION"))
                  .join(u',')
                  .remove(u' '),
              S("CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE"));
}

// An order's invoice is the one not cancelled; the builders bind every value they are given.
TEST_F(TotaisPedido, NotaDoPedidoIgnoraCancelada)
{
    teste::inserePedidoNF(*c, k);
    EXPECT_FALSE(FNotaDoPedido(*c, S("1"), S("51"), S("1")));
    sql("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) VALUES ('01', "
        "'00000010', 'U', '51', '00000001', 'S')");
    EXPECT_FALSE(FNotaDoPedido(*c, S("1"), S("51"), S("1")));
    sql("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000011', "
        "'U', "
        "'51', '00000001')");
    const auto nota = FNotaDoPedido(*c, S("1"), S("51"), S("1"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->numNf, S("00000011"));
    EXPECT_EQ(nota->serie, S("U"));
    EXPECT_EQ(FMontaSqlNfSaidC(S("01"), S("00000011"), S("U")).roda(*c).quantidade(), 1);
    EXPECT_TRUE(FMontaSqlNfSaidC(S("ZZ"), {}, {}).roda(*c).vazio());
    EXPECT_TRUE(FMontaSqlNfSaidI(S("01"), S("00000011"), S("U")).roda(*c).vazio());
}
