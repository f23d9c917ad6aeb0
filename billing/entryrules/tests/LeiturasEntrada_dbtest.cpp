#include "billing/entryrules/LeiturasEntrada.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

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
