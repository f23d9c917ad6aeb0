#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Exact decimal number for money, prices and quantities: a 128-bit mantissa and a scale
// (number of decimals, 0..18). Never goes through binary floating point, so sums of stored
// NUMERIC values stay exact.
class Decimal
{
public:
    enum class Arredondamento
    {
        MeioParaLonge, // half away from zero: the money rounding
        MeioParaPar,   // half to the even neighbour
        Truncar        // toward zero
    };

    static constexpr int EscalaMaxima = 18;

    constexpr Decimal() = default;
    constexpr Decimal(int valor) : m_mantissa(valor) {}
    constexpr Decimal(long valor) : m_mantissa(valor) {}
    constexpr Decimal(long long valor) : m_mantissa(valor) {}

    // mantissa × 10^-escala; throws std::out_of_range for a scale outside 0..18.
    static Decimal deEscalado(__int128 mantissa, int escala);

    // Reads "1234", "-12.5", "12,50" (one separator, '.' or ','), blanks around allowed;
    // thousands separators are not accepted here. Empty optional when the text is no number.
    static std::optional<Decimal> deTexto(QStringView texto);
    // Same, throwing std::invalid_argument.
    static Decimal doTexto(QStringView texto);

    // The double written with at most 15 significant digits and read back: this removes the
    // binary noise of values typed or computed as doubles (0.1 + 0.2 gives 0.3).
    static Decimal doDouble(double valor);

    __int128 mantissa() const { return m_mantissa; }
    int escala() const { return m_escala; }

    // Mantissa at the given scale, rounded half away from zero; throws std::overflow_error when
    // it does not fit 64 bits.
    std::int64_t escalado(int escala) const;
    double paraDouble() const;
    // Whole part toward zero; throws std::overflow_error beyond 64 bits.
    std::int64_t parteInteira() const;

    // Plain text with '.' as separator and exactly escala() decimals ("-12.50").
    QString texto() const;
    // Plain text with the given separator and exactly `casas` decimals (rounded half away).
    QString texto(int casas, QChar separador = QLatin1Char('.')) const;

    Decimal arredondado(int casas, Arredondamento modo = Arredondamento::MeioParaLonge) const;
    // Same value with trailing decimal zeros removed.
    Decimal normalizado() const;
    // Same value written with `escala` decimals (only when no digit is lost: else rounded).
    Decimal comEscala(int escala) const;

    bool zero() const { return m_mantissa == 0; }
    bool negativo() const { return m_mantissa < 0; }
    int sinal() const { return m_mantissa < 0 ? -1 : (m_mantissa > 0 ? 1 : 0); }
    Decimal abs() const { return m_mantissa < 0 ? -*this : *this; }

    Decimal operator-() const;
    Decimal &operator+=(const Decimal &o);
    Decimal &operator-=(const Decimal &o);
    Decimal &operator*=(const Decimal &o);
    // Division to 18 decimals (half away from zero), trailing zeros removed;
    // throws std::domain_error on division by zero.
    Decimal &operator/=(const Decimal &o);

    // Division with an explicit result scale and rounding.
    Decimal dividido(const Decimal &divisor, int casas,
                     Arredondamento modo = Arredondamento::MeioParaLonge) const;

    friend Decimal operator+(Decimal a, const Decimal &b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal &b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal &b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal &b) { return a /= b; }
    friend bool operator==(const Decimal &a, const Decimal &b) { return a.compara(b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
    {
        const int c = a.compara(b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    int compara(const Decimal &o) const;

    __int128 m_mantissa = 0;
    int m_escala = 0;
};

// For test output.
std::ostream &operator<<(std::ostream &os, const Decimal &d);

Q_DECLARE_METATYPE(Decimal)
