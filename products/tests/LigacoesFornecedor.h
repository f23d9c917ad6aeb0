#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

namespace teste {

// A product's supplier links as "supplier/main/supplier's code", in supplier order, blank-separated.
inline QString ligacoesFornecedor(db::Conexao &cx, const QString &codProd)
{
    QStringList l;
    for (const db::Linha &r : cx.consultar(QStringLiteral("SELECT CODFORNEC, PRINCIPAL, CODPRODFORNEC FROM "
                                                          "RELPRFO WHERE CODPROD = :PCOD ORDER BY 1"),
                                           {{QStringLiteral("PCOD"), codProd}}))
        l << r.texto(u"CODFORNEC") + u'/' + r.texto(u"PRINCIPAL") + u'/' + r.texto(u"CODPRODFORNEC");
    return l.join(u' ');
}

} // namespace teste
