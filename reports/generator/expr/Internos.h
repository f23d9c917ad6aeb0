#pragma once
// What the nodes and the functions share inside the library.

#include "reports/generator/expr/Expressao.h"

namespace relatorios::expr::internos {

[[noreturn]] void erro(const QString &mensagem);
// A double as a 32-bit integer, refused when it does not fit (a cast would be undefined).
std::int32_t paraInteiro(double valor);
// A result of the floating-point arithmetic, refused when it is not a finite number.
double finito(double valor);
// The language's parsing of texts: a number with the system decimal separator, an integer, a date.
double textoParaReal(const QString &texto);
std::int32_t textoParaInteiro(const QString &texto);
double textoParaDataHora(const QString &texto);

} // namespace relatorios::expr::internos
