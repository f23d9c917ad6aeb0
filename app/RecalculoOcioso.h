#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace app {

// The recompute of the statistics of grown tables (dbupdate::PRecalculaTabelasCrescidas) at a
// quiet moment: once a day per program, after the user has touched neither keys nor mouse for a
// while, in a thread and on an attachment of its own. The user's connection and its transaction
// are never used, and the window never waits on the recounts.
class RecalculoOcioso : public QObject
{
    Q_OBJECT
public:
    // `banco`: the database to reach, none while there is none open (before the login).
    RecalculoOcioso(std::function<std::optional<db::Conexao::Parametros>()> banco, int ociosoMs,
                    QObject *parent = nullptr);
    ~RecalculoOcioso() override; // waits for a recompute under way

    // Checks at once, as the timer does.
    void confere();
    // Whether a recompute ran to its end in this program today, and whether one is under way.
    bool feitoHoje() const { return m_feitoEm == QDate::currentDate(); }
    bool rodando() const { return m_rodando; }

Q_SIGNALS:
    void terminado(); // from the thread of the recompute

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::function<std::optional<db::Conexao::Parametros>()> m_banco;
    int m_ociosoMs;
    QTimer m_timer;
    QElapsedTimer m_ultimaAtividade;
    QDate m_feitoEm;
    std::thread m_thread;
    std::atomic<bool> m_rodando{false};
};

} // namespace app
