#include "CsosnDao.h"

namespace produtos {

bool TCSOSNDao::FExisteCsosn(const QString &codigo) const
{
    // Nothing longer than the column can be registered (and the layer refuses binding it).
    if (codigo.isEmpty() || codigo.size() > 4)
        return false;
    return !m_conexao
                .consultar(QStringLiteral("SELECT CODCSOSN FROM CSOSN WHERE CODCSOSN = :PCODIGO"),
                           {{QStringLiteral("PCODIGO"), codigo}})
                .vazio();
}

} // namespace produtos
