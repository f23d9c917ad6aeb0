#include "shell/db/EsperaLimitada.h"

#include <ibase.h>
#include <iberror.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace db {

namespace {

using Relogio = std::chrono::steady_clock;

struct Pedido
{
    Relogio::time_point prazo;
    Conexao::Parametros parametros;
    std::int64_t anexo = 0;
    bool disparado = false;
};

// One thread watches the deadlines of every connection. While statements come and go it looks at
// them every few milliseconds, so a statement being watched costs no wake-up; after a second
// without any it sleeps until the next one.
class Vigia
{
public:
    static Vigia &instancia()
    {
        // Never destroyed: its thread is detached and may still run while the statics go.
        static Vigia *v = new Vigia;
        return *v;
    }

    void vigia(Pedido &p)
    {
        const std::lock_guard trava(m_mutex);
        m_pedidos.push_back(&p);
        if (!m_iniciada) {
            m_iniciada = true;
            std::thread([this] { laco(); }).detach();
        }
        if (m_dormindo)
            m_acorda.notify_one();
    }

    // True when the statement was cancelled. Waits for a cancellation under way.
    bool encerra(Pedido &p)
    {
        const std::lock_guard trava(m_mutex);
        m_pedidos.erase(std::find(m_pedidos.begin(), m_pedidos.end(), &p));
        m_ultimoUso = Relogio::now();
        return p.disparado;
    }

private:
    void laco()
    {
        std::unique_lock trava(m_mutex);
        for (;;) {
            if (m_pedidos.empty() && Relogio::now() - m_ultimoUso > std::chrono::seconds(1)) {
                m_dormindo = true;
                m_acorda.wait(trava, [this] { return !m_pedidos.empty(); });
                m_dormindo = false;
            }
            const Relogio::time_point agora = Relogio::now();
            for (Pedido *p : m_pedidos)
                if (!p->disparado && p->prazo <= agora) {
                    // Under the lock: the statement's thread learns of it only once it is done.
                    p->disparado = true;
                    cancela(*p);
                }
            m_acorda.wait_for(trava, std::chrono::milliseconds(5));
        }
    }

    static void cancela(const Pedido &p)
    {
        try {
            Conexao c;
            c.conectar(p.parametros);
            c.executar(QStringLiteral("DELETE FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = :PANEXO AND "
                                      "MON$STATE = 1"),
                       {{QStringLiteral("PANEXO"), p.anexo}});
        } catch (const ErroBanco &) {
            // Not cancelled: the statement runs on to the lock timeout.
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_acorda;
    std::vector<Pedido *> m_pedidos;
    Relogio::time_point m_ultimoUso;
    bool m_iniciada = false;
    bool m_dormindo = false;
};

} // namespace

EsperaLimitada::EsperaLimitada(Conexao &conexao)
    : m_conexao(conexao),
      m_anexo(conexao.consultar(QStringLiteral("SELECT CURRENT_CONNECTION AS ANEXO FROM RDB$DATABASE"))
                  .primeira()
                  .inteiro(u"ANEXO"))
{
}

Resultado EsperaLimitada::executar(Comando &comando, std::chrono::milliseconds limite)
{
    Pedido p;
    p.prazo = Relogio::now() + limite;
    p.parametros = m_conexao.parametros();
    p.anexo = m_anexo;
    m_cancelou = false;
    Vigia &vigia = Vigia::instancia();
    vigia.vigia(p);
    Resultado r;
    try {
        r = comando.executar();
    } catch (const ErroBanco &e) {
        m_cancelou = vigia.encerra(p) && e.tem(isc_cancelled);
        if (m_cancelou)
            throw ErroDeadlock(
                QStringLiteral("deadlock\nlock time-out on wait transaction (%1 ms)").arg(limite.count()),
                std::vector<long>{long(isc_deadlock), long(isc_lock_timeout)});
        throw;
    } catch (...) {
        vigia.encerra(p);
        throw;
    }
    if (vigia.encerra(p)) {
        // Cancelled just as it ended: the cancellation may still be pending on the attachment,
        // so a harmless statement takes it before the caller's next one could.
        try {
            m_conexao.consultar(QStringLiteral("SELECT 1 AS UM FROM RDB$DATABASE"));
        } catch (const ErroBanco &) {
        }
    }
    return r;
}

} // namespace db
