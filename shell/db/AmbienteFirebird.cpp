#include "shell/db/AmbienteFirebird.h"

#include "shell/db/Erros.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

QString pastaBloqueioFirebird(const QString &base, QString &erro)
{
    const QString pasta = QStringLiteral("%1/corvaneposto-firebird-%2").arg(base).arg(::getuid());
    const QByteArray nome = QFile::encodeName(pasta);
    QDir().mkpath(base);
    // mkdir, not mkpath: an existing entry is examined as it is, never followed.
    ::mkdir(nome.constData(), 0700);
    struct stat st
    {
    };
    if (::lstat(nome.constData(), &st) != 0)
        erro = QStringLiteral("A pasta de bloqueio do banco de dados %1 não pôde ser criada.").arg(pasta);
    else if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode))
        erro = QStringLiteral("A pasta de bloqueio do banco de dados %1 não é uma pasta.").arg(pasta);
    else if (st.st_uid != ::getuid())
        erro =
            QStringLiteral("A pasta de bloqueio do banco de dados %1 pertence a outro usuário.").arg(pasta);
    else if ((st.st_mode & 077) != 0)
        erro = QStringLiteral("A pasta de bloqueio do banco de dados %1 está aberta a outros usuários.")
                   .arg(pasta);
    else
        return pasta;
    return QString();
}

void prepararAmbienteFirebird()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The user's own folders first; the shared temporary folder only when there is neither.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    QString erro;
    const QString pasta = pastaBloqueioFirebird(base, erro);
    if (pasta.isEmpty())
        throw ErroConexao(erro);
    ::setenv("FIREBIRD_LOCK", QFile::encodeName(pasta).constData(), 1);
}

} // namespace db
