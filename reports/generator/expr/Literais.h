#pragma once
// Database values as the language's literals, and back: the generator's datasets and the query
// groups turn a row's column into a constant of the formula being built.

#include "reports/generator/expr/Expressao.h"
#include "shell/db/Valor.h"

#include <QDateTime>

namespace relatorios::expr {

// Days from 30/12/1899 (the language's date-times) of a date, time or date-time; 0 for others.
double FDiasDoValor(const db::Valor &valor);
QDateTime FDataHoraDosDias(double dias);
// A date-time mask as the definitions write it (mm month, nn minutes) in Qt's letters.
QString FMascaraDataHora(QString mascara);
// The value as a literal of its kind: integers "Inteiro" (beyond 32 bits "Real"), booleans
// "Lógico", floats and decimals "Real", dates and times "Data/Hora", the rest "Texto". A null takes
// the empty value (0, false, date 0, empty text) of the kind `tipoVazio` (an index of db::Valor).
PExpressao FLiteralDoValor(const db::Valor &valor, std::size_t tipoVazio);

} // namespace relatorios::expr
