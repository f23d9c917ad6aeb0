#include "EscritaIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace platform {

EscritaIni::EscritaIni(const QString &caminho) : m_caminho(caminho) {}

void EscritaIni::defineValor(const QString &chave, const QString &valor)
{
    for (auto &[c, v] : m_valores)
        if (c.compare(chave, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    m_valores.emplace_back(chave, valor);
}

bool EscritaIni::gravaSecao(const QString &secao) const
{
    QStringList saida;
    QFile antigo(m_caminho);
    if (antigo.open(QIODevice::ReadOnly)) {
        bool dentro = false;
        const QString texto = QString::fromUtf8(antigo.readAll());
        for (const QString &linha : texto.split(QLatin1Char('\n'))) {
            const QString t = linha.trimmed();
            if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
                dentro = t.mid(1, t.size() - 2).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            if (!dentro && !(saida.isEmpty() && t.isEmpty()))
                saida << QString(linha).remove(QLatin1Char('\r'));
        }
    }
    while (!saida.isEmpty() && saida.last().trimmed().isEmpty())
        saida.removeLast();
    if (!saida.isEmpty())
        saida << QString();
    saida << QLatin1Char('[') + secao + QLatin1Char(']');
    for (const auto &[c, v] : m_valores)
        saida << c + QLatin1Char('=') + v;
    saida << QString();

    QDir().mkpath(QFileInfo(m_caminho).absolutePath());
    QSaveFile arquivo(m_caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write(saida.join(QLatin1Char('\n')).toUtf8());
    return arquivo.commit();
}

} // namespace platform
