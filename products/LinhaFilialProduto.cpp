#include "LinhaFilialProduto.h"

#include "shell/db/Transacoes.h"

namespace produtos {

bool PGaranteLinhaFilial(db::Conexao &conexao, const QString &codProd, const QString &codEmpresa)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGaranteLinhaFilial"));
    return conexao.executar(
               QStringLiteral(
                   "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) SELECT :P, :E, "
                   "'0000', 0 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM COMPPROD WHERE "
                   "CODPROD = :P2 AND CODEMPRESA = :E2 AND CODGRADE = '0000')"),
               {{QStringLiteral("P"), codProd},
                {QStringLiteral("E"), codEmpresa},
                {QStringLiteral("P2"), codProd},
                {QStringLiteral("E2"), codEmpresa}}) > 0;
}

} // namespace produtos
