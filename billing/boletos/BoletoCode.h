#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

namespace boletos {

// The collection bar code (44 digits) and its digitable line (47 digits) as every bank prints them.
namespace BoletoCode {

// Days from 07/10/1997 to the due date; after 21/02/2025 (9999) the count restarts at 1000 on
// 22/02/2025 and goes on in cycles of 9000 days. No due date: 0. A date before 03/07/2000 has no
// factor and throws shell::ErroNegocio.
int fatorVencimento(const QDate &vencimento);

// Check digit over the digits of `numero` with weights 2,1,2,1... from the right.
int modulo10(QStringView numero);
// General digit of the 43 other digits of a bar code: weights 2..9 from the right, 0, 10 and 11 as 1.
int digitoGeral(QStringView numero43);

// Bar code of bank (3 digits), currency "9", the due factor, the value (at most 99,999,999.99)
// and the 25-digit free field; throws shell::ErroNegocio for a malformed input.
QString codigoBarras(const QString &banco, const QDate &vencimento, const Decimal &valor,
                     const QString &campoLivre);

// The 47 digits of the line of a valid bar code, and the line as printed
// ("AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D FFFFVVVVVVVVVV").
QString linhaDigitavel(const QString &codigoBarras);
QString formataLinha(const QString &linha47);

// A typed line (dots and blanks allowed) checked field by field; the bar code when valid,
// else the reason in `erro`.
struct LinhaConferida
{
    QString codigoBarras;
    QString erro;
    bool valida() const { return erro.isEmpty(); }
};
LinhaConferida confereLinha(const QString &digitada);

} // namespace BoletoCode
} // namespace boletos
