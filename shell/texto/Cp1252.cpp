#include "shell/texto/Cp1252.h"

#include <array>

namespace shell {

namespace {
// Codes 0x80..0x9F of code page 1252.
constexpr std::array<char16_t, 32> Cp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QChar caractereCp1252(int codigo)
{
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(Cp1252Alto[std::size_t(codigo - 0x80)]);
    return QChar(char16_t(codigo));
}

int codigoCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < Cp1252Alto.size(); ++i)
        if (Cp1252Alto[i] == u)
            return int(0x80 + i);
    return '?';
}

} // namespace shell
