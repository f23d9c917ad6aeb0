#pragma once

#include <QString>

// Check digits of Brazilian taxpayer numbers: CPF, CNPJ and the state registration of each of the
// 27 federal units. They only compute; the messages belong to the calling forms.
namespace shell {

// Modulo-11 check digit (weights 2..9 from the right, starting again after 9; "0" for a
// remainder of 0 or 1). Surrounding blanks are ignored; throws ErroConversao for a non-digit.
QString FDigitoModulo11(const QString &digitos);

// Tipo "J": CNPJ (14 digits), anything else: CPF (11 digits). The punctuation ". - / ," and
// surrounding blanks are ignored; a number with all digits equal is invalid.
bool FValidaCpfCnpj(const QString &documento, const QString &tipo);

// "ISENTO" is valid for any state, the empty text is invalid, a state code outside the table is
// valid; otherwise the state's rule decides. The punctuation ". - / ," is ignored.
bool FValidaInscricaoEstadual(const QString &numero, const QString &uf);

} // namespace shell
