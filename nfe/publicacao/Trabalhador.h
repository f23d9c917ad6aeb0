#pragma once
// One background thread that runs passes on demand, started on the first wake-up. A wake-up during
// a pass runs one more pass after it; with nothing asked it sleeps on a condition variable.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace nfe {

class Trabalhador
{
public:
    // The pass watches `parar` between its steps and returns soon once it is set.
    using Passe = std::function<void(const std::atomic<bool> &parar)>;

    explicit Trabalhador(Passe passe);
    ~Trabalhador(); // para()
    Trabalhador(const Trabalhador &) = delete;
    Trabalhador &operator=(const Trabalhador &) = delete;

    // Starts the thread the first time, later only wakes it; nothing after para().
    void acorda();
    // Asks the pass in progress to end, wakes the thread and waits for it.
    void para();

    bool parado() const { return m_parar.load(); }
    int threadsIniciadas() const { return m_threadsIniciadas.load(); }
    int passesFeitos() const { return m_passes.load(); }

private:
    void roda();

    Passe m_passe;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_acordado = false;
    std::atomic<bool> m_parar{false};
    std::atomic<int> m_threadsIniciadas{0};
    std::atomic<int> m_passes{0};
    std::thread m_thread;
};

} // namespace nfe
