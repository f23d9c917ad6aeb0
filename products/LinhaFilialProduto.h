#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace produtos {

// The product's row of the branch in the standard grade ("0000"), with cost 0, when the branch has none
// yet; an existing row is left alone. Joins the caller's transaction; true when a row was made.
bool PGaranteLinhaFilial(db::Conexao &conexao, const QString &codProd, const QString &codEmpresa);

} // namespace produtos
