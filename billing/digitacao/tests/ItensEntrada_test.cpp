#include "billing/digitacao/ItensEntrada.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using faturamento::CampoMedida;
using faturamento::FCodigoAvulso;
using faturamento::FQuantidadeMedidas;
using faturamento::FValidaMedida;
using faturamento::FValidaMedidas;
using faturamento::MedidasItem;

namespace {

TEST(CodigoAvulso, SoLetraEDigitos)
{
    const std::pair<const char *, const char *> casos[] = {
        {"p12", "P00012"}, {"S", "S00000"}, {"P 7", "P00007"},     {"P12A", ""},
        {"X12", ""},       {"", ""},        {"P1234567", "P12345"}};
    for (const auto &[digitado, codigo] : casos)
        EXPECT_EQ(FCodigoAvulso(QString::fromLatin1(digitado)), QString::fromLatin1(codigo)) << digitado;
}

// The measures: each field asked for when 0, the product limited to 999999.999, the width left out
// of an "M2" item.
TEST(MedidasDoItem, CamposEProduto)
{
    MedidasItem m{D("2"), D("150"), D("3"), D("0"), true};
    EXPECT_EQ(FValidaMedida(m, CampoMedida::Largura).texto, S("Informe a largura do produto!"));
    EXPECT_EQ(FValidaMedidas(m).texto, S("Informe a largura do produto!"));
    m.comLargura = false; // "M2"
    EXPECT_TRUE(FValidaMedidas(m).aceita());
    EXPECT_EQ(FQuantidadeMedidas(m), D("900"));
    m.numPecas = D("0");
    EXPECT_EQ(FValidaMedidas(m).texto, S("Informe o número de peças do produto!"));
    m = {D("999"), D("1001.001"), D("1"), D("1"), true}; // 999999.999: the limit itself passes
    EXPECT_TRUE(FValidaMedida(m, CampoMedida::Comprimento).aceita());
    m.comprimento = D("1001.002");
    const shell::Recusa r = FValidaMedida(m, CampoMedida::Comprimento);
    EXPECT_EQ(r.texto, S("A quantidade ultrapassou o valor máximo de 999.999,999!"));
    EXPECT_TRUE(r.limpaCampo);
    EXPECT_EQ(r.campo, S("Comprimento"));
}

} // namespace
