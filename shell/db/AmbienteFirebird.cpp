#include "shell/db/AmbienteFirebird.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

void prepararAmbienteFirebird()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists())
        base = QDir::tempPath();
    const QString pasta = QStringLiteral("%1/corvaneposto-firebird-%2").arg(base).arg(::getuid());
    QDir().mkpath(pasta);
    ::chmod(QFile::encodeName(pasta).constData(), 0700);
    ::setenv("FIREBIRD_LOCK", QFile::encodeName(pasta).constData(), 1);
}

} // namespace db
