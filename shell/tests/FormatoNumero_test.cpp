#include "shell/texto/FormatoNumero.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Caso
{
    const char *mascara;
    const char *valor;
    const char *esperado;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << '"' << c.mascara << "\" " << c.valor;
}

class FormataMascara : public ::testing::TestWithParam<Caso>
{
};

TEST_P(FormataMascara, WritesTheValue)
{
    const Caso &c = GetParam();
    EXPECT_EQ(formataMascara(QString::fromUtf8(c.mascara), D(c.valor)), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    PlacesAndGrouping, FormataMascara,
    ::testing::Values(Caso{"###,###,##0.00", "1234567.891", "1.234.567,89"},
                      Caso{"###,###,##0.00", "0", "0,00"}, Caso{"###,###,##0.00", "0.5", "0,50"},
                      Caso{"###,###,##0.00", "999.995", "1.000,00"},
                      Caso{"###,###,##0.00", "1234567890123.4", "1.234.567.890.123,40"},
                      Caso{"###,##0.000", "12.3456", "12,346"}, Caso{"0.00", "2.675", "2,68"},
                      Caso{"0.00", "0.125", "0,13"}, Caso{"0.00", "1234.5", "1234,50"},
                      Caso{"###,###,###0", "1234567", "1.234.567"}, Caso{"##0.", "12.5", "13"},
                      Caso{"###,###,##0.", "1234", "1.234"}, Caso{"000", "7", "007"},
                      Caso{"00000000", "123", "00000123"}, Caso{"#", "0", ""}, Caso{"#", "12", "12"},
                      Caso{"#.00", "0", ",00"}, Caso{"#.00", "12.5", "12,50"}, Caso{"#.00", "0.5", ",50"},
                      Caso{"0.0#", "1.5", "1,5"}, Caso{"0.0#", "1.25", "1,25"}, Caso{"0.0#", "1", "1,0"},
                      Caso{"#.##", "3", "3"}, Caso{"0.##", "0.001", "0"}, Caso{".00", "12.5", "12,50"},
                      Caso{"0.000000", "0.1", "0,100000"}));

INSTANTIATE_TEST_SUITE_P(SignsAndSections, FormataMascara,
                         ::testing::Values(Caso{"0.00", "-2.675", "-2,68"},
                                           Caso{"###,##0.00", "-1234.5", "-1.234,50"}, Caso{"#", "-5", "-5"},
                                           Caso{"0.00", "-0.001", "0,00"},
                                           Caso{"#,##0.00;(#,##0.00)", "-1234.5", "(1.234,50)"},
                                           Caso{"#,##0.00;(#,##0.00)", "1234.5", "1.234,50"},
                                           Caso{"#,##0.00;(#,##0.00);\"zero\"", "0", "zero"},
                                           Caso{"#,##0.00;(#,##0.00);\"zero\"", "-0.001", "zero"},
                                           Caso{"#,##0.00;;\"zero\"", "-2", "-2,00"},
                                           Caso{"0.00;", "-2", "-2,00"}, Caso{"0.00;-0.00;", "0", "0,00"}));

INSTANTIATE_TEST_SUITE_P(Literals, FormataMascara,
                         ::testing::Values(Caso{"R$ #,##0.00", "1500", "R$ 1.500,00"},
                                           Caso{"R$ 0.00", "-5", "-R$ 5,00"},
                                           Caso{"'Total: '0.00' %'", "12.5", "Total: 12,50 %"},
                                           Caso{"\"a;b\"0", "3", "a;b3"}, Caso{"00-00", "1234", "12-34"},
                                           Caso{"0 'un'", "3", "3 un"}, Caso{"", "12.50", "12,5"},
                                           Caso{"", "-3", "-3"}));

// The on-screen rule: thousands dots and the field's decimals, rounded half away from zero.
TEST(TextoNumero, MilharesECasasDoCampo)
{
    const struct
    {
        const char *valor;
        int casas;
        const char *texto;
    } casos[] = {
        {"14.7", 2, "14,70"},        {"14.7000", 4, "14,7000"},
        {"1234.5", 2, "1.234,50"},   {"1234567.891", 3, "1.234.567,891"},
        {"-1234.5", 2, "-1.234,50"}, {"0", 2, "0,00"},
        {"0.005", 2, "0,01"},        {"1234.5", 0, "1.235"},
        {"999.999", 2, "1.000,00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FTextoNumero(Decimal::doTexto(QString::fromLatin1(c.valor)), c.casas),
                  QString::fromUtf8(c.texto))
            << c.valor << " " << c.casas;
}

// A rate or a base shows two decimals and the rest of its field's only while they mean something.
TEST(TextoNumero, DecimaisAlemDoMinimoSoQuandoSignificativos)
{
    const struct
    {
        const char *valor;
        int casas, minimo;
        const char *texto;
    } casos[] = {
        {"100", 5, 2, "100,00"},       {"12.34567", 5, 2, "12,34567"},
        {"12.3", 5, 2, "12,30"},       {"0", 6, 2, "0,00"},
        {"6.29", 4, 2, "6,29"},        {"6.2915", 4, 2, "6,2915"},
        {"1234.5", 3, 3, "1.234,500"}, {"7", 2, 0, "7"},
        {"7.25", 2, 0, "7,25"},        {"3.5", 2, 9, "3,50"}, // never more than the field's own
    };
    for (const auto &c : casos)
        EXPECT_EQ(FTextoNumero(Decimal::doTexto(QString::fromLatin1(c.valor)), c.casas, c.minimo),
                  QString::fromUtf8(c.texto))
            << c.valor << " " << c.casas << " " << c.minimo;
}

} // namespace
