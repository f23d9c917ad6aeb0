#pragma once

#include <QString>

// The NFS-e area's texts shown from more than one file.
namespace nfse {

// A batch the city had not processed after the last consultation.
inline QString FMsgLoteNaoProcessado(const QString &lote)
{
    return QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns minutos, "
                          "consulte o lote ") +
           lote + QStringLiteral(", através da opção status NFS-e.");
}

} // namespace nfse
