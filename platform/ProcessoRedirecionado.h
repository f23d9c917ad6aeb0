#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The exit code reported for a child ended at its time-out.
inline constexpr int kCodigoTempoEsgotado = 1223;

struct ResultadoProcesso
{
    QString saida; // standard output, to its end
    QString erro;  // standard error, to its end
    int codigoSaida = -1;
    bool iniciado = false;
    bool interrompido = false; // ended because Interrompido asked it
};

// Runs Programa with Argumentos (each one argument as it is, never split nor read by a shell), its
// standard input, output and error on pipes: writes Entrada (nothing when empty) and closes the
// input, reads both outputs to their ends, waits at most TempoLimiteMs. On the time-out the child
// and every process it started are killed, the exit code is kCodigoTempoEsgotado and the answer is
// false; true when it started and ended in time. The call is synchronous, but the program's windows
// keep repainting meanwhile. Janela and ForaDaTela are taken for the callers' sake and mean nothing
// to a console child here. Interrompido, when given, is polled while the child runs: true ends it (and
// what it started) as the time-out does, with `interrompido` set.
bool FExecutaProcessoRedirecionado(const QString &programa, const QStringList &argumentos,
                                   ResultadoProcesso &resultado, const QString &entrada = QString(),
                                   const QString &janela = QStringLiteral("N"), bool foraDaTela = false,
                                   int tempoLimiteMs = 3600000,
                                   const std::function<bool()> &interrompido = {});

// The command line as the log shows it: each argument with blanks or quotes in double quotes (inner
// quotes doubled); every text of Segredos, wherever it appears, shown as "****".
QString FLinhaComandoExibicao(const QString &programa, const QStringList &argumentos,
                              const QStringList &segredos = {});

} // namespace platform
