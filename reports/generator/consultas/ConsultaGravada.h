#pragma once
// A stored query of GREL_QUERY with the types of its parameters (GREL_QUERY_PARAM), run as one
// read-only SELECT: prepared in the connection's read-only transaction, refused unless the engine
// reports a plain select, its parameters bound (never written into the text).

#include "shell/db/Resultado.h"

#include <QString>

#include <utility>
#include <vector>

namespace db {
class Conexao;
}

namespace relatorios::consultas {

struct ConsultaGravada
{
    int codigo = 0;
    QString sql;
    // Parameter name (upper case, trimmed) and TIPOPARAM: "D" date-time, "N" number, else text.
    std::vector<std::pair<QString, QString>> tipos;
    QString tipoDe(const QString &parametro) const;
};

// Reads the query and its parameters' types; a code with no row gives an empty text (refused when run).
ConsultaGravada FLeConsultaGravada(db::Conexao &conexao, int codigo);

// The value as the parameter's type reads it (integer, number, date-time or text); null stays null.
db::Valor FValorDoTipo(const QString &tipoParam, const db::Valor &valor);

// Runs the query with `valores` (name, value) bound by the parameters' types. Every parameter of
// the text must be among `valores` (a null counts); one left out, a statement that is not a plain
// select, more than one statement, or a text the engine refuses throws ErroDefinicao naming the
// query's code, and so is a call while the connection holds an explicit transaction (the statement
// would join it). Writes inside a selectable procedure fail in the read-only transaction.
db::Resultado FExecutaConsultaGravada(db::Conexao &conexao, const ConsultaGravada &consulta,
                                      const std::vector<std::pair<QString, db::Valor>> &valores);

} // namespace relatorios::consultas
