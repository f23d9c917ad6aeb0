#include "suppliers/LinhaFornecedor.h"

namespace fornecedores {

db::Resultado FLinhaFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = :F"),
                             {{QStringLiteral("F"), codFornec}});
}

} // namespace fornecedores
