#pragma once

#include "tests/support/LinhasTexto.h"

#include <map>

namespace teste {

// Every user table of the database, read from the system catalogue, each row as text, sorted: what a unit
// rolled back must leave exactly as it found.
inline std::map<QString, QStringList> fotografiaBanco(db::Conexao &cx)
{
    std::map<QString, QStringList> r;
    for (const db::Linha &t : cx.consultar(
             QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE "
                            "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"))) {
        const QString nome = t.texto(u"T");
        QStringList linhas = linhasTexto(cx, QStringLiteral("SELECT * FROM ") + nome);
        linhas.sort();
        r[nome] = linhas;
    }
    return r;
}

// The rows one picture has and the other lacks, table by table ("- " gone, "+ " new); empty when equal.
inline QStringList diferencasBanco(const std::map<QString, QStringList> &antes,
                                   const std::map<QString, QStringList> &depois)
{
    QStringList r;
    for (const auto &[tabela, linhas] : depois) {
        const auto a = antes.find(tabela);
        const QStringList anteriores = a == antes.end() ? QStringList() : a->second;
        if (anteriores == linhas)
            continue;
        r << tabela;
        for (const QString &l : anteriores)
            if (!linhas.contains(l))
                r << QStringLiteral("- ") + l;
        for (const QString &l : linhas)
            if (!anteriores.contains(l))
                r << QStringLiteral("+ ") + l;
    }
    for (const auto &[tabela, linhas] : antes)
        if (!depois.contains(tabela))
            r << QStringLiteral("- tabela ") + tabela;
    return r;
}

} // namespace teste
