#include "shell/cadastro/CelulasGrade.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(CelulasGrade, NumeroTomaOUltimoSeparadorComoDecimal)
{
    const struct
    {
        const char *digitado;
        const char *esperado; // nullptr: not a number
    } casos[] = {
        {"1.234,56", "1234,56"},
        {"12.5", "12,50"},
        {"12", "12,00"},
        {" 7 ", "7,00"},
        {"-3,5", "-3,50"},
        {"0,005", "0,01"},
        {"abc", nullptr},
        {"", nullptr},
        {"12a", nullptr},
        {".", nullptr},
        // the one reading of typed numbers: thousands dots group by three, no dot after the comma
        {"1.500", "1500,00"},
        {"1,234.56", nullptr},
        {"1.23,4", nullptr},
    };
    for (const auto &c : casos) {
        const std::optional<QString> r =
            FNormalizaNumeroGrade(QString::fromUtf8(c.digitado), QStringLiteral("#0.00"));
        if (c.esperado) {
            ASSERT_TRUE(r.has_value()) << c.digitado;
            EXPECT_EQ(*r, QString::fromUtf8(c.esperado)) << c.digitado;
        } else {
            EXPECT_FALSE(r.has_value()) << c.digitado;
        }
    }
}

TEST(CelulasGrade, MarcadaPelaPrimeiraLetra)
{
    const struct
    {
        const char *texto;
        bool marcada;
    } casos[] = {{"t", true},  {"y", true}, {"*", true},  {"S", true},    {" sim", true}, {"True", true},
                 {"N", false}, {"", false}, {"x", false}, {"não", false}, {"0", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FTextoMarcado(QString::fromUtf8(c.texto)), c.marcada) << c.texto;
    EXPECT_EQ(FTextoMarcacao(true), QStringLiteral("S"));
    EXPECT_EQ(FTextoMarcacao(false), QStringLiteral("N"));
}
