#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>

// Checks of typed dates, periods and amounts. The checks answer a refusal (box "Alerta" for the dates)
// and what the form must do with its fields; the widget wrappers in shell/ui show it and apply that
// to the edits.
namespace shell {

// The text of a date edit nobody typed in.
inline constexpr QStringView DataEmBranco = u"  /  /    ";

// Completes a partly typed "dd/mm/yyyy": a missing year is today's, a missing month too; a
// two-digit year goes to 20yy when below `anoBase` (the session's century pivot), else 19yy; a
// one-digit year the same way; a three-digit one gets the first digit of today's year; four digits
// stay. A year that closes up to three digits ("2 24") comes back as it is, with the suspicious-date
// warning in `suspeita` (left empty when there is none) for the form to show. An empty date stays
// empty. Throws ErroConversao when the year places hold other than digits and blanks.
QString FCompletaData(const QString &texto, const QDate &hoje, int anoBase, QString &suspeita);
// The same, the warning (box "Alerta") added to `avisos`, which the form shows before its own box.
QString FCompletaData(const QString &texto, const QDate &hoje, int anoBase, std::vector<Aviso> &avisos);

// True when S is a 32-bit integer: an optional sign and decimal digits.
bool FValidaInteiro(const QString &s);
// True when S is a possible date "dd/mm/yyyy".
bool FDataValida(const QString &s);

// What a date check says about its edit: the refusal clears the edit when asked, and carries the
// suspicious-year warning (either answer).
struct ResultadoData
{
    QString texto; // the completed text, rewritten in full when valid
    Recusa recusa{};
    bool ok() const { return recusa.aceita(); }
};

// The date edit's text completed and rewritten in full; a blank or impossible date is refused
// ("<Nome> não pode ficar em branco." or "<Nome> inválida.  "), an impossible one also cleared. The
// caller focuses the edit when this fails. `anoBase` is the session's century pivot.
ResultadoData validaData(const QString &texto, const QString &nome, const QDate &hoje, int anoBase);

struct ResultadoPeriodo
{
    enum class Campo
    {
        Nenhum,
        Inicial,
        Final
    };

    QString textoIni; // the edits' new texts
    QString textoFim;
    Campo foco = Campo::Nenhum; // the edit to focus (and clear when the refusal asks) when this fails
    Recusa recusa{};
    bool ok() const { return recusa.aceita(); }
};

// A period of two date edits: both texts are completed; messages speak only of the edit being
// left (Qual "Ini" or "Fim"): a blank or impossible date of that edit fails, a final date before
// the initial one fails; anything about the other edit passes. Equal dates are a period.
// Marca is accepted from the callers and changes nothing.
ResultadoPeriodo validaPeriodo(const QString &textoIni, const QString &textoFim, const QString &nomeIni,
                               const QString &nomeFim, const QString &qual, bool marca, const QDate &hoje,
                               int anoBase);

// Accepted when the amount is above zero; else "<Nome> não pode ser menor ou igual a zero!".
Recusa validaMaiorZero(const Decimal &valor, const QString &nome);

// --- Stored texts: one rule for every text field, in the forms and in the savers ---

// True when S holds a control character (C0, DEL or C1): NUL, CR, LF, TAB, ESC and the rest, which
// would cut a stored text or reach a printer stream as a command.
bool FTemCaractereControle(const QString &s);
// A remark's text as stored: its control characters dropped, but its line breaks (CR, LF) kept.
QString FTextoMemoGravado(const QString &s);
// Empty when S may be stored in the field named `campo`; else "<campo> não pode conter caracteres de
// controle!".
QString FRecusaCaractereControle(const QString &s, const QString &campo);
// The writers' form of the rule: throws ErroNegocio with that text.
void exigeSemCaractereControle(const QString &s, const QString &campo);
// A name the row needs: throws ErroNegocio `mensagemBranco` when S is empty or only blanks, and the
// control-character refusal naming `campo` when it holds one.
void exigeNomePreenchido(const QString &s, const QString &campo, const QString &mensagemBranco);

// --- Stored amounts: one rule for every number a saver writes ---

// The room of a numeric column: the largest value it holds (NUMERIC(18,4): 99999999999999.9999;
// an INTEGER: 2147483647) and the decimals a value is rounded to when it is written.
struct CapacidadeNumerica
{
    Decimal maximo;
    int casas = 0;
};
// A column of the catalogue: NUMERIC(precisao, casas), or a plain integer of `bytes` (precisao 0).
CapacidadeNumerica FCapacidadeColuna(int precisao, int casas, int bytes);
// Empty when VALOR, rounded to the column's decimals, fits it (either sign); else "<campo> maior
// que o campo permite (99.999.999.999.999,9999)!", for a saver to refuse before any write: past the
// column the engine would refuse it in its own words, or the value would not reach it whole.
QString FRecusaValorForaDoCampo(const Decimal &valor, const CapacidadeNumerica &capacidade,
                                const QString &campo);
// The writers' form of the rule: throws ErroNegocio with that text.
void exigeValorNoCampo(const Decimal &valor, const CapacidadeNumerica &capacidade, const QString &campo);

} // namespace shell
