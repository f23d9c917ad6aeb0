#include "purchases/entrada/StForaNota.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::ValoresSTForaNF;

TEST(StForaNota, GravaRegravaLeEExclui)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const ValoresSTForaNF a{D("40"), D("100"), D("18"), D("7.20")};
    const ValoresSTForaNF b{D("35"), D("90"), D("17"), D("5.10")};
    cx->iniciarTransacao();
    compras::PGravaNFEntriIcmsSt(*cx, S("1"), S("123456789"), S("123"), S("12"), a);
    compras::PGravaNFEntriIcmsSt(*cx, S("01"), S("123456789"), S("000200"), S("000012"), a);
    compras::PGravaNFEntriIcmsSt(*cx, S("01"), S("123456789"), S("000123"), S("000012"), b); // rewritten
    // Another supplier's invoice of the same number is another entry.
    compras::PGravaNFEntriIcmsSt(*cx, S("01"), S("123456789"), S("000123"), S("000013"), a);
    cx->confirmarTransacao();

    EXPECT_EQ(compras::FAbreNFEntriICmsSt(*cx, S("01"), S("123456789"), S("123"), S("12")), b);
    EXPECT_FALSE(compras::FAbreNFEntriICmsSt(*cx, S("01"), S("123456789"), S("000999"), S("12")));
    const auto linhas = compras::FMontaSqlNfEntriIcmsSt(*cx, S("01"), S("123456789"), {}, S("000012"));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].first, S("000123"));
    EXPECT_EQ(linhas[1].first, S("000200"));

    // A quote in a key is a value, not part of the statement.
    EXPECT_EQ(compras::PExcluiNFEntriIcmsSt(*cx, S("01"), S("1' OR ''='"), {}, S("000012")), 0);
    EXPECT_EQ(compras::PExcluiNFEntriIcmsSt(*cx, S("01"), S("123456789"), S("000200"), S("000012")), 1);
    EXPECT_EQ(compras::PExcluiNFEntriIcmsSt(*cx, S("01"), S("123456789"), {}, S("000012")), 1);
    EXPECT_EQ(compras::FMontaSqlNfEntriIcmsSt(*cx, S("01"), S("123456789"), {}, S("000013")).size(), 1u);
}
