#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>

// The reversible forms in which the program keeps short secrets: the stored-password digits of
// the database (users' passwords, e-mail settings) and the scrambled credentials of
// "Corvane.ini". Character codes are those of the Windows code page the stored texts were
// written in (1252); a character outside it counts as '?'.
namespace shell {

// A stored password whose three-digit group is no character code.
class ErroSenhaArmazenada : public std::invalid_argument
{
public:
    explicit ErroSenhaArmazenada(const QString &texto)
        : std::invalid_argument(texto.toStdString()), m_texto(texto)
    {
    }
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// The first Tamanho characters of S, last first, each as its code in three digits ("abc", 3
// gives "099098097"). A shorter S is padded with blanks, so the result always has
// 3 x Tamanho digits.
QString FCodificaSenha(const QString &s, int tamanho);
// Quantidade three-digit groups of S read back into the text, padding blanks kept at its end.
// Throws ErroSenhaArmazenada for a group that is not three digits or above 255 (also when S
// is shorter than 3 x Quantidade).
QString FDecodificaSenha(const QString &s, int quantidade);

// The key of the ini scrambling. The files in the field were written with "QOPRUZ"; the
// environment variable CORVANE_CHAVE_INI, when set and not empty, replaces it, so that an
// installation can use its own without a new build.
QString ChaveIni();

// Position of C in "0584797612EBCDEFGHIJKLMNOPQRSTUVWXYZ" (the first one of a repeated
// character), 0 for a character not in it (lower-case letters included).
int FIndiceAlfabeto36(QChar c);
// The code of the character a pair gives in the state Estado; fewer than 2 characters give 0.
int FDesembaralhaPar(QStringView par, quint16 estado);
// The state after the pair number N (from 1), with the key character N mod its length.
void PAvancaEstado(quint16 &estado, int n, QStringView chave);
// The plain text of a scrambled "Corvane.ini" value: one character per pair of S, up to the
// first character with code 0 (an odd last character gives one).
QString FDesembaralhaIni(const QString &s);

} // namespace shell
