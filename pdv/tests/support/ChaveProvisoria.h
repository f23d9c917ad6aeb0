#pragma once

#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QStringList>

#include <map>

// A new sale numbered at its end is written under a provisional key; these find what it left.
namespace teste {

// The key the next such sale takes: "P" and 7 base-36 places of the next cash-ledger order number.
inline QString chaveProvisoriaSeguinte(db::Conexao &c)
{
    const std::int64_t n =
        c.consultar(S("SELECT GEN_ID(G_NUMORD, 0) + 1 AS N FROM RDB$DATABASE")).primeira().inteiro(u"N");
    return S("P") + QString::number(n, 36).toUpper().rightJustified(7, u'0');
}

// "TABLE.COLUMN" of every text column of the database's own tables that holds `texto`.
inline QStringList colunasCom(db::Conexao &c, const QString &texto)
{
    std::map<QString, QStringList> tabelas;
    for (const db::Linha &l : c.consultar(
             S("SELECT TRIM(RF.RDB$RELATION_NAME) AS T, TRIM(RF.RDB$FIELD_NAME) AS C FROM "
               "RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
               "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE "
               "COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND F.RDB$FIELD_TYPE IN "
               "(14, 37)")))
        tabelas[l.texto(u"T")] << l.texto(u"C");
    QStringList achadas;
    for (const auto &[tabela, colunas] : tabelas)
        for (const QString &coluna : colunas)
            if (c.consultar(
                     S("SELECT FIRST 1 1 AS N FROM \"%1\" WHERE \"%2\" CONTAINING CAST(:X AS VARCHAR(100))")
                         .arg(tabela, coluna),
                     {{S("X"), texto}})
                    .quantidade() > 0)
                achadas << tabela + u'.' + coluna;
    return achadas;
}

} // namespace teste
