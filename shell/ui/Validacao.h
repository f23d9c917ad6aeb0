#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

class QLineEdit;
class QWidget;

// The date and amount checks applied to the edits of a form: on failure the message is shown,
// the edit's tab page (when its direct parent is one) comes to the front and the edit gets the
// focus, so the caller only has to stop on false. A disabled edit always passes.
namespace shell {

// A form's date completion: the program's century pivot, the suspicious-date warning shown at once.
QString completaDataNaTela(const QString &texto, const QDate &hoje = QDate::currentDate());

// Completes the typed date, rewrites it as "dd/mm/yyyy"; a blank date fails, an impossible one
// fails and is cleared. A masked edit is read by positions, its blank character as a blank.
bool FValidaData(QLineEdit *edit, const QString &nome);
// Completes both dates; speaks only of the edit being left (Qual "Ini" or "Fim"), which is
// cleared when its date is impossible or out of order with the other one.
bool FValidaPeriodo(QLineEdit *edIni, QLineEdit *edFim, const QString &nomeIni, const QString &nomeFim,
                    const QString &qual, bool marca);

} // namespace shell
