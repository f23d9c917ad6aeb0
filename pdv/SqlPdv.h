#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <utility>
#include <vector>

namespace pdv {

// A parameter list built up piece by piece (a key, then what one statement adds to it); the layer's
// own list is an initializer_list.
using ParametrosSql = std::vector<std::pair<QString, db::Valor>>;

// Runs `sql` with every value bound by name: a name the statement lacks throws db::ErroUso, as the
// layer's own lists do.
inline db::Resultado rodaSql(db::Conexao &conexao, const QString &sql, const ParametrosSql &parametros)
{
    db::Comando comando(conexao, sql);
    for (const auto &[nome, valor] : parametros)
        comando.bind(nome, valor);
    return comando.executar();
}

} // namespace pdv
