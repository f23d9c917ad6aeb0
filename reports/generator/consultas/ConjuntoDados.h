#pragma once
// A dataset of a layout's run as the layout's filters see it (a stored query or a query group, see
// reports/generator/execucao/Conjuntos.h): the parameters the layout's "Qy" rows bind and the filter
// its other rows set on the rows, both before it opens.

#include "shell/db/Valor.h"

#include <QString>

namespace relatorios::consultas {

class IConjuntoDados
{
public:
    virtual ~IConjuntoDados() = default;
    // Throws ErroDefinicao naming the parameter when the dataset has none of that name (any case).
    virtual void PConfereParametro(const QString &nome) = 0;
    // Binds the parameter to the value as it is typed (text, date-time, number, integer, boolean).
    virtual void PLigaParametro(const QString &nome, const db::Valor &valor) = 0;
    // The filter on the dataset's rows (empty: every row); a text that is not a filter throws
    // ErroDefinicao; set before the dataset opens.
    virtual void PDefineFiltro(const QString &texto) = 0;
};

} // namespace relatorios::consultas
