#pragma once

#include "shell/db/Conexao.h"

#include <QStringList>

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

// "IN (:C0, :C1, ...)" over the values, one bound parameter each named prefix + index;
// "IN ('')" matches nothing.
inline QString FListaIn(const QStringList &valores, const QString &prefixo, ParametrosSql &p)
{
    if (valores.isEmpty())
        return QStringLiteral("IN ('')");
    QStringList nomes;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        nomes << QLatin1Char(':') + nome;
        p.emplace_back(nome, valores.at(i));
    }
    return QStringLiteral("IN (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace posto
