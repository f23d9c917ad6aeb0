#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringView>

#include <optional>

// How invoicing reads the columns of rows that may lack them: an older database without the column,
// a null or no row at all reads as empty or 0.
namespace faturamento::colunas {

inline QString texto(const db::Linha *l, QStringView coluna)
{
    return l && l->temColuna(coluna) && !l->nulo(coluna) ? l->texto(coluna).trimmed() : QString();
}
inline bool sim(const db::Linha *l, QStringView coluna)
{
    return texto(l, coluna).toUpper() == QLatin1String("S");
}
inline Decimal valor(const db::Linha *l, QStringView coluna)
{
    return l && l->temColuna(coluna) && !l->nulo(coluna) ? l->decimal(coluna) : Decimal(0);
}
// The single row of a parameter table; none when it is empty.
inline std::optional<db::Linha> linhaUnica(db::Conexao &conexao, const QString &sql,
                                           db::ListaParametros p = {})
{
    const db::Resultado r = conexao.consultar(sql, p);
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace faturamento::colunas
