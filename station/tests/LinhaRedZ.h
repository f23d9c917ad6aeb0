#pragma once

#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QDate>

namespace teste {

// A stored Reduction Z row of `empresa` with its grand total and net sales.
inline void gravaLinhaRedZ(db::Conexao &c, const char *empresa, const char *pdv, const QDate &data,
                           const char *total, const char *liquido = "0")
{
    c.executar(S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL, TOTVENDLIQ) "
                 "VALUES (:E, :P, :D, '0001', :T, :L)"),
               {{S("E"), QString::fromLatin1(empresa)},
                {S("P"), QString::fromLatin1(pdv)},
                {S("D"), data},
                {S("T"), D(total)},
                {S("L"), D(liquido)}});
}

} // namespace teste
