#include "Lancador.h"
#include "ProcessoFilho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace platform {

namespace {
Lancador *g_instalado = nullptr;

QString nomePrograma(const QString &arquivo)
{
    return QFileInfo(arquivo).completeBaseName();
}
} // namespace

Lancador &lancador()
{
    static LancadorProcessos real;
    return g_instalado ? *g_instalado : real;
}

Lancador *defineLancador(Lancador *l)
{
    Lancador *anterior = g_instalado;
    g_instalado = l;
    return anterior;
}

QString FArquivoPid(const QString &nome)
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    return QDir(pasta).filePath(nome + QStringLiteral(".pid"));
}

bool LancadorProcessos::existe(const QString &arquivo) const
{
    const QFileInfo f(arquivo);
    return f.exists() && f.isFile();
}

bool LancadorProcessos::inicia(const QString &arquivo, const QStringList &argumentos, bool oculto)
{
    Q_UNUSED(oculto)
    qint64 pid = 0;
    QProcess processo;
    processo.setProgram(arquivo);
    processo.setArguments(argumentos);
    processo.setWorkingDirectory(QFileInfo(arquivo).absolutePath());
    preparaProcessoFilho(processo);
    if (!processo.startDetached(&pid))
        return false;
    m_iniciados.insert(nomePrograma(arquivo), pid);
    return true;
}

bool LancadorProcessos::emExecucao(const QString &nome) const
{
    if (processoVivo(m_iniciados.value(nome, 0)))
        return true;
    QFile f(FArquivoPid(nome));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const qint64 pid = QString::fromLatin1(f.readAll()).trimmed().toLongLong(&ok);
    return ok && processoVivo(pid);
}

QString LancadorProcessos::procuraNoPath(const QStringList &nomes) const
{
    for (const QString &n : nomes) {
        const QString achado = QStandardPaths::findExecutable(n);
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

bool LancadorProcessos::processoVivo(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // An ended process nobody reaped yet still answers the signal test.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray linha = stat.readAll();
        const qsizetype fim = linha.lastIndexOf(')');
        if (fim >= 0 && fim + 2 < linha.size() && linha.at(fim + 2) == 'Z')
            return false;
    }
    return true;
#else
    return false;
#endif
}

} // namespace platform
