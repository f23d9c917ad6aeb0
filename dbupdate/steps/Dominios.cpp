#include "dbupdate/Passos.h"

namespace dbupdate {

// The column domains every table is written with.
std::vector<Passo> passosDominios()
{
    return {
        {QStringLiteral("Dominios"),
         [](Esquema &e) {
             for (int n : {1, 2, 3, 4, 6, 7, 8, 10, 12, 14, 15, 16, 20})
                 e.dominio(QStringLiteral("CHAR%1").arg(n), QStringLiteral("CHAR(%1)").arg(n));
             for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  12,  14,  15,  18, 20,
                           25, 30, 35, 40, 45, 50, 60, 70, 80, 100, 120, 150, 200, 250})
                 e.dominio(QStringLiteral("VARCHAR%1").arg(n), QStringLiteral("VARCHAR(%1)").arg(n));
             // Amounts, prices and quantities: exact, four decimals.
             e.dominio(QStringLiteral("NUMERICO"), QStringLiteral("NUMERIC(18,4)"));
             e.dominio(QStringLiteral("INTEIRO"), QStringLiteral("INTEGER"));
             e.dominio(QStringLiteral("DATA"), QStringLiteral("DATE"));
             e.dominio(QStringLiteral("HORA"), QStringLiteral("TIME"));
             e.dominio(QStringLiteral("DATAHORA"), QStringLiteral("TIMESTAMP"));
             e.dominio(QStringLiteral("BLOB50"), QStringLiteral("BLOB SUB_TYPE TEXT SEGMENT SIZE 50"));
             e.dominio(QStringLiteral("BLOBBINARIO"), QStringLiteral("BLOB SUB_TYPE BINARY SEGMENT SIZE 80"));
         }},
    };
}

} // namespace dbupdate
