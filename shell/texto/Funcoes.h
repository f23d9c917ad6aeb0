#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <stdexcept>

// Small free-standing helpers that every unit calls: fixed-width codes, texts for the text
// printers, character filters, money rounding, number texts, month names and the status texts
// of receivables and payables. Positions and widths count characters; a blank in trimming is
// any character with code 0 to 32.
namespace shell {

// A text that is no number or no date. Routines that read one from a text let it reach the
// caller.
class ErroConversao : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// Casing of the ASCII letters only: accented letters keep their case ("Março" gives "MARçO").
QString FMaiusculas(const QString &s);
QString FMinusculas(const QString &s);

// --- Padding, cutting and aligning ---

// S trimmed, its rightmost Tamanho characters, "0" in front up to Tamanho; Tamanho <= 0 gives
// the trimmed text.
QString FZeroEsquerda(const QString &s, int tamanho);
// The same padding as the electronic documents and the boletos write their codes: S trimmed of
// Unicode blanks (the other control characters stay), N zeros for an empty S, "" for N <= 0.
QString FZerosEsquerdaNFe(const QString &s, int n);
// Blanks in front up to Tamanho; never cuts.
QString FEspacosEsquerda(int tamanho, const QString &s);
// Caractere in front up to Tamanho, a longer text keeps its rightmost characters; <= 0 gives "".
QString FCompletaEsquerda(const QString &s, int tamanho, QChar caractere);
// Caractere behind up to Tamanho, a longer text keeps its first characters; <= 0 gives "".
QString FCompletaDireita(const QString &s, int tamanho, QChar caractere);
// The first Largura characters trimmed, blanks behind up to Largura; <= 0 gives "".
QString FAlinhaEsquerda(const QString &s, int largura);
// The last Largura characters (not trimmed), blanks in front up to Largura; <= 0 gives S.
QString FAlinhaDireita(const QString &s, int largura);
// Blanks on both sides, the odd one in front; a longer text is cut on the right; <= 0 gives "".
QString FCentraliza(const QString &s, int largura);
QString FEspacos(int n);
QString FReplica(const QString &s, int n);
// The last N characters; N <= 0 gives "".
QString FDireita(const QString &s, int n);

// --- Searching and replacing ---

// Case-sensitive; the empty Sub is found in any non-empty S, nothing is found in an empty S.
bool FContem(const QString &sub, const QString &s);
// Every occurrence of Antigo replaced, the rightmost first and again until none is left, so
// occurrences that a replacement forms with its neighbours go too ("abb", "ab" -> "a" gives
// "a"). An empty Antigo gives S; a Novo containing Antigo replaces each occurrence of S once.
QString FSubstituiTexto(const QString &s, const QString &antigo, const QString &novo);
// 1-based position of the last character of S equal to C (one character); 0 when none.
int FUltimaPosicao(const QString &s, const QString &c);

// --- Character filters ---

QString FSomenteNumeros(const QString &s);
// S trimmed, keeping the digits and ",".
QString FSomenteNumerosVirgula(const QString &s);
// Only the ASCII letters.
QString FSomenteLetras(const QString &s);
// True when every character is "0".."9"; true for the empty text.
bool FSoDigitos(const QString &s);
int FValorDigito(QChar c);
QChar FCharDigito(int n);

// --- Numbers ---

// Half away from zero at Decimais places; Decimais <= 0 rounds to a whole number. The money
// rounding applied before comparing amounts.
Decimal FArredonda(int decimais, const Decimal &valor);
// Half away from zero at Decimais places; negative Decimais round to tens, hundreds...
Decimal FArredondaValor(int decimais, const Decimal &valor);
// Cents by mode: 0 half away from zero, 1 half to even, 2 toward zero; any other mode, and a
// value with at most one decimal in modes 1 and 2, give Valor unchanged.
Decimal FArredondaCentavos(int modo, const Decimal &valor);
// Cut toward zero after Decimais places; Decimais <= 0 drops every decimal.
Decimal FTruncaDecimais(int decimais, const Decimal &valor);
// Valor through the number mask (see formataMascara), blanks in front up to the mask's length;
// a longer result is not cut.
QString FFormataNumero(const QString &mascara, const Decimal &valor);
// A number as a clerk types it in any editor or grid cell; every reader of a typed number goes
// through here, so that one text means one value on every screen. Blanks around are ignored and a
// "-" or "+" may come first (callers refuse a sign where it makes no sense). Then:
// - a comma is the decimal separator, only one; dots before it group thousands by three
//   ("1.500,00", "12.345,6", "1500,5", ",5"); no dot after it;
// - without a comma, two or more dots group thousands by three ("1.500.000");
// - without a comma, one dot is the decimal separator typed on the numeric keypad ("2.5",
//   "12.50", "0.750"), except in a field of fewer than three decimals (`decimais` 0 to 2) when it
//   has the shape of a thousands group: 1 to 3 digits not starting with 0, the dot, exactly three
//   digits. A money amount never has three decimals, so there "1.500" is 1500; in a quantity of
//   three decimals, or when the field's decimals are not known (-1), it is 1.5.
// Anything else is no number: blank, letters, blanks inside, a second comma, a dot after the
// comma, groups not of three, a sign not in front. More decimals than the field holds are read
// as typed; rounding or refusing them is the caller's.
std::optional<Decimal> FLeNumeroDigitado(QStringView texto, int decimais = -1);
// FLeNumeroDigitado where blank or no number is 0 (sums and totals of what is on screen).
Decimal FValorDigitado(const QString &texto, int decimais = -1);
// FLeNumeroDigitado where the empty text is 0; throws ErroConversao for a text that is no number.
Decimal FTextoParaValor(const QString &s, int decimais = -1);
// Valor with mask "#" or "#.00..." and zeros in front, the last Largura characters; the
// decimal separator counts in the width (8, 2, 12.5 gives "00012,50"). A negative value keeps
// its sign in front ("-0005" for -5 in width 5).
QString FNumeroZerosEsquerda(int largura, int decimais, const Decimal &valor);

// --- Dates and names (dates in texts are "dd/mm/yyyy") ---

// The text read as a 32-bit integer: an optional sign and decimal digits, nothing else.
// Throws ErroConversao.
int textoParaInteiro(const QString &s);
// The text read as a date "dd/mm/yyyy": blanks around each part are allowed, day and month may
// have one digit, the year has four. Throws ErroConversao for anything else or an impossible
// date.
QDate textoParaData(const QString &s);
// The dates a station can mean, the only ones written: the engine's far years (0001, 9999) would
// come back from a procedure as a range error, and a typing slip is no date anyone keeps.
inline constexpr int kAnoMinimoGravado = 1900;
inline constexpr int kAnoMaximoGravado = 2099;
bool FDataGravavel(const QDate &d);
// textoParaData for a date about to be written: one outside 01/01/1900..31/12/2099 also throws
// ErroConversao. Periods of searches keep textoParaData (their open end is 2999).
QDate textoParaDataGravada(const QString &s);
// A date field with nothing typed: only its mask's slashes, underscores and blanks.
bool FDataEmBranco(const QString &texto);
// The text as a date "dd/MM/yyyy" exactly; an invalid date for anything else (a blank field too).
QDate FDataDoTexto(const QString &texto);

// "Janeiro" .. "Dezembro" for 1 to 12; "" otherwise.
QString FNomeMes(int n);
// FNomeMes of the integer in S; throws ErroConversao.
QString FNomeMesStr(const QString &s);
// The date in words: "QUINZE DE MARçO DE DOIS MIL E VINTE E QUATRO  " for 15/03/2024 (the
// year ends with two blanks, the day "01" is "PRIMEIRO"). Throws ErroConversao.
QString FDataExtenso(const QString &data);
// The instalment letters as a spreadsheet names its columns: 1 "A", 26 "Z", 27 "AA", 703 "AAA".
QString FLetraParcela(int n);
// Last day of the date's month, "dd/mm/yyyy". Throws ErroConversao.
QString FUltimoDiaMes(const QString &data);
// First and last day of the date's month. Throws ErroConversao.
void PPeriodoMes(const QString &data, QDate &inicio, QDate &fim);

// --- Status texts of receivables and payables ---

// Payables movement type (one character); 14 characters, "Indefinido ???" when unknown.
QString FDescTipoMovPag(const QString &codigo);
// Receivables movement type (two characters); 14 characters, "Indefinido ???" when unknown.
QString FDescTipoMovRec(const QString &codigo);
// Side of the client's account: "C", "D" or " ".
QString FNaturezaTipoMovRec(const QString &codigo);
// Title status for Tipo "R" (16 characters); "" for any other type or code.
QString FDescSituacaoTitulo(const QString &tipo, const QString &situacao);

} // namespace shell
