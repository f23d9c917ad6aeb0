#include "stock/ContextoPedido.h"

#include "shell/db/Conexao.h"

namespace estoque {

bool FEncerraTemCodEmpresa(db::Conexao &conexao)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                                   "RDB$FIELD_NAME = :C"),
                    {{QStringLiteral("T"), QStringLiteral("ENCERRA")},
                     {QStringLiteral("C"), QStringLiteral("CODEMPRESA")}})
                .vazio();
}

} // namespace estoque
