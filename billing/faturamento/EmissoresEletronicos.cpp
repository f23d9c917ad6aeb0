#include "EmissoresEletronicos.h"

namespace faturamento {

QString FMsgLoteNFSePendente(const QString &lote)
{
    return QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns minutos, "
                          "consulte o lote ") +
           lote + QStringLiteral(", através da opção status NFS-e.");
}

EmissoresNota &EmissoresNota::programa()
{
    static EmissoresNota e;
    return e;
}

} // namespace faturamento
