#include "billing/regras/LeiturasEntrada.h"
#include "shell/db/EscopoTransacao.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace faturamento;

// The lots typed for an item: only entries count, less what was taken; both sides at two decimals.
TEST(LeiturasEntrada, LotesDasEntradasEPeriodoDoCaixa)
{
    teste::BancoTeste banco;
    const auto cx = banco.conectar();
    for (const char *s : {
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "QTDEBAIXADA) VALUES ('01', '01', '00000001', 'NF1', '000010', 'L1', 8, 2)",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "QTDEBAIXADA) VALUES ('01', '02', '00000001', 'NF2', '000010', 'L1', 4, 0)",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "QTDEBAIXADA) VALUES ('01', '51', '00000001', 'PED1', '000010', 'L1', 3, 0)",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "QTDEBAIXADA) VALUES ('02', '01', '00000001', 'NF3', '000010', 'L1', 50, 0)",
             "INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')",
         })
        cx->executar(S(s));
    EXPECT_EQ(FSaldoLote(*cx, S("01"), S("000010"), S("L1")), D("10"));
    const std::vector<LoteDigitado> lote{{S("01"), S("000010"), S("L1")}};
    EXPECT_TRUE(FLotesSuficientes(*cx, lote, D("10.004")));
    EXPECT_FALSE(FLotesSuficientes(*cx, lote, D("10.01")));
    EXPECT_TRUE(FLotesSuficientes(*cx, {lote[0], {S("02"), S("000010"), S("L1")}}, D("60")));
    EXPECT_TRUE(FDataNoPeriodoCaixa(*cx, S("01"), QDate(2026, 3, 31)));
    EXPECT_FALSE(FDataNoPeriodoCaixa(*cx, S("01"), QDate(2026, 4, 1)));
    EXPECT_FALSE(FDataNoPeriodoCaixa(*cx, S("02"), QDate(2026, 3, 10)));
}

// What the order already took, by its movement and the product's grades, only when invoices lower
// stock themselves.
TEST(LeiturasEntrada, QuantidadeJaBaixadaPeloPedido)
{
    teste::BancoTeste banco;
    const auto cx = banco.conectar();
    for (const auto &[tipo, grade, qtde] :
         {std::tuple{"51", "0000", "3"}, std::tuple{"06", "0000", "2"}, std::tuple{"51", "0102", "5"}})
        cx->executar(
            S("INSERT INTO MVGERAL (CODEMPRESA, DOCUMENTO, TIPOMOV, CODPROD, CODGRADE, QUANTIDADE, "
              "DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE) VALUES ('01', '00000050', :T, '000010', :G, :Q, "
              "'2026-03-10', 'C', '00000007')"),
            {{S("T"), S(tipo)}, {S("G"), S(grade)}, {S("Q"), D(qtde)}});
    const auto baixado = [&cx](const char *grade, int gradeProduto, bool entrada) {
        return FQtdeEstoqueBaixado(*cx, S("01"), S("00000050"), S("000010"), S(grade), gradeProduto, entrada);
    };
    EXPECT_EQ(baixado("0102", 1, false), D("0"));
    if (cx->executar(S("UPDATE PARATLM SET BAIXAESTOQUENFAUTO = 'S'")) == 0)
        cx->executar(S("INSERT INTO PARATLM (BAIXAESTOQUENFAUTO) VALUES ('S')"));
    EXPECT_EQ(baixado("0102", 1, false), D("5"));
    EXPECT_EQ(baixado("0102", 0, false), D("3"));
    EXPECT_EQ(baixado("0102", 2, false), D("3"));
    EXPECT_EQ(baixado("0000", 0, true), D("2"));
    EXPECT_EQ(baixado("0304", 1, false), D("0"));
}

// Deleting an order brought in from a counter order gives that order its status back: "06" with
// delivery control, none without.
TEST(LeiturasEntrada, StatusDoPedidoImportado)
{
    teste::BancoTeste banco;
    const auto cx = banco.conectar();
    for (const char *p : {"00000123", "00000124"})
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO) VALUES "
              "('01', '55', :P, '00000007', '03')"),
            {{S("P"), S(p)}});
    cx->executar(
        S("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', 1, "
          "'55', '00000123')"));
    cx->iniciarTransacao();
    const db::EscopoTransacao escopo(*cx, S("StatusDoPedidoImportado"));
    PAtualizaStatusImportado(escopo, S("01"), S("55"), S("00000123"));
    PAtualizaStatusImportado(escopo, S("01"), S("55"), S("00000124"));
    PAtualizaStatusImportado(escopo, S("01"), S("51"), S("00000124"));
    cx->confirmarTransacao();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPEDIDO, COALESCE(STATUSPEDIDO, 'nulo') FROM PEDIDOC ORDER BY "
                                  "CODPEDIDO")),
        (QStringList{S("00000123|06"), S("00000124|nulo")}));
}

// Order 00000060 of branch 01: two lines grouped under 000050 that agree, one of another order.
// The rules read tax code and CFOP as the item save stored them.
TEST(LeiturasEntrada, ItensAgrupadosTributacaoETotalDoPedido)
{
    teste::BancoTeste banco;
    const auto cx = banco.conectar();
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000050', 'KIT LIMPEZA', '003')",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "QTAUXRECPORCFOP, PRECOUNIT, DESCONTOVLR, CODPRODAGRUPADO, CODTRIBUT, UNIDADESAIDA, "
             "MENSAGEMTRIB, "
             "CFOP) VALUES ('01', '51', '00000060', '00000007', '000010', '0000', 2, 1, 10, 1, '000050', "
             "'000', "
             "'UN', '001', '5102')",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "PRECOUNIT, CODPRODAGRUPADO, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP) VALUES ('01', '51', "
             "'00000060', '00000007', '000011', '0000', 1, 4, '000050', '000', 'UN', '001', '5102')",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "PRECOUNIT, CODPRODAGRUPADO, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP) VALUES ('01', '51', "
             "'00000061', '00000007', '000012', '0000', 1, 4, '000050', '060', 'CX', '009', '5405')",
         })
        cx->executar(S(s));
    const ChavePedidoEntrada pedido{S("01"), S("51"), S("00000060"), S("00000007")};

    const std::vector<ItemTributacao> itens = FItensTributacao(*cx, pedido);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].cfop, S("5102"));

    const std::vector<ItemTotal> total = FItensTotalPedido(*cx, pedido);
    ASSERT_EQ(total.size(), 2u);
    TotalPorCfop t;
    t.tipoFrete = S("1");
    EXPECT_EQ(FTotalPedidoPorCFOP(total, t), D("31")); // (2 + 1) x (10 - 1) + 1 x 4
}
