#include "shell/db/AmbienteFirebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modo(const QString &caminho)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

} // namespace

TEST(PastaBloqueioFirebird, CriadaSoDoUsuario)
{
    QTemporaryDir base;
    QString erro;
    const QString pasta = db::pastaBloqueioFirebird(base.filePath(QStringLiteral("sub")), erro);
    ASSERT_FALSE(pasta.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(pasta.endsWith(QStringLiteral("/corvaneposto-firebird-%1").arg(::getuid())));
    EXPECT_TRUE(S_ISDIR(modo(pasta)));
    EXPECT_EQ(modo(pasta) & 0777, 0700u);
    // The next start takes the same folder.
    EXPECT_EQ(db::pastaBloqueioFirebird(base.filePath(QStringLiteral("sub")), erro), pasta);
}

TEST(PastaBloqueioFirebird, RecusaPastaQueOutroPodeMexer)
{
    const struct
    {
        const char *caso;
        // False when this run cannot make the case.
        std::function<bool(const QString &pasta, const QString &alvo)> prepara;
    } casos[] = {
        {"link para outra pasta",
         [](const QString &pasta, const QString &alvo) {
             QDir().mkpath(alvo);
             return QFile::link(alvo, pasta);
         }},
        {"arquivo no lugar da pasta",
         [](const QString &pasta, const QString &) {
             QFile f(pasta);
             return f.open(QIODevice::WriteOnly);
         }},
        {"pasta aberta a todos",
         [](const QString &pasta, const QString &) {
             QDir().mkpath(pasta);
             return ::chmod(QFile::encodeName(pasta).constData(), 0777) == 0;
         }},
        {"pasta de outro usuário",
         [](const QString &pasta, const QString &) {
             QDir().mkpath(pasta);
             // Only root can give a folder to another user.
             return ::getuid() == 0 && ::chown(QFile::encodeName(pasta).constData(), 65534, 65534) == 0;
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir base;
        const QString pasta = base.filePath(QStringLiteral("corvaneposto-firebird-%1").arg(::getuid()));
        const QString alvo = base.filePath(QStringLiteral("alvo"));
        if (!c.prepara(pasta, alvo))
            continue;
        QString erro;
        EXPECT_TRUE(db::pastaBloqueioFirebird(base.path(), erro).isEmpty());
        EXPECT_TRUE(erro.contains(pasta)) << erro.toStdString();
        // Nothing is written through a planted link.
        if (QFileInfo::exists(alvo)) {
            EXPECT_TRUE(QDir(alvo).isEmpty());
        }
    }
}
