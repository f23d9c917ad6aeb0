#include "RecalculoOcioso.h"

#include "dbupdate/Estatisticas.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>

namespace app {

RecalculoOcioso::RecalculoOcioso(std::function<std::optional<db::Conexao::Parametros>()> banco, int ociosoMs,
                                 QObject *parent)
    : QObject(parent), m_banco(std::move(banco)), m_ociosoMs(ociosoMs)
{
    m_ultimaAtividade.start();
    if (QCoreApplication *a = QCoreApplication::instance())
        a->installEventFilter(this);
    connect(&m_timer, &QTimer::timeout, this, &RecalculoOcioso::confere);
    m_timer.start(std::max(1000, m_ociosoMs / 4));
}

RecalculoOcioso::~RecalculoOcioso()
{
    m_timer.stop();
    if (QCoreApplication *a = QCoreApplication::instance())
        a->removeEventFilter(this);
    if (m_thread.joinable())
        m_thread.join();
}

bool RecalculoOcioso::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        m_ultimaAtividade.restart();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void RecalculoOcioso::confere()
{
    if (m_rodando || feitoHoje() || m_ultimaAtividade.elapsed() < m_ociosoMs)
        return;
    const std::optional<db::Conexao::Parametros> banco = m_banco ? m_banco() : std::nullopt;
    if (!banco || banco->banco.isEmpty())
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_rodando = true;
    m_feitoEm = QDate::currentDate();
    m_thread = std::thread([this, p = *banco] {
        try {
            db::Conexao c;
            c.conectar(p);
            dbupdate::PRecalculaTabelasCrescidas(c);
        } catch (const std::exception &) {
            // A database that cannot be reached now is tried again tomorrow; nothing is lost.
        }
        m_rodando = false;
        Q_EMIT terminado();
    });
}

} // namespace app
