#pragma once

#include <QString>
#include <QStringList>

// A cash account typed in a form against the accounts its list offers; the invoicing's payments and the
// purchase entry's payables share the rule.
namespace shell {

// The account as typed, without the mask's dots and blanks.
QString FContaCaixaDigitada(const QString &texto);
// Whether the account typed is one of `contas` (each compared without blanks).
bool FContaCaixaNaLista(const QString &texto, const QStringList &contas);

} // namespace shell
