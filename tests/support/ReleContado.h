#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <thread>

namespace teste {

// A relay on a local port between one client and a Firebird server, counting the round trips:
// each time the client speaks again after the server answered. Tests connect through
// `banco(arquivo)` to count what a search or a look-up costs a workstation on the network.
class ReleContado
{
public:
    // The server's host and port (its usual 3050).
    explicit ReleContado(const QString &servidor, int porta = 3050);
    ~ReleContado();
    ReleContado(const ReleContado &) = delete;
    ReleContado &operator=(const ReleContado &) = delete;

    // "127.0.0.1/<port>:<arquivo>": the connection string through the relay.
    QString banco(const QString &arquivo) const;
    // Round trips so far, over every connection made through the relay.
    std::int64_t idas() const { return m_idas.load(); }

private:
    void aceita();
    void encaminha(int cliente);

    QString m_servidor;
    int m_portaServidor;
    int m_escuta = -1;
    int m_porta = 0;
    int m_fim[2] = {-1, -1}; // wakes the threads at the end
    std::atomic<std::int64_t> m_idas{0};
    std::thread m_aceita;
};

} // namespace teste
