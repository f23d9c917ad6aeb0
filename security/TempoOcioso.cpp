#include "TempoOcioso.h"

#include <QElapsedTimer>

namespace seguranca {

TTempoOcioso::TTempoOcioso(Relogio relogio) : m_relogio(std::move(relogio))
{
    if (!m_relogio) {
        m_relogio = [] {
            static QElapsedTimer inicio = [] {
                QElapsedTimer t;
                t.start();
                return t;
            }();
            return inicio.elapsed();
        };
    }
    m_inicio = m_relogio();
}

void TTempoOcioso::setActive(bool ativo)
{
    m_ativo = ativo;
    m_inicio = m_relogio();
}

void TTempoOcioso::setTempoOcioso(unsigned ms)
{
    if (ms == m_tempo)
        return;
    m_tempo = ms;
    setActive(m_ativo);
}

void TTempoOcioso::PAtividade()
{
    m_inicio = m_relogio();
}

qint64 TTempoOcioso::FRestante() const
{
    if (!m_ativo || m_tempo == 0)
        return -1;
    return std::max<qint64>(0, m_inicio + qint64(m_tempo) - m_relogio());
}

void TTempoOcioso::PVerifica()
{
    if (FRestante() != 0)
        return;
    m_inicio = m_relogio();
    if (OnOcioso)
        OnOcioso();
}

void TTempoOcioso::PAplicaMinutos(int minutos)
{
    setActive(false);
    if (minutos > 0) {
        setTempoOcioso(unsigned(minutos) * 60000u);
        setActive(true);
    }
}

} // namespace seguranca
