#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// The serials a sister branch shipped with a transfer, entered in the receiving branch.
namespace shell {

// The current serials (MOVATUAL "S") that left branch `codEmpresaOrigem` with order `pedido` (type 51) for
// client `cliente` get a row in the session's branch: type "01", the entry's invoice `documento`, supplier
// `fornecedor`, sequence 1, the session's movement date, value 0, the shipped row's cost, ULTIMOMOV 1. The
// shipped rows are left as they are. Joins the caller's transaction; returns how many rows were written.
int PCopiaSeriesTransferencia(db::Conexao &conexao, const Sessao &sessao, const QString &codEmpresaOrigem,
                              const QString &pedido, const QString &cliente, const QString &documento,
                              const QString &fornecedor);

} // namespace shell
