#pragma once
// The city of an imported document's party (an NF-e's emitter), registered or completed in CIDADES.
#include "shell/db/Conexao.h"

#include <QString>

namespace cadastros {

// The CODCIDADE of the municipality `codMunicipio` (its 7-digit code): the row that holds it; else the
// rows named `cidade` in `uf` take the code (all of them, none created); else a new city under the next
// code (the greatest plus one, 5 digits; a code another workstation saved first is passed over), the
// name cut to 30. Without a municipality code, the first row of that name and state. Empty when there
// is neither a code nor a name with its state. Inside the caller's transaction; values bound.
QString PGravaCidadeMunicipio(db::Conexao &conexao, const QString &codMunicipio, const QString &cidade,
                              const QString &uf);

} // namespace cadastros
