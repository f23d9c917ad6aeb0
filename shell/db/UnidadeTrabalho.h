#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>
#include <functional>

// A unit of work (a sale, a document, a closing, an apportionment) written by several workstations
// at once: it runs whole in a transaction of its own, and a lock conflict anywhere in it rolls it
// back and runs it again from the start, so no statement is ever retried while the transaction
// keeps the locks of the statements before it.
namespace shell {

// What the retry needs from the outside: the random pause, the sleep and the question. Tests
// replace it.
class EsperaDeadlock
{
public:
    virtual ~EsperaDeadlock() = default;
    // A whole number from 0 to limite - 1.
    virtual int sorteia(int limite);
    virtual void dorme(int milissegundos);
    // A steady clock in milliseconds.
    virtual std::int64_t agoraMs();
    // Asked after `falhas` failed tries; true goes on trying. The real one asks the installed
    // question (perguntaRetentativaInstalada), and gives up when there is none.
    virtual bool continuaTentando(int falhas);
};

// The question of the retry, installed by the forms at start (shell/ui: the box with
// FPerguntaRetentativa's text); tests put a fake here.
std::function<bool(int falhas)> &perguntaRetentativaInstalada();
// "Falha na gravação de estoque.\rDeadlock após <falhas> tentativas.\rDeseja continuar tentando?"
QString FPerguntaRetentativa(int falhas);

// Runs `executa` until it ends without a db::ErroDeadlock, pausing a short random time between
// tries (10 to 50 ms at the most). Every 32 failures once the tries have lasted 10 s, and at once
// after a lock timeout, the user is asked whether to go on (No rethrows the last conflict). Any
// other exception leaves at once.
void executaComRetentativa(const std::function<void()> &executa, EsperaDeadlock &espera);

// The unit of work `trabalho` in a transaction of its own, committed at the end (the connection's
// work before the commit included) and run again from the start in a new one after a lock
// conflict, as executaComRetentativa counts and asks. A user who gives up gets ErroNegocio with
// kMensagemConcorrencia; any other failure rolls back and reaches the caller as it came. Inside
// a transaction the caller already owns, `trabalho` joins it and a conflict reaches that owner,
// whose own unit retries. Without `espera` the real clock and the installed question are used.
void PExecutaUnidade(db::Conexao &conexao, const std::function<void()> &trabalho,
                     EsperaDeadlock *espera = nullptr);

// As above, for a save that words its own failure: any failure but a conflict that reaches the
// caller's own unit is thrown as ErroNegocio(aviso(reason)), the reason being a business error's
// text or the exception's message. A caller's transaction it joined is left to its owner.
void PExecutaUnidade(db::Conexao &conexao, const std::function<void()> &trabalho,
                     const std::function<QString(const QString &motivo)> &aviso,
                     EsperaDeadlock *espera = nullptr);

// Said to the user who stops retrying: never the engine's text.
extern const QString kMensagemConcorrencia;

} // namespace shell
