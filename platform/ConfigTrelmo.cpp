#include "ConfigTrelmo.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString nomeDe(const QString &subchave, const QString &nome)
{
    return subchave + QLatin1Char('\\') + nome;
}
} // namespace

ConfigTrelmo::ConfigTrelmo(const QString &caminho) : m_ini(caminho) {}

QString ConfigTrelmo::caminhoPadrao()
{
    const QString env = qEnvironmentVariable("CORVANE_CONFIGTRELMO");
    if (!env.isEmpty())
        return env;
    const QString relativo = QStringLiteral("KVZINFORMATICA/CONFIGTRELMO.ini");
    const QString achado = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, relativo);
    return achado.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                  .filePath(relativo)
                            : achado;
}

bool ConfigTrelmo::existeSubchave(const QString &subchave) const
{
    for (const QString &s : m_ini.secoes())
        if (s.compare(subchave, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool ConfigTrelmo::existeValor(const QString &subchave, const QString &nome) const
{
    for (const QString &c : m_ini.chaves(subchave))
        if (c.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConfigTrelmo::texto(const QString &subchave, const QString &nome) const
{
    if (!existeValor(subchave, nome))
        throw ErroConfigTrelmo(
            QStringLiteral("Valor inexistente: %1").arg(nomeDe(subchave, nome)).toStdString());
    return m_ini.valor(subchave, nome);
}

qint32 ConfigTrelmo::numero(const QString &subchave, const QString &nome) const
{
    bool ok = false;
    const qint32 n = texto(subchave, nome).toInt(&ok);
    if (!ok)
        throw ErroConfigTrelmo(QStringLiteral("Tipo de dado inválido para o valor: %1")
                                   .arg(nomeDe(subchave, nome))
                                   .toStdString());
    return n;
}

double ConfigTrelmo::real(const QString &subchave, const QString &nome) const
{
    bool ok = false;
    const double r = texto(subchave, nome).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw ErroConfigTrelmo(QStringLiteral("Tipo de dado inválido para o valor: %1")
                                   .arg(nomeDe(subchave, nome))
                                   .toStdString());
    return r;
}

} // namespace platform
