#pragma once

// A workstation killed in the middle of a write: the child, at the point to interrupt, leaves a mark and
// waits; the parent waits for the mark and kills it. What the database keeps afterwards is the test's.
#include "tests/support/ProcessosFilhos.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace teste {

inline constexpr const char *kVarMarcaFilho = "CORVANE_TESTE_MARCA";

// In the child: says it got there and waits to be killed.
inline void marcaEEspera()
{
    QFile f(qEnvironmentVariable(kVarMarcaFilho));
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "marca " << f.fileName().toStdString();
    f.close();
    QThread::sleep(60);
}

// In the parent: child 0 runs the test `filtro` on `banco` and is killed once it has left its mark. Empty
// when it was killed there; else what it printed (it ended, or never got there in a minute).
inline QString interrompeFilho(const QString &filtro, const QString &banco)
{
    QTemporaryDir pasta;
    const QString marca = pasta.path() + QStringLiteral("/marca");
    QProcess filho;
    QProcessEnvironment env = ambienteDoFilho();
    env.insert(QString::fromLatin1(kVarBancoFilho), banco);
    env.insert(QString::fromLatin1(kVarNumeroFilho), QStringLiteral("0"));
    env.insert(QString::fromLatin1(kVarMarcaFilho), marca);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=") + filtro});
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(marca) && t.elapsed() < 60000 && !filho.waitForFinished(20)) {
    }
    const bool marcou = QFile::exists(marca);
    filho.kill();
    filho.waitForFinished(10000);
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    return marcou ? QString() : (saida.isEmpty() ? QStringLiteral("sem marca") : saida);
}

} // namespace teste
