#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

namespace shell {

// Formats a value with a number mask as the reports and fixed-width files write it:
//   "0"  a digit that is always written;  "#" a digit written only when significant;
//   "."  the decimal point (the first one counts);  "," anywhere asks for thousands grouping;
//   '...' or "..." literal text; any other character is copied as it stands;
//   ";"  separates the sections positive;negative;zero. The negative section gets the absolute
//        value and no minus sign; a missing or empty section falls back to the first one.
// Integer digits beyond the mask's places are all written at its first digit place. The value
// is rounded half away from zero to the mask's decimal places; decimals are written up to the
// last "0" place and beyond that only while significant, and the decimal separator only when a
// decimal is written ("#" of 0 gives "", "#.00" of 0 gives ",00"). A single-section mask puts
// the minus sign in front of the whole text; a value that rounds to zero has no sign.
// Output uses the Brazilian separators: decimal "," and thousands ".".
// An empty mask (or empty first section) writes the plain value with a decimal comma.
QString formataMascara(const QString &mascara, const Decimal &valor);

// How a number is shown on screen where nothing else says how: thousands dots and the field's
// decimals ("1.234,50" with 2, "14,700" with 3, "1.235" with 0).
QString FTextoNumero(const Decimal &valor, int casas);
// The same with at least `minimo` decimals and the rest, up to `casas`, only while significant: a rate
// or a base kept with five decimals shows "100,00", "12,34567".
QString FTextoNumero(const Decimal &valor, int casas, int minimo);

} // namespace shell
