#pragma once

#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <variant>

namespace db {

// A value bound to a parameter or read from a column. std::monostate is SQL NULL;
// QByteArray is binary content (binary blobs, OCTETS columns).
using Valor = std::variant<std::monostate, bool, std::int64_t, double, Decimal, QString, QDate, QTime,
                           QDateTime, QByteArray>;

inline const Valor Nulo{};

inline bool ehNulo(const Valor &v)
{
    return std::holds_alternative<std::monostate>(v);
}

// Conversions used by the row accessors; a NULL gives the type's empty value.
QString paraTexto(const Valor &v);
std::int64_t paraInteiro(const Valor &v);
Decimal paraDecimal(const Valor &v);
double paraReal(const Valor &v);
QDate paraData(const Valor &v);
QTime paraHora(const Valor &v);
QDateTime paraDataHora(const Valor &v);
QByteArray paraBytes(const Valor &v);

} // namespace db
