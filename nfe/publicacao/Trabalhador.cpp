#include "nfe/publicacao/Trabalhador.h"

#include <sys/resource.h>
#include <unistd.h>

namespace nfe {

Trabalhador::Trabalhador(Passe passe) : m_passe(std::move(passe)) {}

Trabalhador::~Trabalhador()
{
    para();
}

void Trabalhador::acorda()
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (m_parar.load())
            return;
        m_acordado = true;
        if (!m_thread.joinable()) {
            m_threadsIniciadas.fetch_add(1);
            m_thread = std::thread(&Trabalhador::roda, this);
        }
    }
    m_sinal.notify_one();
}

void Trabalhador::para()
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_parar.store(true);
    }
    m_sinal.notify_all();
    std::thread t;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        t = std::move(m_thread);
    }
    if (t.joinable())
        t.join();
}

void Trabalhador::roda()
{
    // Below the program's own threads: publishing is never what the clerk waits for.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::unique_lock<std::mutex> l(m_mutex);
    for (;;) {
        m_sinal.wait(l, [this] { return m_acordado || m_parar.load(); });
        if (m_parar.load())
            return;
        m_acordado = false;
        l.unlock();
        try {
            m_passe(m_parar);
        } catch (...) {
            // A pass reports its own failures; the thread stays for the next wake-up.
        }
        m_passes.fetch_add(1);
        l.lock();
    }
}

} // namespace nfe
