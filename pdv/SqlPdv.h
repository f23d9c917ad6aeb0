#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pdv {

// A parameter list built up piece by piece (a key, then what one statement adds to it); the layer's
// own list is an initializer_list.
using ParametrosSql = std::vector<std::pair<QString, db::Valor>>;

// Runs `sql` with every value bound by name: a name the statement lacks throws db::ErroUso, as the
// layer's own lists do. Kept by the connection's GuardaComandos like the layer's own calls.
inline db::Resultado rodaSql(db::Conexao &conexao, const QString &sql, const ParametrosSql &parametros)
{
    const QStringList nomes = db::nomesParametrosSql(sql);
    for (const auto &par : parametros)
        if (!nomes.contains(par.first.toUpper()))
            throw db::ErroUso(QStringLiteral("Parâmetro %1 não existe no comando: %2").arg(par.first, sql));
    return conexao.consultarComPresentes(sql, parametros);
}

} // namespace pdv
