#include "pdv/GruposEtiqueta.h"

namespace pdv {

QStringList FLeGruposEtiqueta(const QString &gravado)
{
    QStringList codigos;
    for (const QString &parte : gravado.split(QLatin1Char(','))) {
        QString codigo = parte.trimmed();
        codigo.remove(QLatin1Char('"'));
        codigo = codigo.trimmed();
        // Only a group's 3-character code; anything else in the text names no group.
        if (codigo.size() == 3 && !codigos.contains(codigo))
            codigos.append(codigo);
    }
    return codigos;
}

QString FGravaGruposEtiqueta(const QStringList &codigos)
{
    QStringList partes;
    for (const QString &c : codigos)
        partes.append(QLatin1Char('"') + c + QLatin1Char('"'));
    return partes.isEmpty() ? QString() : partes.join(QLatin1Char(','));
}

} // namespace pdv
