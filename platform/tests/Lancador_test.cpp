#include "platform/Lancador.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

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
    const QString sleep = l.procuraNoPath({QStringLiteral("sleep")});
    if (sleep.isEmpty())
        GTEST_SKIP() << "sleep not on PATH";
    EXPECT_TRUE(l.existe(sleep));
    EXPECT_FALSE(l.existe(QStringLiteral("/nao/existe/programa")));
    ASSERT_TRUE(l.inicia(sleep, {QStringLiteral("0.3")}, false));
    EXPECT_TRUE(l.emExecucao(QStringLiteral("sleep")));
    for (int i = 0; i < 50 && l.emExecucao(QStringLiteral("sleep")); ++i)
        QThread::msleep(100);
    EXPECT_FALSE(l.emExecucao(QStringLiteral("sleep")));
    EXPECT_FALSE(l.inicia(QStringLiteral("/nao/existe/programa"), {}, false));
}
