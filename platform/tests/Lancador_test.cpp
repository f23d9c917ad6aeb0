#include "platform/Lancador.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <pthread.h>

using namespace platform;

TEST(Lancador, ArquivoPidDeUmProcessoVivo)
{
    const QString nome = QStringLiteral("corvane_teste_lancador_%1").arg(QCoreApplication::applicationPid());
    LancadorProcessos l;
    EXPECT_FALSE(l.emExecucao(nome));
    QFile f(FArquivoPid(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(QCoreApplication::applicationPid()));
    f.close();
    EXPECT_TRUE(l.emExecucao(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("lixo");
    f.close();
    EXPECT_FALSE(l.emExecucao(nome));
    f.remove();
}

TEST(Lancador, ProcessoIniciadoFicaEmExecucaoAteTerminar)
{
    LancadorProcessos l;
    const QString sh = l.procuraNoPath({QStringLiteral("sh")});
    if (sh.isEmpty())
        GTEST_SKIP() << "sh not on PATH";
    EXPECT_TRUE(l.existe(sh));
    EXPECT_FALSE(l.existe(QStringLiteral("/nao/existe/programa")));

    // The child runs while the marker file exists: the test, not a clock, decides when it ends.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString marca = pasta.filePath(QStringLiteral("rodando"));
    QFile f(marca);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(l.inicia(
        sh, {QStringLiteral("-c"), QStringLiteral("while [ -e \"$0\" ]; do sleep 0.02; done"), marca},
        false));
    EXPECT_TRUE(l.emExecucao(QStringLiteral("sh")));

    ASSERT_TRUE(QFile::remove(marca));
    QDeadlineTimer prazo(30000);
    while (l.emExecucao(QStringLiteral("sh")) && !prazo.hasExpired())
        QThread::msleep(10);
    EXPECT_FALSE(l.emExecucao(QStringLiteral("sh")));
    EXPECT_FALSE(l.inicia(QStringLiteral("/nao/existe/programa"), {}, false));
}

// The program holds SIGTERM and SIGINT back; what it starts must not inherit that.
TEST(Lancador, ProgramaIniciadoNaoHerdaSinaisBloqueados)
{
    LancadorProcessos l;
    const QString sh = l.procuraNoPath({QStringLiteral("sh")});
    if (sh.isEmpty())
        GTEST_SKIP() << "sh not on PATH";
    sigset_t fim, antes;
    sigemptyset(&fim);
    sigaddset(&fim, SIGTERM);
    sigaddset(&fim, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &fim, &antes);
    QTemporaryDir pasta;
    const QString saida = pasta.filePath(QStringLiteral("mascara"));
    const bool iniciou = l.inicia(
        sh,
        {QStringLiteral("-c"),
         QStringLiteral("grep SigBlk /proc/self/status > \"$0.tmp\" && mv \"$0.tmp\" \"$0\""), saida},
        false);
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    ASSERT_TRUE(iniciou);
    QDeadlineTimer prazo(30000);
    while (!QFile::exists(saida) && !prazo.hasExpired())
        QThread::msleep(10);
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().simplified(), QByteArray("SigBlk: 0000000000000000"));
}
