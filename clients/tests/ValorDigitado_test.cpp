#include "clients/Verificacoes.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

// Amounts typed in the credit entry and the credit application; what is no number counts as zero.
TEST(ValorDigitado, ValoresComoDigitados)
{
    const struct
    {
        const char *texto, *valor;
    } casos[] = {
        {"1.234,56", "1234.56"}, {" 10,5 ", "10.5"}, {"-3,00", "-3"}, {"", "0"}, {"abc", "0"}, {"1,2,3", "0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FValorDigitado(QString::fromUtf8(c.texto)), D(c.valor)) << c.texto;
}

} // namespace
