#include "shell/db/AmbienteFirebird.h"

#include "shell/db/Erros.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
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

namespace {

// A regular file of the folder, opened without following a link; -1 otherwise.
int abreArquivo(int pasta, const char *nome, int modo)
{
    struct stat st
    {
    };
    if (::fstatat(pasta, nome, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return ::openat(pasta, nome, modo | O_CLOEXEC | O_NOFOLLOW);
}

bool ehSegmentoDoRastro(const QString &nome)
{
    static const QRegularExpression segmento(QStringLiteral("^fb[0-9]*_trace$"));
    return segmento.match(nome).hasMatch();
}

} // namespace

QStringList limpaPastaBloqueio(const QString &pasta)
{
    QStringList removidos;
    const int dir =
        ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (dir < 0)
        return removidos;
    // The engine opens its shared files only while it holds fb_init: held here, no start is
    // halfway through opening one, so a file nobody holds now stays unheld until it is gone.
    const int init = ::openat(dir, "fb_init", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (init < 0 || ::flock(init, LOCK_EX) != 0) {
        if (init >= 0)
            ::close(init);
        ::close(dir);
        return removidos;
    }
    const QStringList nomes =
        QDir(pasta).entryList({QStringLiteral("fb*")}, QDir::Files | QDir::Hidden | QDir::System);
    // Every process that uses a shared file (a database's lock table and monitor, the trace
    // segment) holds a shared lock on it while it lives: one that gives an exclusive lock at
    // once belongs to nobody alive.
    bool segmentoVivo = false;
    for (const QString &nome : nomes) {
        if (nome == u"fb_init" || nome.startsWith(u"fb_trace_"))
            continue;
        const QByteArray n = QFile::encodeName(nome);
        const int fd = abreArquivo(dir, n.constData(), O_RDONLY);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dir, n.constData(), 0) == 0)
            removidos << nome;
        else if (ehSegmentoDoRastro(nome))
            segmentoVivo = true;
        ::close(fd);
    }
    // The trace files are named in the trace segment and locked by nobody: while a live process
    // holds the segment they are kept, else none is anyone's.
    if (!segmentoVivo)
        for (const QString &nome : nomes)
            if (nome.startsWith(u"fb_trace_")) {
                const QByteArray n = QFile::encodeName(nome);
                struct stat st
                {
                };
                if (::fstatat(dir, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                    ::unlinkat(dir, n.constData(), 0) == 0)
                    removidos << nome;
            }
    ::flock(init, LOCK_UN);
    ::close(init);
    ::close(dir);
    return removidos;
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
    limpaPastaBloqueio(pasta);
    ::setenv("FIREBIRD_LOCK", QFile::encodeName(pasta).constData(), 1);
}

} // namespace db
