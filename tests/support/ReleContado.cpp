#include "tests/support/ReleContado.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace teste {

namespace {

int conectaServidor(const QString &servidor, int porta)
{
    addrinfo dica{};
    dica.ai_family = AF_INET;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo *r = nullptr;
    if (getaddrinfo(servidor.toUtf8().constData(), QByteArray::number(porta).constData(), &dica, &r) != 0)
        return -1;
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s >= 0 && ::connect(s, r->ai_addr, r->ai_addrlen) != 0) {
        ::close(s);
        s = -1;
    }
    freeaddrinfo(r);
    if (s >= 0) {
        const int um = 1;
        ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    }
    return s;
}

// Everything read from `de` written to `para`; false when either side has closed.
bool passa(int de, int para)
{
    char buf[65536];
    const ssize_t n = ::read(de, buf, sizeof buf);
    if (n <= 0)
        return false;
    for (ssize_t feito = 0; feito < n;) {
        const ssize_t w = ::write(para, buf + feito, size_t(n - feito));
        if (w <= 0)
            return false;
        feito += w;
    }
    return true;
}

} // namespace

ReleContado::ReleContado(const QString &servidor, int porta) : m_servidor(servidor), m_portaServidor(porta)
{
    if (::pipe(m_fim) != 0)
        throw std::runtime_error("pipe");
    m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t t = sizeof a;
    if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_escuta, 8) != 0 || ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&a), &t) != 0)
        throw std::runtime_error("relay: no local port");
    m_porta = ntohs(a.sin_port);
    m_aceita = std::thread([this] { aceita(); });
}

ReleContado::~ReleContado()
{
    const char c = 0;
    (void)!::write(m_fim[1], &c, 1);
    m_aceita.join();
    ::close(m_escuta);
    ::close(m_fim[0]);
    ::close(m_fim[1]);
}

QString ReleContado::banco(const QString &arquivo) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_porta).arg(arquivo);
}

void ReleContado::aceita()
{
    std::vector<std::thread> ligacoes;
    for (;;) {
        pollfd p[2] = {{m_escuta, POLLIN, 0}, {m_fim[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
            break;
        const int cliente = ::accept(m_escuta, nullptr, nullptr);
        if (cliente >= 0)
            ligacoes.emplace_back([this, cliente] { encaminha(cliente); });
    }
    for (std::thread &l : ligacoes)
        l.join();
}

void ReleContado::encaminha(int cliente)
{
    const int um = 1;
    ::setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    const int servidor = conectaServidor(m_servidor, m_portaServidor);
    bool servidorFalou = true; // the client's first words begin the first round trip
    while (servidor >= 0) {
        pollfd p[3] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}, {m_fim[0], POLLIN, 0}};
        if (::poll(p, 3, -1) < 0 || (p[2].revents & POLLIN))
            break;
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (servidorFalou)
                ++m_idas;
            servidorFalou = false;
            if (!passa(cliente, servidor))
                break;
        }
        if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            servidorFalou = true;
            if (!passa(servidor, cliente))
                break;
        }
    }
    if (servidor >= 0)
        ::close(servidor);
    ::close(cliente);
}

} // namespace teste
