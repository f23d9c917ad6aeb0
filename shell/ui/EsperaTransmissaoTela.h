#pragma once
// "Aguarde": the program's window for the waits of a transmission that has no window of its own to
// follow them (the service status, a cancellation, an invalidation, the contingency routine, the
// NFS-e): after a moment it shows what the exchange waits for, for how long, and a Cancel (Esc) that
// gives that exchange up (inside an EscopoOperacaoEspera, the whole operation). While a wait is under way
// only the follower's window takes input.

#include "shell/nucleo/EsperaTransmissao.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace shell {

// Keeps the user's input (and a window manager's close) from every window but `janela`, for as long
// as it lives.
class FiltroEntradaEspera : public QObject
{
public:
    explicit FiltroEntradaEspera(QWidget *janela);
    ~FiltroEntradaEspera() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QPointer<QWidget> m_janela;
};

inline const QString kTituloEsperaTransmissao = QStringLiteral("Aguarde");

class TfEsperaTransmissao : public QDialog
{
public:
    TfEsperaTransmissao(const QString &passo, const SinalInterrupcao &sinal, QWidget *parent = nullptr);

    QLabel *LbPasso = nullptr;
    QLabel *LbTempo = nullptr;
    QPushButton *BtCancelar = nullptr;

    // Esc asks the stop; the window goes when the wait ends.
    void reject() override;

private:
    SinalInterrupcao m_sinal;
    QElapsedTimer m_tempo;
};

// The follower of the waits outside any scope: the window made after `atrasoMs` and gone with the wait.
class AcompanhamentoEsperaTela : public IAcompanhamentoEspera
{
public:
    explicit AcompanhamentoEsperaTela(int atrasoMs = 700) : m_atrasoMs(atrasoMs) {}
    ~AcompanhamentoEsperaTela() override;
    void iniciaEspera(const QString &passo, const SinalInterrupcao &sinal) override;
    void terminaEspera() override;
    TfEsperaTransmissao *janela() const { return m_janela; }

private:
    int m_atrasoMs;
    int m_profundidade = 0;
    QPointer<TfEsperaTransmissao> m_janela;
    QPointer<QTimer> m_mostra;
    std::unique_ptr<FiltroEntradaEspera> m_filtro;
};

// Installs the program's waiting window as the follower of the waits outside any scope.
void instalaEsperaTransmissaoTela();

} // namespace shell
