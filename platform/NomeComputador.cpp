#include "NomeComputador.h"

#include <QSysInfo>

namespace platform {

QString nomeComputador()
{
    QString nome = QSysInfo::machineHostName();
    // Only the first label: a fully qualified name would not match across workstations.
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto > 0)
        nome.truncate(ponto);
    return nome.left(15).toUpper();
}

} // namespace platform
