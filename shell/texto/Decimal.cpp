#include "shell/texto/Decimal.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

namespace {

using i128 = __int128;

constexpr i128 potencia10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

const i128 kLimite = potencia10(37); // keeps room for one more carry or sum

void verificaLimite(i128 v)
{
    if (v >= kLimite || v <= -kLimite)
        throw std::overflow_error("Decimal: valor fora do limite");
}

i128 multiplica10(i128 v, int n)
{
    for (int i = 0; i < n; ++i) {
        v *= 10;
        verificaLimite(v);
    }
    return v;
}

// Divides v by 10^n with the given rounding.
i128 reduz(i128 v, int n, Decimal::Arredondamento modo)
{
    if (n <= 0)
        return v;
    if (n > 38)
        return 0;
    const i128 d = potencia10(n);
    i128 q = v / d;
    i128 r = v % d;
    if (r == 0 || modo == Decimal::Arredondamento::Truncar)
        return q;
    const i128 r2 = (r < 0 ? -r : r) * 2;
    bool sobe = false;
    if (modo == Decimal::Arredondamento::MeioParaLonge)
        sobe = r2 >= d;
    else
        sobe = r2 > d || (r2 == d && (q % 2 != 0));
    if (sobe)
        q += (v < 0 ? -1 : 1);
    return q;
}

// Unsigned 256-bit work value: exact products of two mantissas and scaled dividends need up to
// 2 x 37 digits, which 128 bits do not hold.
using u128 = unsigned __int128;

struct U256
{
    u128 alto = 0;
    u128 baixo = 0;
};

u128 absoluto(i128 v)
{
    return v < 0 ? u128(-v) : u128(v);
}

U256 multiplicaLargo(u128 a, u128 b)
{
    const u128 m = ~std::uint64_t(0);
    const u128 a0 = a & m, a1 = a >> 64, b0 = b & m, b1 = b >> 64;
    const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u128 meio = (p00 >> 64) + (p01 & m) + (p10 & m);
    U256 r;
    r.baixo = (p00 & m) | (meio << 64);
    r.alto = p11 + (p01 >> 64) + (p10 >> 64) + (meio >> 64);
    return r;
}

// x × 10^n; the callers keep the result within 256 bits.
U256 multiplica10Largo(U256 x, int n)
{
    while (n > 0) {
        const int k = n > 19 ? 19 : n;
        const auto f = std::uint64_t(potencia10(k));
        U256 r = multiplicaLargo(x.baixo, f);
        r.alto += x.alto * f;
        x = r;
        n -= k;
    }
    return x;
}

// x / d in place; returns the remainder.
std::uint64_t divideCurto(U256 &x, std::uint64_t d)
{
    std::uint64_t partes[4] = {std::uint64_t(x.alto >> 64), std::uint64_t(x.alto),
                               std::uint64_t(x.baixo >> 64), std::uint64_t(x.baixo)};
    u128 resto = 0;
    for (std::uint64_t &parte : partes) {
        const u128 atual = (resto << 64) | parte;
        parte = std::uint64_t(atual / d);
        resto = atual % d;
    }
    x.alto = (u128(partes[0]) << 64) | partes[1];
    x.baixo = (u128(partes[2]) << 64) | partes[3];
    return std::uint64_t(resto);
}

bool menor(const U256 &a, const U256 &b)
{
    return a.alto != b.alto ? a.alto < b.alto : a.baixo < b.baixo;
}

// Quotient of a / b; `resto` says whether something was left.
U256 divideLargo(const U256 &a, const U256 &b, bool &resto)
{
    if (a.alto == 0 && b.alto == 0) {
        resto = a.baixo % b.baixo != 0;
        return U256{0, a.baixo / b.baixo};
    }
    U256 q;
    U256 r;
    for (int i = 255; i >= 0; --i) {
        r.alto = (r.alto << 1) | (r.baixo >> 127);
        r.baixo <<= 1;
        const u128 bit = i >= 128 ? (a.alto >> (i - 128)) & 1 : (a.baixo >> i) & 1;
        r.baixo |= bit;
        if (!menor(r, b)) {
            const u128 emprestimo = r.baixo < b.baixo ? 1 : 0;
            r.baixo -= b.baixo;
            r.alto -= b.alto + emprestimo;
            if (i >= 128)
                q.alto |= u128(1) << (i - 128);
            else
                q.baixo |= u128(1) << i;
        }
    }
    resto = r.alto != 0 || r.baixo != 0;
    return q;
}

QString mantissaTexto(i128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    const bool neg = v < 0;
    char buf[64];
    int p = 63;
    buf[p] = 0;
    while (v != 0) {
        int dig = int(v % 10);
        if (dig < 0)
            dig = -dig;
        buf[--p] = char('0' + dig);
        v /= 10;
    }
    if (neg)
        buf[--p] = '-';
    return QString::fromLatin1(buf + p);
}

} // namespace

Decimal Decimal::deEscalado(__int128 mantissa, int escala)
{
    if (escala < 0 || escala > EscalaMaxima)
        throw std::out_of_range("Decimal: escala fora de 0..18");
    verificaLimite(mantissa);
    Decimal d;
    d.m_mantissa = mantissa;
    d.m_escala = escala;
    return d;
}

std::optional<Decimal> Decimal::deTexto(QStringView texto)
{
    const QStringView s = texto.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool neg = false;
    if (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')) {
        neg = s[i] == QLatin1Char('-');
        ++i;
    }
    i128 m = 0;
    int escala = 0;
    bool separador = false;
    int digitos = 0;
    int primeiroDescartado = -1;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (separador)
                return std::nullopt;
            separador = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        if (separador) {
            if (escala == EscalaMaxima) {
                // Decimals beyond 18 are dropped, rounding half away on the first of them.
                if (primeiroDescartado < 0)
                    primeiroDescartado = c.unicode() - '0';
                continue;
            }
            ++escala;
        }
        m = m * 10 + (c.unicode() - '0');
        ++digitos;
        if (m >= kLimite)
            return std::nullopt;
    }
    if (digitos == 0)
        return std::nullopt;
    if (primeiroDescartado >= 5)
        ++m;
    Decimal d;
    d.m_mantissa = neg ? -m : m;
    d.m_escala = escala;
    return d;
}

Decimal Decimal::doTexto(QStringView texto)
{
    auto d = deTexto(texto);
    if (!d)
        throw std::invalid_argument("Decimal: texto não é um número: " + texto.toString().toStdString());
    return *d;
}

Decimal Decimal::doDouble(double valor)
{
    if (!std::isfinite(valor))
        throw std::invalid_argument("Decimal: valor não finito");
    if (valor == 0)
        return Decimal();
    char buf[64];
    // [-]d.dddddddddddddde[+-]xx: 15 significant digits
    std::snprintf(buf, sizeof buf, "%.14e", valor);
    const char *p = buf;
    bool neg = false;
    if (*p == '-') {
        neg = true;
        ++p;
    }
    i128 m = 0;
    int nd = 0;
    for (; *p && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        m = m * 10 + (*p - '0');
        ++nd;
    }
    const int expoente = std::atoi(p + 1);
    // value = m × 10^(expoente - (nd - 1))
    int escala = (nd - 1) - expoente;
    if (escala < 0) {
        m = multiplica10(m, -escala);
        escala = 0;
    } else if (escala > EscalaMaxima) {
        m = reduz(m, escala - EscalaMaxima, Arredondamento::MeioParaLonge);
        escala = EscalaMaxima;
    }
    Decimal d;
    d.m_mantissa = neg ? -m : m;
    d.m_escala = escala;
    return d.normalizado();
}

std::int64_t Decimal::escalado(int escala) const
{
    i128 v;
    if (escala >= m_escala)
        v = multiplica10(m_mantissa, escala - m_escala);
    else
        v = reduz(m_mantissa, m_escala - escala, Arredondamento::MeioParaLonge);
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: valor não cabe em 64 bits");
    return std::int64_t(v);
}

double Decimal::paraDouble() const
{
    // A mantissa and a power of ten that are both exact doubles: one division rounds as the text's
    // reading does. Anything larger goes through the text.
    static constexpr double potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr i128 exato = i128(1) << 53;
    if (m_mantissa <= exato && m_mantissa >= -exato && m_escala >= 0 && m_escala <= 22)
        return double(std::int64_t(m_mantissa)) / potencias[m_escala];
    return std::strtod(texto().toLatin1().constData(), nullptr);
}

std::int64_t Decimal::parteInteira() const
{
    const i128 v = reduz(m_mantissa, m_escala, Arredondamento::Truncar);
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: valor não cabe em 64 bits");
    return std::int64_t(v);
}

QString Decimal::texto() const
{
    return texto(m_escala);
}

QString Decimal::texto(int casas, QChar separador) const
{
    if (casas < 0)
        casas = 0;
    // Places beyond the largest scale can only be zeros.
    const int zerosExtras = casas > EscalaMaxima ? casas - EscalaMaxima : 0;
    casas -= zerosExtras;
    const Decimal r = comEscala(casas);
    const bool neg = r.m_mantissa < 0;
    QString digitos = mantissaTexto(neg ? -r.m_mantissa : r.m_mantissa);
    if (casas > 0) {
        if (digitos.size() <= casas)
            digitos = QString(casas - digitos.size() + 1, QLatin1Char('0')) + digitos;
        digitos.insert(digitos.size() - casas, separador);
    }
    if (zerosExtras > 0) {
        if (casas == 0)
            digitos += separador;
        digitos += QString(zerosExtras, QLatin1Char('0'));
    }
    return neg ? QLatin1Char('-') + digitos : digitos;
}

Decimal Decimal::arredondado(int casas, Arredondamento modo) const
{
    Decimal d;
    if (casas >= m_escala)
        return *this;
    if (casas >= 0) {
        d.m_mantissa = reduz(m_mantissa, m_escala - casas, modo);
        d.m_escala = casas;
        return d;
    }
    // Negative places round to tens, hundreds...
    const i128 q = reduz(m_mantissa, m_escala - casas, modo);
    d.m_mantissa = multiplica10(q, -casas);
    d.m_escala = 0;
    return d;
}

Decimal Decimal::normalizado() const
{
    Decimal d = *this;
    while (d.m_escala > 0 && d.m_mantissa % 10 == 0) {
        d.m_mantissa /= 10;
        --d.m_escala;
    }
    return d;
}

Decimal Decimal::comEscala(int escala) const
{
    if (escala > EscalaMaxima)
        escala = EscalaMaxima;
    if (escala < 0)
        escala = 0;
    Decimal d;
    d.m_escala = escala;
    if (escala >= m_escala)
        d.m_mantissa = multiplica10(m_mantissa, escala - m_escala);
    else
        d.m_mantissa = reduz(m_mantissa, m_escala - escala, Arredondamento::MeioParaLonge);
    return d;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.m_mantissa = -d.m_mantissa;
    return d;
}

Decimal &Decimal::operator+=(const Decimal &o)
{
    const int e = std::max(m_escala, o.m_escala);
    const i128 a = multiplica10(m_mantissa, e - m_escala);
    const i128 b = multiplica10(o.m_mantissa, e - o.m_escala);
    m_mantissa = a + b;
    verificaLimite(m_mantissa);
    m_escala = e;
    return *this;
}

Decimal &Decimal::operator-=(const Decimal &o)
{
    return *this += -o;
}

Decimal &Decimal::operator*=(const Decimal &o)
{
    const Decimal a = normalizado();
    const Decimal b = o.normalizado();
    const bool negativo = (a.m_mantissa < 0) != (b.m_mantissa < 0);
    // The exact product, rounded half away from zero to the largest scale.
    U256 p = multiplicaLargo(absoluto(a.m_mantissa), absoluto(b.m_mantissa));
    int e = a.m_escala + b.m_escala;
    if (e > EscalaMaxima) {
        const auto d = std::uint64_t(potencia10(e - EscalaMaxima));
        const std::uint64_t r = divideCurto(p, d);
        if (r >= d - r && ++p.baixo == 0)
            ++p.alto;
        e = EscalaMaxima;
    }
    if (p.alto != 0 || p.baixo >= u128(kLimite))
        throw std::overflow_error("Decimal: produto fora do limite");
    m_mantissa = negativo ? -i128(p.baixo) : i128(p.baixo);
    m_escala = e;
    return *this;
}

Decimal Decimal::dividido(const Decimal &divisor, int casas, Arredondamento modo) const
{
    if (divisor.m_mantissa == 0)
        throw std::domain_error("Decimal: divisão por zero");
    if (casas < 0)
        casas = 0;
    if (casas > EscalaMaxima)
        casas = EscalaMaxima;
    const Decimal dv = divisor.normalizado();
    // result = (a / 10^ea) / (b / 10^eb) = a × 10^(eb - ea) / b; computed with one extra digit,
    // in 256 bits since the scaled operand may pass 128 bits.
    const int desloca = casas + 1 + dv.m_escala - m_escala;
    U256 num{0, absoluto(m_mantissa)};
    U256 den{0, absoluto(dv.m_mantissa)};
    if (desloca >= 0)
        num = multiplica10Largo(num, desloca);
    else
        den = multiplica10Largo(den, -desloca);
    bool resto = false;
    const U256 q = divideLargo(num, den, resto);
    if (q.alto != 0 || q.baixo / 10 >= u128(kLimite))
        throw std::overflow_error("Decimal: quociente fora do limite");
    // The guard digit and whether anything was left decide the rounding.
    u128 v = q.baixo / 10;
    const int guarda = int(q.baixo % 10);
    bool sobe = false;
    if (modo == Arredondamento::MeioParaLonge)
        sobe = guarda >= 5;
    else if (modo == Arredondamento::MeioParaPar)
        sobe = guarda > 5 || (guarda == 5 && (resto || v % 2 != 0));
    if (sobe)
        ++v;
    if (v >= u128(kLimite))
        throw std::overflow_error("Decimal: quociente fora do limite");
    const bool negativo = (m_mantissa < 0) != (dv.m_mantissa < 0);
    Decimal d;
    d.m_mantissa = negativo ? -i128(v) : i128(v);
    d.m_escala = casas;
    return d;
}

Decimal &Decimal::operator/=(const Decimal &o)
{
    *this = dividido(o, EscalaMaxima).normalizado();
    return *this;
}

int Decimal::compara(const Decimal &o) const
{
    const int sa = sinal();
    const int sb = o.sinal();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    // Same sign: compare the magnitudes at a common scale (in 256 bits, so that no scale
    // difference can overflow).
    const int e = std::max(m_escala, o.m_escala);
    const U256 a = multiplica10Largo(U256{0, absoluto(m_mantissa)}, e - m_escala);
    const U256 b = multiplica10Largo(U256{0, absoluto(o.m_mantissa)}, e - o.m_escala);
    const int c = menor(a, b) ? -1 : (menor(b, a) ? 1 : 0);
    return sa < 0 ? -c : c;
}

std::ostream &operator<<(std::ostream &os, const Decimal &d)
{
    return os << d.texto().toStdString();
}
