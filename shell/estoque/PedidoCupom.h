#pragma once

#include <QString>

// The number of the order a fiscal coupon becomes, rebuilt or imported: characters 3 and 4 of
// the coupon's cash register followed by the coupon (register 0012, coupon 000123: 12000123).
namespace shell {

inline constexpr const char *TipoPedidoCupom = "56";

QString FNumeroPedidoCupom(const QString &pdv, const QString &cupom);
// The same number in a statement, built from two column expressions of the query (never values).
QString FSqlNumeroPedidoCupom(const QString &colunaPdv, const QString &colunaCupom);

} // namespace shell
