#include "registers/LinhasContabeis.h"

namespace cadastros {

db::Resultado FLinhaOperacao(db::Conexao &conexao, const QString &codOper)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM CDOPERC WHERE CODOPER = :O"),
                             {{QStringLiteral("O"), codOper}});
}

db::Resultado FLinhaTransportadora(db::Conexao &conexao, const QString &codTranspt)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM TRANSPT WHERE CODTRANSPT = :T"),
                             {{QStringLiteral("T"), codTranspt}});
}

QString FFornecedorDaTransportadora(db::Conexao &conexao, const QString &codTranspt)
{
    const db::Resultado r = FLinhaTransportadora(conexao, codTranspt);
    return r.vazio() ? QString() : r.primeira().texto(u"CODEMFORNECE").trimmed();
}

} // namespace cadastros
