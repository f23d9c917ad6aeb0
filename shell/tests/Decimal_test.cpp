#include "shell/texto/Decimal.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

using Modo = Decimal::Arredondamento;

} // namespace

TEST(Decimal, ParsesPlainNumbers)
{
    struct Caso
    {
        const char *texto;
        const char *esperado; // texto() of the result
    };
    const Caso casos[] = {
        {"1234", "1234"},
        {"-12.5", "-12.5"},
        {"12,50", "12.50"},
        {" 7 ", "7"},
        {"+3", "3"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0", "0"},
        {"0.000000000000000001", "0.000000000000000001"},
        // Beyond 18 decimals: rounded half away on the first dropped digit.
        {"0.1234567890123456785", "0.123456789012345679"},
        {"-0.1234567890123456784", "-0.123456789012345678"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const auto d = Decimal::deTexto(QString::fromLatin1(c.texto));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->texto(), QString::fromLatin1(c.esperado));
    }
}

TEST(Decimal, RejectsWhatIsNoNumber)
{
    for (const char *texto : {"", "  ", "-", "+", ".", "1.2.3", "1,2.3", "1.234,5", "12a", "1e5", "1 2",
                              "100000000000000000000000000000000000000"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(Decimal::deTexto(QString::fromLatin1(texto)).has_value());
        EXPECT_THROW(Decimal::doTexto(QString::fromLatin1(texto)), std::invalid_argument);
    }
}

TEST(Decimal, DoubleIsCleanedToFifteenDigits)
{
    EXPECT_EQ(Decimal::doDouble(0.1 + 0.2), D("0.3"));
    EXPECT_EQ(Decimal::doDouble(267.49999999999997), D("267.5"));
    EXPECT_EQ(Decimal::doDouble(2.675), D("2.675"));
    EXPECT_EQ(Decimal::doDouble(-1234.5678), D("-1234.5678"));
    EXPECT_EQ(Decimal::doDouble(1e20), D("100000000000000000000"));
    EXPECT_EQ(Decimal::doDouble(1e-25), D("0"));
    EXPECT_EQ(Decimal::doDouble(0.0), D("0"));
    EXPECT_THROW(Decimal::doDouble(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Decimal::doDouble(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_DOUBLE_EQ(D("-12.25").paraDouble(), -12.25);
}

// The short way to a double must give the very double the text reads as, also at its limits.
TEST(Decimal, ParaDoubleIgualAoTextoLido)
{
    for (const char *t :
         {"0", "1", "-1", "0.1", "1.2500", "5.899", "-4.4001", "0.0001", "12345678.9012", "9007199254740992",
          "-9007199254740992", "9007199254740993", "900719925474.0993", "0.0000000000000000000001",
          "123.4567890123456789012", "98765432109876543210.5", "0.300000000000000001", "2.675", "1.005"}) {
        const Decimal d = D(t);
        EXPECT_EQ(d.paraDouble(), std::strtod(d.texto().toLatin1().constData(), nullptr)) << t;
    }
    for (std::int64_t m : {std::int64_t(1), std::int64_t(3), std::int64_t(7), std::int64_t(123456789),
                           std::int64_t(9007199254740991), -std::int64_t(4503599627370497)})
        for (int escala = 0; escala <= 18; ++escala) {
            const Decimal d = Decimal::deEscalado(m, escala);
            EXPECT_EQ(d.paraDouble(), std::strtod(d.texto().toLatin1().constData(), nullptr))
                << m << " e-" << escala;
        }
}

TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("10") - D("0.01"), D("9.99"));
    EXPECT_EQ(D("1.5") * D("-2.25"), D("-3.375"));
    EXPECT_EQ(D("12.50") * D("3"), D("37.5"));
    EXPECT_EQ(-D("4.2"), D("-4.2"));
    EXPECT_EQ((D("4.10") + D("0")).escala(), 2);
    EXPECT_EQ(D("2.50"), D("2.5"));
    EXPECT_LT(D("-0.01"), D("0"));
    EXPECT_GT(D("1.001"), D("1.0009"));
}

TEST(Decimal, RoundingModes)
{
    struct Caso
    {
        const char *valor;
        int casas;
        Modo modo;
        const char *esperado;
    };
    const Caso casos[] = {
        {"2.675", 2, Modo::MeioParaLonge, "2.68"},   {"-2.675", 2, Modo::MeioParaLonge, "-2.68"},
        {"2.674", 2, Modo::MeioParaLonge, "2.67"},   {"2.665", 2, Modo::MeioParaPar, "2.66"},
        {"2.675", 2, Modo::MeioParaPar, "2.68"},     {"0.125", 2, Modo::MeioParaPar, "0.12"},
        {"-0.125", 2, Modo::MeioParaPar, "-0.12"},   {"1.005", 2, Modo::MeioParaPar, "1.00"},
        {"2.6651", 2, Modo::MeioParaPar, "2.67"},    {"2.679", 2, Modo::Truncar, "2.67"},
        {"-2.679", 2, Modo::Truncar, "-2.67"},       {"2.5", 2, Modo::Truncar, "2.5"},
        {"1234.5", -1, Modo::MeioParaLonge, "1230"}, {"1235", -1, Modo::MeioParaLonge, "1240"},
        {"-1250", -2, Modo::MeioParaPar, "-1200"},   {"99.5", 0, Modo::MeioParaLonge, "100"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " @" + std::to_string(c.casas));
        EXPECT_EQ(D(c.valor).arredondado(c.casas, c.modo), D(c.esperado));
    }
}

TEST(Decimal, ScaledAndWholeParts)
{
    EXPECT_EQ(D("12.345").escalado(2), 1235);
    EXPECT_EQ(D("-12.345").escalado(2), -1235);
    EXPECT_EQ(D("1.5").escalado(4), 15000);
    EXPECT_EQ(D("-9.99").parteInteira(), -9);
    EXPECT_THROW(D("100000000000000000000").escalado(0), std::overflow_error);
    EXPECT_THROW(D("100000000000000000000").parteInteira(), std::overflow_error);
}

TEST(Decimal, TextWithPlaces)
{
    EXPECT_EQ(D("1.005").texto(2), QStringLiteral("1.01"));
    EXPECT_EQ(D("-0.5").texto(0), QStringLiteral("-1"));
    EXPECT_EQ(D("0.05").texto(3, u','), QStringLiteral("0,050"));
    EXPECT_EQ(D("-0.004").texto(2), QStringLiteral("0.00"));
    // More places than the largest scale can only be zeros.
    EXPECT_EQ(D("1").texto(20), QStringLiteral("1.00000000000000000000"));
    EXPECT_EQ(D("-0.25").texto(19, u','), QStringLiteral("-0,2500000000000000000"));
}

TEST(Decimal, Division)
{
    EXPECT_EQ(D("10") / D("4"), D("2.5"));
    EXPECT_EQ(D("1") / D("3"), D("0.333333333333333333"));
    EXPECT_EQ(D("2") / D("3"), D("0.666666666666666667"));
    EXPECT_EQ(D("-2") / D("3"), D("-0.666666666666666667"));
    EXPECT_EQ(D("1").dividido(D("8"), 2, Modo::MeioParaLonge), D("0.13"));
    EXPECT_EQ(D("1").dividido(D("8"), 2, Modo::MeioParaPar), D("0.12"));
    EXPECT_EQ(D("-1").dividido(D("8"), 2, Modo::MeioParaPar), D("-0.12"));
    EXPECT_EQ(D("3").dividido(D("8"), 2, Modo::MeioParaPar), D("0.38"));
    // Just above a half: the remainder beyond the guard digit counts.
    EXPECT_EQ(D("1.0000001").dividido(D("8"), 2, Modo::MeioParaPar), D("0.13"));
    EXPECT_EQ(D("2").dividido(D("3"), 2, Modo::Truncar), D("0.66"));
    EXPECT_EQ(D("-2").dividido(D("3"), 0, Modo::Truncar), D("0"));
    EXPECT_EQ(D("7.5").dividido(D("-0.25"), 0), D("-30"));
    EXPECT_THROW(D("1") / D("0"), std::domain_error);
    EXPECT_THROW(D("1") / D("0.000"), std::domain_error);
}

TEST(Decimal, ProductsOfEighteenDecimalValues)
{
    // Results of divisions carry 18 decimals; their products used to overflow the work value.
    const Decimal terco = D("1") / D("3");
    EXPECT_EQ((D("1000") / D("3")) * terco, D("111.111111111111111000"));
    EXPECT_EQ((D("10000") / D("3")) * terco, D("1111.111111111111110000"));
    EXPECT_EQ((D("1000000") / D("3")) * terco, D("111111.111111111111000000"));
    EXPECT_EQ(D("1.000000000000000001") * D("10.000000000000000001"), D("10.000000000000000011"));
    EXPECT_EQ(D("-0.000000000000000005") * D("0.1"), D("-0.000000000000000001"));
    EXPECT_EQ(D("0.000000000000000004") * D("0.1"), D("0"));
}

TEST(Decimal, DivisionByEighteenDecimalValues)
{
    const Decimal terco = D("1") / D("3");
    EXPECT_EQ((D("1000") / D("3")) / terco, D("1000.000000000000000999"));
    EXPECT_EQ(D("1").dividido(terco, 2), D("3"));
    EXPECT_EQ(D("0.000000000000000001").dividido(D("123456789012345678"), 18), D("0"));
}

TEST(Decimal, CompareAcrossDistantScales)
{
    const Decimal grande = D("100000000000000000000");
    const Decimal pequeno = D("0.000000000000000001");
    EXPECT_GT(grande, pequeno);
    EXPECT_LT(-grande, pequeno);
    EXPECT_LT(-grande, -pequeno);
    EXPECT_NE(grande, pequeno);
    EXPECT_EQ(D("100000000000000000000.000"), grande);
}

TEST(Decimal, OverflowIsReported)
{
    const Decimal enorme = Decimal::deEscalado(__int128(1000000000000000000LL) * 1000000000000000000LL, 0);
    EXPECT_THROW(enorme * enorme, std::overflow_error);
    EXPECT_THROW(enorme * D("100"), std::overflow_error);
    EXPECT_THROW(enorme / D("0.01"), std::overflow_error);
    EXPECT_THROW(enorme.dividido(D("0.5"), 18), std::overflow_error);
    EXPECT_THROW(Decimal::deEscalado(1, 19), std::out_of_range);
    EXPECT_THROW(Decimal::deEscalado(1, -1), std::out_of_range);
    const __int128 limite = __int128(10000000000000000000ULL) * 1000000000000000000LL; // 10^37
    EXPECT_THROW(Decimal::deEscalado(limite, 0), std::overflow_error);
    EXPECT_THROW(Decimal::deEscalado(limite - 1, 0) + Decimal(1), std::overflow_error);
}
