#include "platform/ProcessoRedirecionado.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using namespace platform;

namespace {

bool vivo(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

TEST(ProcessoRedirecionado, EntradaVoltaNaSaidaEErroSeparado)
{
    ResultadoProcesso r;
    ASSERT_TRUE(FExecutaProcessoRedirecionado(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat; echo falhou >&2; exit 3")}, r,
        QStringLiteral("linha um\nçã\n"), QStringLiteral("N"), false, 10000));
    EXPECT_TRUE(r.iniciado);
    EXPECT_EQ(r.saida, QStringLiteral("linha um\nçã\n"));
    EXPECT_EQ(r.erro, QStringLiteral("falhou\n"));
    EXPECT_EQ(r.codigoSaida, 3);
}

TEST(ProcessoRedirecionado, SemEntradaOFilhoLeFimDeArquivo)
{
    ResultadoProcesso r;
    ASSERT_TRUE(FExecutaProcessoRedirecionado(QStringLiteral("cat"), {}, r, QString(), QStringLiteral("S"),
                                              true, 10000));
    EXPECT_EQ(r.saida, QString());
    EXPECT_EQ(r.codigoSaida, 0);
}

TEST(ProcessoRedirecionado, UmMegaEmCadaSaidaSemTravar)
{
    ResultadoProcesso r;
    const QString script =
        QStringLiteral("head -c 1048576 /dev/zero | tr '\\0' a; head -c 1048576 /dev/zero | tr '\\0' b >&2");
    ASSERT_TRUE(FExecutaProcessoRedirecionado(QStringLiteral("sh"), {QStringLiteral("-c"), script}, r,
                                              QString(), QStringLiteral("N"), false, 60000));
    EXPECT_EQ(r.saida.size(), 1048576);
    EXPECT_EQ(r.erro.size(), 1048576);
    EXPECT_EQ(r.saida.count(QLatin1Char('a')), 1048576);
}

TEST(ProcessoRedirecionado, TempoEsgotadoMataOFilhoEOsQueEleIniciou)
{
    ResultadoProcesso r;
    QElapsedTimer relogio;
    relogio.start();
    // The shell prints its own pid and that of a grandchild it leaves running.
    EXPECT_FALSE(FExecutaProcessoRedirecionado(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$; sleep 10 & echo $!; wait")}, r,
        QString(), QStringLiteral("N"), false, 500));
    EXPECT_LT(relogio.elapsed(), 1500); // 500 ms asked; the margin is for a loaded machine
    EXPECT_TRUE(r.iniciado);
    EXPECT_EQ(r.codigoSaida, kCodigoTempoEsgotado);
    const QStringList pids = r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(pids.size(), 2) << r.saida.toStdString();
    EXPECT_FALSE(vivo(pids[0].toLongLong()));
    // The grandchild is not ours to reap: give init a moment.
    QElapsedTimer espera;
    espera.start();
    while (vivo(pids[1].toLongLong()) && espera.elapsed() < 3000)
        ::usleep(20000);
    EXPECT_FALSE(vivo(pids[1].toLongLong()));
}

TEST(ProcessoRedirecionado, SleepAlemDoTempo)
{
    ResultadoProcesso r;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(FExecutaProcessoRedirecionado(QStringLiteral("sleep"), {QStringLiteral("10")}, r, QString(),
                                               QStringLiteral("N"), false, 500));
    EXPECT_LT(relogio.elapsed(), 1500);
    EXPECT_EQ(r.codigoSaida, kCodigoTempoEsgotado);
}

// A stop asked while the child runs ends it (and what it started) at once, long before its time-out.
TEST(ProcessoRedirecionado, InterrupcaoMataOFilhoAntesDoTempo)
{
    ResultadoProcesso r;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(FExecutaProcessoRedirecionado(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$; sleep 30")}, r, QString(),
        QStringLiteral("N"), false, 60000, [&] { return relogio.elapsed() > 300; }));
    EXPECT_LT(relogio.elapsed(), 3000);
    EXPECT_TRUE(r.interrompido);
    const QStringList pids = r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(pids.size(), 1) << r.saida.toStdString();
    EXPECT_FALSE(vivo(pids[0].toLongLong()));

    // Never asked: it ends as it would, not marked.
    ResultadoProcesso normal;
    EXPECT_TRUE(FExecutaProcessoRedirecionado(QStringLiteral("true"), {}, normal, QString(),
                                              QStringLiteral("N"), false, 10000, [] { return false; }));
    EXPECT_FALSE(normal.interrompido);
}

TEST(ProcessoRedirecionado, ArgumentoComBrancosEAspasChegaInteiro)
{
    const QString argumento = QStringLiteral("C:\\Notas \"A1\" ; rm -rf $HOME `id`");
    ResultadoProcesso r;
    ASSERT_TRUE(FExecutaProcessoRedirecionado(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s|' \"$#\" \"$1\""), QStringLiteral("sh"), argumento},
        r, QString(), QStringLiteral("N"), false, 10000));
    EXPECT_EQ(r.saida, QStringLiteral("1|") + argumento + QLatin1Char('|'));
}

TEST(ProcessoRedirecionado, ProgramaInexistenteNaoIniciaEDizPorque)
{
    ResultadoProcesso r;
    EXPECT_FALSE(FExecutaProcessoRedirecionado(QStringLiteral("/nao/existe/assinador"), {}, r, QString(),
                                               QStringLiteral("N"), false, 2000));
    EXPECT_FALSE(r.iniciado);
    EXPECT_FALSE(r.erro.isEmpty());
}

TEST(ProcessoRedirecionado, LinhaDeExibicao)
{
    struct Caso
    {
        const char *nome;
        QStringList argumentos;
        QStringList segredos;
        QString esperado;
    } casos[] = {
        {"plain",
         {QStringLiteral("assina"), QStringLiteral("nota.xml")},
         {},
         QStringLiteral("prog assina nota.xml")},
        {"blanks and quotes",
         {QStringLiteral("a b"), QStringLiteral("x\"y"), QString()},
         {},
         QStringLiteral("prog \"a b\" \"x\"\"y\" \"\"")},
        {"password hidden",
         {QStringLiteral("-senha=s3gr3d0"), QStringLiteral("cert s3gr3d0.pfx")},
         {QStringLiteral("s3gr3d0")},
         QStringLiteral("prog -senha=**** \"cert ****.pfx\"")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString linha = FLinhaComandoExibicao(QStringLiteral("prog"), c.argumentos, c.segredos);
        EXPECT_EQ(linha, c.esperado);
        for (const QString &s : c.segredos)
            EXPECT_FALSE(linha.contains(s));
    }
}

// The wait runs the caller's events (timers, repaints), so a window does not freeze for an hour-long
// signer; the call itself still returns only when the child has ended.
TEST(ProcessoRedirecionado, EsperaAtendeOsEventosDaThread)
{
    int argc = 1;
    char nome[] = "teste";
    char *argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    bool disparou = false;
    QTimer::singleShot(50, [&] { disparou = true; });
    ResultadoProcesso r;
    EXPECT_TRUE(FExecutaProcessoRedirecionado(QStringLiteral("sleep"), {QStringLiteral("0.5")}, r, QString(),
                                              QStringLiteral("N"), false, 10000));
    EXPECT_TRUE(disparou);
    EXPECT_EQ(r.codigoSaida, 0);
}
