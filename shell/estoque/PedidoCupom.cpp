#include "PedidoCupom.h"

namespace shell {

QString FNumeroPedidoCupom(const QString &pdv, const QString &cupom)
{
    return pdv.mid(2, 2) + cupom;
}

QString FSqlNumeroPedidoCupom(const QString &colunaPdv, const QString &colunaCupom)
{
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 2) || %2").arg(colunaPdv, colunaCupom);
}

} // namespace shell
