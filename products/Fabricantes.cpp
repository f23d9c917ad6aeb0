#include "Fabricantes.h"

#include <QRegularExpression>

namespace produtos {

QString FFabricanteDoCnpj(db::Conexao &conexao, const QString &cnpj, const QString &exceto)
{
    QString digitos = cnpj;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODFABRIC FROM CADFABR "
                       "WHERE REPLACE(REPLACE(REPLACE(CGCCPF, '.', ''), '/', ''), '-', '') = :PDIGITOS "
                       "AND CODFABRIC IS DISTINCT FROM :PCODIGO ORDER BY CODFABRIC"),
        {{QStringLiteral("PDIGITOS"), digitos},
         {QStringLiteral("PCODIGO"), exceto.isEmpty() ? db::Valor() : db::Valor(exceto)}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODFABRIC").trimmed();
}

} // namespace produtos
