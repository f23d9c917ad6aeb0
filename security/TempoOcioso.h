#pragma once

#include <QString>

#include <functional>

namespace seguranca {

// Notices that the user has not touched keyboard or mouse for TempoOcioso milliseconds and fires
// OnOcioso, again after every further period of idleness, until it is stopped. The time source is
// injected so the countdown can be driven by tests; the window hook (security/ui) reports the
// user's input and calls PVerifica when the countdown may have ended.
class TTempoOcioso
{
public:
    using Relogio = std::function<qint64()>; // milliseconds, monotonic

    explicit TTempoOcioso(Relogio relogio = {});

    bool Active() const { return m_ativo; }
    void setActive(bool ativo);
    unsigned TempoOcioso() const { return m_tempo; }
    void setTempoOcioso(unsigned ms);
    std::function<void()> OnOcioso;

    // Keyboard, mouse move, left or right click or wheel: the countdown starts over.
    void PAtividade();
    // Fires OnOcioso when the countdown has ended (and starts the next period).
    void PVerifica();
    // Milliseconds until the countdown ends; -1 when stopped.
    qint64 FRestante() const;

    // What the login does after a successful login: stopped, then, for idle minutes above 0,
    // restarted with that many minutes.
    void PAplicaMinutos(int minutos);

private:
    Relogio m_relogio;
    bool m_ativo = true;
    unsigned m_tempo = 1000;
    qint64 m_inicio = 0;
};

} // namespace seguranca
