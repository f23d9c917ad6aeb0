#pragma once

#include "shell/db/Conexao.h"

#include <utility>
#include <vector>

// A parameter list that can be built up piece by piece (the layer's own list is an
// initializer_list), bound by name on a prepared statement.
namespace posto {

using ParametrosSql = std::vector<std::pair<QString, db::Valor>>;

inline db::Resultado executaSql(db::Conexao &conexao, const QString &sql, const ParametrosSql &parametros)
{
    db::Comando c = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        c.bind(nome, valor);
    return c.executar();
}

} // namespace posto
