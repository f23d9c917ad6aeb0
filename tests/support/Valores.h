#pragma once

// Values written briefly in tests, and QStrings printed readably in gtest's failure messages.

#include "shell/texto/Decimal.h"

#include <QString>

#include <ostream>

// In QString's own (the global) namespace, so that gtest finds it by argument-dependent lookup.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A Decimal from its text, "12.50".
inline Decimal D(const char *texto)
{
    return Decimal::doTexto(QString::fromLatin1(texto));
}

// A QString from UTF-8 text, the encoding of the test sources.
inline QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}
