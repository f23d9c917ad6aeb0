#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"

#include <QString>

// The register rows the accounting formulas of a purchase read whole (TAB_<set>.<field>), every key bound.
namespace cadastros {

// CDOPERC of the operation; empty when none.
db::Resultado FLinhaOperacao(db::Conexao &conexao, const QString &codOper);
// TRANSPT of the carrier; empty when none.
db::Resultado FLinhaTransportadora(db::Conexao &conexao, const QString &codTranspt);
// The supplier code a carrier is registered as (TRANSPT.CODEMFORNECE); empty when none.
QString FFornecedorDaTransportadora(db::Conexao &conexao, const QString &codTranspt);

} // namespace cadastros
