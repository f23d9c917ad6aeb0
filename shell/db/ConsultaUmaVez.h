#pragma once

#include "shell/db/Conexao.h"

namespace shell {

// A register's row read by its key (an operation, a payment term, a branch's cash period or
// balance): while a ParametrosLidosUmaVez lives on the connection, the same statement with the
// same values is read once and answered from memory, so a closing whose writers read it several
// times pays one round trip, and can pay it before it takes any shared row. Without one it is a
// plain consultar. Only for rows the work inside that scope never writes. With `tabelas` (a small
// register's, changed rarely) the row is remembered between scopes too, until one of them changes
// (db::Conexao::consultarLembrando).
db::Resultado FConsultaUmaVez(db::Conexao &conexao, const QString &sql, db::ListaParametros parametros = {},
                              const QStringList &tabelas = {});

} // namespace shell
