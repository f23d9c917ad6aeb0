#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/db/Valor.h"

#include <QStringList>

namespace teste {

// The rows a query reads as "a|b|c" texts, so that a table's content is checked in one assertion.
inline QStringList linhasTexto(db::Conexao &cx, const QString &sql)
{
    QStringList r;
    for (const auto &l : cx.consultar(sql)) {
        QStringList campos;
        for (int i = 0; i < l.quantidade(); ++i)
            campos << db::paraTexto(l.valor(i));
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace teste
