#include "nfse/impressao/ImprimeNFSe.h"

#include <QFile>

namespace nfse {

// One NFS-e on an A4 page: provider, identification, taker, services, activity and service list, values,
// due dates and the other information. An installation lays out its own under the same file name.
const QByteArray &modeloImpressaoNFSePadrao()
{
    static const QByteArray modelo = [] {
        QFile f(QStringLiteral(":/nfse/modelos/") + kModeloImpressaoNFSe);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return modelo;
}

} // namespace nfse
