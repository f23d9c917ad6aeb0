#pragma once

#include "security/TempoOcioso.h"

#include <QObject>
#include <QTimer>

class QEvent;

namespace seguranca {

// The idle countdown hooked into the application: every keyboard event, mouse move, left or
// right click and wheel turn anywhere in the program restarts it. The hook is removed when the
// object goes, so no input reaches a destroyed countdown.
class TGanchoTempoOcioso : public QObject
{
    Q_OBJECT
public:
    explicit TGanchoTempoOcioso(QObject *parent = nullptr, TTempoOcioso::Relogio relogio = {});
    ~TGanchoTempoOcioso() override;

    const TTempoOcioso &tempo() const { return m_tempo; }
    void setActive(bool ativo);
    void setTempoOcioso(unsigned ms);
    // What the login does after a successful login with the user's idle minutes.
    void PAplicaMinutos(int minutos);
    void setOnOcioso(std::function<void()> f) { m_tempo.OnOcioso = std::move(f); }

    // The input that counts as the user being there.
    static bool FEhAtividade(const QEvent *evento);

    // The countdown's end, as the timer reports it (tests with a fake clock call it directly).
    void PTempoEsgotado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void reagenda();

    TTempoOcioso m_tempo;
    QTimer m_timer;
};

} // namespace seguranca
