#pragma once

#include "shell/db/Conexao.h"

namespace teste {

// Four pump fills: three not invoiced, read in this order (the second on nozzle "7", a code shorter
// than the others), and one of 14/03 already invoiced.
inline void insereAbastecimentos(db::Conexao &c)
{
    for (const char *sql : {
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2012-03-15', '08:30:00', "
             "'00012', 40, 'N')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2012-03-15', '09:05:10', "
             "'7', "
             "12.345, 'N')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2012-03-14', '17:00:00', "
             "'00003', 25.5, 'F')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2012-03-16', '06:00:00', "
             "'00001', 1000, 'N')",
         })
        c.executar(QString::fromUtf8(sql));
}

} // namespace teste
