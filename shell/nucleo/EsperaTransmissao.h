#pragma once
// The one way a transmission waits for the network (NF-e and NFS-e alike): the exchange runs on a
// thread of its own while the calling thread, when it is the program's, keeps painting its windows;
// the window that follows the waits (installed for a while) shows the step and its time and may ask
// them to stop, which the caller then honours before its next exchange. Only the exchange goes to the other
// thread: the database stays on the caller's (a Firebird connection is never shared across threads).

#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

// A request to stop, shared by the window that asks it and the exchange that polls it.
class SinalInterrupcao
{
public:
    SinalInterrupcao() : m_pedido(std::make_shared<std::atomic_bool>(false)) {}
    bool pedido() const { return m_pedido->load(); }
    void pede() const { m_pedido->store(true); }

private:
    std::shared_ptr<std::atomic_bool> m_pedido;
};

// What follows the waits: told when one begins (with what it waits for) and ends, on the
// program's thread. While one is installed the waits take the user's input too: from its begin to
// its end the follower keeps that input from any window but its own, so that only its Cancel can be
// reached.
class IAcompanhamentoEspera
{
public:
    virtual ~IAcompanhamentoEspera() = default;
    // sinal: the stop request of this wait, for a Cancel of the follower's own.
    virtual void iniciaEspera(const QString &passo, const SinalInterrupcao &sinal) = 0;
    virtual void terminaEspera() = 0;
};

// The follower of the waits outside any scope (the program's waiting window; none: the waits only
// paint). Each such wait has a stop request of its own: a Cancel there gives up that exchange.
void PDefineAcompanhamentoPadrao(IAcompanhamentoEspera *acompanhamento);

// Installs a follower and a fresh stop request for its scope; the previous ones come back after.
class EscopoEspera
{
public:
    explicit EscopoEspera(IAcompanhamentoEspera *acompanhamento);
    ~EscopoEspera();
    EscopoEspera(const EscopoEspera &) = delete;
    EscopoEspera &operator=(const EscopoEspera &) = delete;
    const SinalInterrupcao &sinal() const { return m_sinal; }

private:
    IAcompanhamentoEspera *m_anterior;
    SinalInterrupcao m_sinalAnterior, m_sinal;
};

// One stop request for an operation of several exchanges and pauses (a send with its runs, pauses and
// consultations): the program's follower with a request of its own for the whole of it, so that a Cancel
// in any of its waits ends the operation. Inside a scope already installed it adds nothing: that scope's
// follower and request hold.
class EscopoOperacaoEspera
{
public:
    EscopoOperacaoEspera();
    ~EscopoOperacaoEspera();
    EscopoOperacaoEspera(const EscopoOperacaoEspera &) = delete;
    EscopoOperacaoEspera &operator=(const EscopoOperacaoEspera &) = delete;

private:
    std::unique_ptr<EscopoEspera> m_escopo;
};

// The stop of the scope in force was asked (never outside any scope).
bool FEsperaInterrompida();

// Waits ms milliseconds with the windows painted; returns early (false) when stopped.
bool PAguardaComEventos(int ms);

// A pause between two exchanges that the user can give up: followed as a wait (its text, its time, the
// Cancel), run off the program's thread. Returns false when stopped, at once when already stopped.
bool PAguardaInterrompivel(const QString &passo, int ms);

namespace detalhe {
// Runs `trabalho` elsewhere and waits for it as above; rethrows what it threw.
void executaEsperando(const QString &passo, const std::function<void(const SinalInterrupcao &)> &trabalho);
} // namespace detalhe

// The exchange `troca` run off the calling thread when that is the program's own (inline on any
// other thread, or without an application), with the stop request to poll; its result, or what it
// threw, comes back here. The wait always lasts until it ends: a stopped exchange must give up by
// itself (libcurl's progress callback).
template <class T>
T FExecutaEsperando(const QString &passo, const std::function<T(const SinalInterrupcao &)> &troca)
{
    std::optional<T> resultado;
    detalhe::executaEsperando(passo, [&](const SinalInterrupcao &s) { resultado.emplace(troca(s)); });
    return std::move(*resultado);
}

} // namespace shell
