#pragma once

#include <QString>

// Check digits of Brazilian taxpayer numbers: CPF, CNPJ and the state registration of each of the
// 27 federal units. They only compute; the messages belong to the calling forms.
namespace shell {

// Modulo-11 check digit (weights 2..9 from the right, starting again after 9; "0" for a
// remainder of 0 or 1). Surrounding blanks are ignored; throws ErroConversao for a non-digit.
QString FDigitoModulo11(const QString &digitos);

// A typed CPF or CNPJ without its punctuation ". - / ," and any blanks ("529 982 247 25").
QString digitosDocumento(const QString &documento);

// Tipo "J": CNPJ (14 digits), anything else: CPF (11 digits). Punctuation and blanks are
// ignored (digitosDocumento); a number with all digits equal is invalid.
bool FValidaCpfCnpj(const QString &documento, const QString &tipo);

// One rule per state: the state's length, prefix and check digits, on the text without its
// punctuation ". - / ,". "ISENTO" is the callers' to accept.
bool FValidaIEAC(const QString &inscricao);
bool FValidaIEAL(const QString &inscricao);
bool FValidaIEAP(const QString &inscricao);
bool FValidaIEAM(const QString &inscricao);
bool FValidaIEBA(const QString &inscricao);
bool FValidaIECE(const QString &inscricao);
bool FValidaIEDF(const QString &inscricao);
bool FValidaIEES(const QString &inscricao);
bool FValidaIEGO(const QString &inscricao);
bool FValidaIEMA(const QString &inscricao);
bool FValidaIEMG(const QString &inscricao);
bool FValidaIEMT(const QString &inscricao);
bool FValidaIEMS(const QString &inscricao);
bool FValidaIEPA(const QString &inscricao);
bool FValidaIEPB(const QString &inscricao);
bool FValidaIEPR(const QString &inscricao);
bool FValidaIEPE(const QString &inscricao);
bool FValidaIEPI(const QString &inscricao);
bool FValidaIERJ(const QString &inscricao);
bool FValidaIERN(const QString &inscricao);
bool FValidaIERS(const QString &inscricao);
bool FValidaIERO(const QString &inscricao);
bool FValidaIERR(const QString &inscricao);
bool FValidaIESC(const QString &inscricao);
bool FValidaIESP(const QString &inscricao);
bool FValidaIESE(const QString &inscricao);
bool FValidaIETO(const QString &inscricao);

using ValidadorInscricao = bool (*)(const QString &inscricao);

// The rule of a state code (exact, upper case); null for a code that is none of the 27.
ValidadorInscricao validadorInscricao(const QString &uf);

// "ISENTO" is valid for any state, the empty text is invalid, a state code outside the table is
// valid; otherwise the state's rule decides. The punctuation ". - / ," is ignored.
bool FValidaInscricaoEstadual(const QString &numero, const QString &uf);

} // namespace shell
