#include "clients/Seletores.h"

namespace clientes {

QStringList FStatusMarcados(const QStringList &codigos, const QString &atual)
{
    QStringList marcados;
    if (atual.isEmpty())
        return marcados;
    for (const QString &c : codigos)
        if (atual.contains(u'\'' + c + u'\''))
            marcados << c;
    return marcados;
}

QString FTextoStatus(const QStringList &marcados)
{
    QStringList partes;
    for (const QString &c : marcados)
        partes << u'\'' + c + u'\'';
    return partes.join(u',');
}

QStringList FGruposDoTexto(const QString &texto)
{
    QStringList grupos;
    for (const QString &g : texto.split(u'/'))
        if (!g.trimmed().isEmpty())
            grupos << g.trimmed();
    return grupos;
}

void FAlternaGrupo(QStringList &marcados, const QString &codigo)
{
    if (!marcados.removeAll(codigo))
        marcados << codigo;
}

QString FTextoGrupos(const QStringList &marcados)
{
    return marcados.join(u'/');
}

} // namespace clientes
