#include "platform/ProcessoRedirecionado.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace platform {

namespace {

QString citado(const QString &a)
{
    if (!a.isEmpty() && !a.contains(QLatin1Char(' ')) && !a.contains(QLatin1Char('"')) &&
        !a.contains(QLatin1Char('\t')))
        return a;
    QString r = a;
    r.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Waits in short slices so that the event loop of the caller's thread still paints its windows, and a
// stop asked is seen.
bool esperaAte(QProcess &p, const QElapsedTimer &relogio, qint64 limite,
               const std::function<bool()> &interrompido, bool &foiInterrompido)
{
    const bool comEventos =
        QCoreApplication::instance() && QCoreApplication::instance()->thread() == QThread::currentThread();
    const qint64 fatia = comEventos ? 50 : interrompido ? 100 : limite;
    while (p.state() != QProcess::NotRunning) {
        if (interrompido && interrompido()) {
            foiInterrompido = true;
            return false;
        }
        const qint64 resta = limite - relogio.elapsed();
        if (resta <= 0)
            return false;
        p.waitForFinished(static_cast<int>(qMin<qint64>(resta, fatia)));
        if (comEventos)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

} // namespace

bool FExecutaProcessoRedirecionado(const QString &programa, const QStringList &argumentos,
                                   ResultadoProcesso &resultado, const QString &entrada,
                                   const QString &janela, bool foraDaTela, int tempoLimiteMs,
                                   const std::function<bool()> &interrompido)
{
    Q_UNUSED(janela);
    Q_UNUSED(foraDaTela);
    resultado = ResultadoProcesso();
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // Its own process group, so that the time-out ends what it started too; no signal blocked (the
    // program holds some back in all its threads).
    p.setChildProcessModifier([] {
        sigset_t nenhum;
        sigemptyset(&nenhum);
        ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
        ::setpgid(0, 0);
    });
    QElapsedTimer relogio;
    relogio.start();
    const qint64 limite = qMax(0, tempoLimiteMs);
    p.start(programa, argumentos);
    if (!p.waitForStarted(static_cast<int>(qMax<qint64>(1000, limite)))) {
        resultado.erro = p.errorString();
        return false;
    }
    resultado.iniciado = true;
    if (!entrada.isEmpty())
        p.write(entrada.toUtf8());
    p.closeWriteChannel();
    const bool noTempo = esperaAte(p, relogio, limite, interrompido, resultado.interrompido);
    if (!noTempo) {
        const qint64 pid = p.processId();
        if (pid > 0)
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
        p.kill();
        p.waitForFinished(2000);
    }
    resultado.saida = QString::fromUtf8(p.readAllStandardOutput());
    resultado.erro = QString::fromUtf8(p.readAllStandardError());
    if (!noTempo) {
        resultado.codigoSaida = kCodigoTempoEsgotado;
        return false;
    }
    resultado.codigoSaida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return true;
}

QString FLinhaComandoExibicao(const QString &programa, const QStringList &argumentos,
                              const QStringList &segredos)
{
    QStringList partes{citado(programa)};
    for (const QString &a : argumentos)
        partes << citado(a);
    QString linha = partes.join(QLatin1Char(' '));
    for (const QString &s : segredos)
        if (!s.isEmpty())
            linha.replace(s, QStringLiteral("****"));
    return linha;
}

} // namespace platform
