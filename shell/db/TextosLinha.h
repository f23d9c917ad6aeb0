#pragma once

#include "shell/db/Resultado.h"

#include <QHash>
#include <QString>

namespace db {

// Every column of a row as trimmed text by its upper-cased name: how the rules read an operation
// or a parameter row whose columns vary with the database's age.
inline QHash<QString, QString> textosDaLinha(const Linha &linha)
{
    QHash<QString, QString> r;
    for (int i = 0; i < linha.quantidade(); ++i)
        r.insert(linha.colunas().nomes().at(i).toUpper(), paraTexto(linha.valor(i)).trimmed());
    return r;
}

} // namespace db
