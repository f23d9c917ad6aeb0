#include "TempoOcioso.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace seguranca {

TGanchoTempoOcioso::TGanchoTempoOcioso(QObject *parent, TTempoOcioso::Relogio relogio)
    : QObject(parent), m_tempo(std::move(relogio))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TGanchoTempoOcioso::PTempoEsgotado);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    reagenda();
}

TGanchoTempoOcioso::~TGanchoTempoOcioso()
{
    m_timer.stop();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TGanchoTempoOcioso::setActive(bool ativo)
{
    m_tempo.setActive(ativo);
    reagenda();
}

void TGanchoTempoOcioso::setTempoOcioso(unsigned ms)
{
    m_tempo.setTempoOcioso(ms);
    reagenda();
}

void TGanchoTempoOcioso::PAplicaMinutos(int minutos)
{
    m_tempo.PAplicaMinutos(minutos);
    reagenda();
}

bool TGanchoTempoOcioso::FEhAtividade(const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<const QMouseEvent *>(evento);
        return m->button() == Qt::LeftButton || m->button() == Qt::RightButton;
    }
    default:
        return false;
    }
}

bool TGanchoTempoOcioso::eventFilter(QObject *objeto, QEvent *evento)
{
    // Input reaches the window first and then each widget it passes through; counting it once
    // per object is harmless, the countdown only starts over.
    if (FEhAtividade(evento)) {
        m_tempo.PAtividade();
        reagenda();
    }
    return QObject::eventFilter(objeto, evento);
}

void TGanchoTempoOcioso::PTempoEsgotado()
{
    m_tempo.PVerifica();
    reagenda();
}

void TGanchoTempoOcioso::reagenda()
{
    const qint64 restante = m_tempo.FRestante();
    if (restante < 0)
        m_timer.stop();
    else
        m_timer.start(int(std::min<qint64>(restante, std::numeric_limits<int>::max())));
}

} // namespace seguranca
