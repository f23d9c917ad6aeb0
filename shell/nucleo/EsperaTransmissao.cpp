#include "shell/nucleo/EsperaTransmissao.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <thread>

namespace shell {

namespace {

// Per thread: a scope belongs to the thread that installed it (the program's), other threads see
// none.
struct Estado
{
    IAcompanhamentoEspera *acompanhamento = nullptr;
    SinalInterrupcao sinal;
};

Estado &estado()
{
    thread_local Estado e;
    return e;
}

IAcompanhamentoEspera *&padrao()
{
    static IAcompanhamentoEspera *a = nullptr;
    return a;
}

bool noProgramaPrincipal()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// With a follower its window takes the clicks (Cancel; it keeps them from the others); without one
// no input is taken, so that nothing else starts while the exchange is under way.
void processaEventos(bool comAcompanhamento)
{
    QCoreApplication::processEvents(
        comAcompanhamento ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 50);
}

} // namespace

EscopoEspera::EscopoEspera(IAcompanhamentoEspera *acompanhamento)
    : m_anterior(estado().acompanhamento), m_sinalAnterior(estado().sinal)
{
    estado().acompanhamento = acompanhamento;
    estado().sinal = m_sinal;
}

EscopoEspera::~EscopoEspera()
{
    estado().acompanhamento = m_anterior;
    estado().sinal = m_sinalAnterior;
}

bool PAguardaComEventos(int ms)
{
    const QDeadlineTimer fim(std::max(0, ms));
    const SinalInterrupcao sinal = estado().sinal;
    while (!fim.hasExpired() && !sinal.pedido()) {
        if (noProgramaPrincipal())
            processaEventos(estado().acompanhamento != nullptr);
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(fim.remainingTime(), 0, 20)));
    }
    return !sinal.pedido();
}

void PDefineAcompanhamentoPadrao(IAcompanhamentoEspera *acompanhamento)
{
    padrao() = acompanhamento;
}

EscopoOperacaoEspera::EscopoOperacaoEspera()
{
    if (!estado().acompanhamento)
        m_escopo = std::make_unique<EscopoEspera>(padrao());
}

EscopoOperacaoEspera::~EscopoOperacaoEspera() = default;

bool FEsperaInterrompida()
{
    return estado().sinal.pedido();
}

bool PAguardaInterrompivel(const QString &passo, int ms)
{
    if (FEsperaInterrompida())
        return false;
    return FExecutaEsperando<bool>(passo, [ms](const SinalInterrupcao &sinal) {
        const QDeadlineTimer fim(std::max(0, ms));
        while (!fim.hasExpired() && !sinal.pedido())
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::clamp<qint64>(fim.remainingTime(), 0, 20)));
        return !sinal.pedido();
    });
}

namespace detalhe {

void executaEsperando(const QString &passo, const std::function<void(const SinalInterrupcao &)> &trabalho)
{
    if (!noProgramaPrincipal()) {
        trabalho(estado().sinal);
        return;
    }
    // Outside any scope the program's follower, with a request of this wait alone.
    IAcompanhamentoEspera *acompanhamento = estado().acompanhamento;
    const SinalInterrupcao sinal = acompanhamento || !padrao() ? estado().sinal : SinalInterrupcao();
    if (!acompanhamento)
        acompanhamento = padrao();
    if (acompanhamento)
        acompanhamento->iniciaEspera(passo, sinal);
    struct Termina
    {
        IAcompanhamentoEspera *a;
        ~Termina()
        {
            if (a)
                a->terminaEspera();
        }
    } termina{acompanhamento};

    std::exception_ptr erro;
    std::atomic_bool pronto{false};
    std::thread troca([&] {
        try {
            trabalho(sinal);
        } catch (...) {
            erro = std::current_exception();
        }
        pronto.store(true);
    });
    // The thread is always waited for: what it holds lives on this stack.
    while (!pronto.load()) {
        processaEventos(acompanhamento != nullptr);
        if (!pronto.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    troca.join();
    if (erro)
        std::rethrow_exception(erro);
}

} // namespace detalhe

} // namespace shell
