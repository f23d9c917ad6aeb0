#include "shell/db/UnidadeTrabalho.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>

namespace shell {

const QString kMensagemConcorrencia =
    QStringLiteral("A gravação não foi concluída: outra estação de trabalho está gravando os mesmos "
                   "registros.\rTente novamente em alguns instantes.");

int EsperaDeadlock::sorteia(int limite)
{
    return limite <= 1 ? 0 : int(QRandomGenerator::global()->bounded(limite));
}

std::int64_t EsperaDeadlock::agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void EsperaDeadlock::dorme(int milissegundos)
{
    if (milissegundos > 0)
        QThread::msleep(static_cast<unsigned long>(milissegundos));
}

std::function<bool(int falhas)> &perguntaRetentativaInstalada()
{
    static std::function<bool(int)> pergunta;
    return pergunta;
}

QString FPerguntaRetentativa(int falhas)
{
    return QStringLiteral(
               "Falha na gravação de estoque.\rDeadlock após %1 tentativas.\rDeseja continuar tentando?")
        .arg(falhas);
}

bool EsperaDeadlock::continuaTentando(int falhas)
{
    // Nobody to ask (no forms): the unit gives up rather than retry unasked for ever.
    const std::function<bool(int)> &pergunta = perguntaRetentativaInstalada();
    return pergunta && pergunta(falhas);
}

void executaComRetentativa(const std::function<void()> &executa, EsperaDeadlock &espera)
{
    // Several stations queued on one row lose some rounds to whoever got there first: a run of
    // quick failures is the others' progress, so the user is asked only when they also last.
    constexpr std::int64_t kAntesDePerguntarMs = 10000;
    const std::int64_t inicio = espera.agoraMs();
    int falhas = 0;
    for (;;) {
        try {
            executa();
            return;
        } catch (const db::ErroDeadlock &e) {
            ++falhas;
            const bool pergunta =
                e.esperaEsgotada() || (falhas % 32 == 0 && espera.agoraMs() - inicio >= kAntesDePerguntarMs);
            if (pergunta && !espera.continuaTentando(falhas))
                throw;
            // A short random pause that does not grow much: after a conflict the row is free, and
            // a unit that has waited longest should not be the one that waits most.
            espera.dorme(espera.sorteia(10 + 5 * std::min(falhas, 8)));
        }
    }
}

void PExecutaUnidade(db::Conexao &conexao, const std::function<void()> &trabalho, EsperaDeadlock *espera)
{
    const db::Conexao::MarcaUnidade marca(conexao);
    if (conexao.emTransacao()) {
        trabalho();
        return;
    }
    EsperaDeadlock padrao;
    try {
        executaComRetentativa(
            [&] {
                conexao.iniciarTransacao();
                try {
                    trabalho();
                    conexao.confirmarTransacao();
                } catch (...) {
                    try {
                        conexao.desfazerTransacao();
                    } catch (const db::ErroBanco &) {
                        // A lost connection has no transaction to undo; the first error tells.
                    }
                    throw;
                }
            },
            espera ? *espera : padrao);
    } catch (const db::ErroDeadlock &) {
        throw ErroNegocio(kMensagemConcorrencia);
    }
}

void PExecutaUnidade(db::Conexao &conexao, const std::function<void()> &trabalho,
                     const std::function<QString(const QString &motivo)> &aviso, EsperaDeadlock *espera)
{
    try {
        PExecutaUnidade(conexao, trabalho, espera);
    } catch (const db::ErroDeadlock &) {
        // Joined a caller's transaction: its unit runs again.
        throw;
    } catch (const ErroNegocio &e) {
        throw ErroNegocio(aviso(e.texto()));
    } catch (const std::exception &e) {
        throw ErroNegocio(aviso(QString::fromUtf8(e.what())));
    }
}

} // namespace shell
