// The cash flows' schema: the cash balances carry their caption for the tools that list the tables.
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

TEST(FluxoCaixa, SaldosDoCaixaTemSuaLegenda)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT CAST(RDB$DESCRIPTION AS VARCHAR(100)) LEGENDA FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
        "'SALDOST'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r[0].texto(u"LEGENDA"), QString::fromUtf8("Saldos do Caixa, por Dia"));
}
