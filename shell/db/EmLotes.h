#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {

// A SELECT of the rows of many keys in a few round trips: `sql` holds "%1" where the IN list's
// markers go (":K0, :K1 ..."), run on the connection's kept reads (Conexao::leitura) in lists of
// 1, 2, 4 ... 32 markers, the last key repeated to fill one, so that a handful of texts stays
// prepared. `liga` binds the statement's other parameters; every row found reaches `linha` (a key
// given twice gives its rows once). No keys, no round trip.
void consultaEmLotes(Conexao &conexao, const QString &sql, const QStringList &chaves,
                     const std::function<void(Comando &)> &liga,
                     const std::function<void(const Linha &)> &linha);

// A key as the engine compares texts: trailing blanks do not count.
QString semBrancosAoFim(QString texto);

} // namespace db
