#pragma once

#include <QString>
#include <QStringList>

// The text forms of the status and product-group pickers: statuses "'001','004'", groups
// "001/005/012".
namespace clientes {

// The statuses ticked on opening: each code that occurs in the current text.
QStringList FStatusMarcados(const QStringList &codigos, const QString &atual);
// The ticked codes, in list order, quoted and joined by ",".
QString FTextoStatus(const QStringList &marcados);

// The group codes of "001/005", trimmed, in order.
QStringList FGruposDoTexto(const QString &texto);
// A group toggled: removed when chosen, added at the end otherwise.
void FAlternaGrupo(QStringList &marcados, const QString &codigo);
QString FTextoGrupos(const QStringList &marcados);

} // namespace clientes
