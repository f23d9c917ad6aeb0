#pragma once

// The generated database of 100,000 products, each with two grades in three branches (600,000
// COMPPROD rows), that the product benchmarks share ("produtos-100k.fdb" beside the program).
#include "bench/BancoGerado.h"

namespace bancada {

inline const char *kGeraProdutos =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(60); BEGIN WHILE (I < 100000) DO BEGIN "
    "N = DECODE(MOD(I, 10), 0, 'PARAFUSO', 1, 'PORCA', 2, 'ARRUELA', 3, 'OLEO', 4, 'FILTRO', 5, 'CORREIA', "
    "6, 'LAMPADA', 7, 'PALHETA', 8, 'ADITIVO', 'VELA') || ' ' || "
    "DECODE(MOD(I / 10, 8), 0, 'SEXTAVADO', 1, 'ZINCADO', 2, 'INOX', 3, 'SINTETICO', 4, 'MOTOR', "
    "5, 'AR', 6, 'FAROL', 'DIANTEIRO') || ' ' || :I; "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3, REFERENCIA, REFFABRICANTE, "
    "UNIDADESAIDA, PRECO, ATIVO, CODGRUPO) VALUES (LPAD(:I, 6, '0'), :N, 'LINHA ' || MOD(:I, 50), "
    "'COD ' || :I, 'R' || :I, 'F' || :I, 'UN', 10, 'S', LPAD(MOD(:I, 20), 3, '0')); "
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, PRECOMEDIO) "
    "SELECT LPAD(:I, 6, '0'), E.E, G.G, MOD(:I, 97), 0, 5, 5 FROM "
    "(SELECT '01' AS E FROM RDB$DATABASE UNION ALL SELECT '02' FROM RDB$DATABASE UNION ALL "
    "SELECT '03' FROM RDB$DATABASE) E CROSS JOIN "
    "(SELECT '0001' AS G FROM RDB$DATABASE UNION ALL SELECT '0002' FROM RDB$DATABASE) G; "
    "I = I + 1; END END";

struct BancoProdutos
{
    db::Conexao::Parametros parametros =
        bancada::FBancoGerado(QStringLiteral("produtos-100k.fdb"), [](db::Conexao &c) {
            c.executarDireto(QString::fromLatin1(kGeraProdutos));
            c.executarDireto(QStringLiteral("SET STATISTICS INDEX PRODUTO_DESCRICAO"));
        });
};

} // namespace bancada
