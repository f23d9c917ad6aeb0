#pragma once
// "Envio da NF-e": the window the invoicing shows while an invoice's NF-e goes, with the invoice's
// number and series, the step under way and for how long, the sending's messages and a Cancel (Esc)
// that stops the sending before its next exchange or aborts the one under way; the contingency window
// is asked from it. It follows the exchanges (shell::EscopoEspera); while one is under way the program's
// other windows take no input.

#include "nfe/envio/EnvioNFe.h"
#include "shell/nucleo/EsperaTransmissao.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace shell {
class FiltroEntradaEspera;
}

namespace db {
class Conexao;
}

namespace nfe {

inline const QString kTituloEnviarNFE = QStringLiteral("Envio da NF-e");

class TfEnviarNFE : public QDialog, public IInteracaoEnvio, public shell::IAcompanhamentoEspera
{
    Q_OBJECT
public:
    explicit TfEnviarNFE(QWidget *parent = nullptr);
    ~TfEnviarNFE() override;

    // The invoice to send, set by the caller before PEnviarNFe.
    QLineEdit *ENumNF = nullptr;
    QLineEdit *ESerie = nullptr;
    QLabel *LbPasso = nullptr;
    QLabel *LbTempo = nullptr;  // the step's time so far
    QLabel *LbEspera = nullptr; // what the exchange under way waits for
    QPushButton *BtCancelar = nullptr;

    // The connection and the branch the sending runs on, and its ports (the program's when not given).
    void defineEnvio(db::Conexao &conexao, const QString &codEmpresa, const PortasEnvioNFe *portas = nullptr);

    // Sends the NF-e of the invoice in the fields: the window shown while it runs and closed after,
    // also when an exception passes. Resultado as EnvioNFe::PEnviarNFe answers it.
    void PEnviarNFe(bool imprimeDanfe, bool incluiCobranca, QString &resultado);

    // The steps shown, in order, since the window was made.
    const QStringList &passosMostrados() const { return m_passos; }

    void passo(const QString &texto) override;
    void mensagem(const QString &texto) override;
    EscolhaContingencia escolheContingencia(const OpcoesContingencia &opcoes) override;
    bool envioInterrompido() override;

    void iniciaEspera(const QString &passo, const shell::SinalInterrupcao &sinal) override;
    void terminaEspera() override;

    // Esc while sending asks the stop; the window closes when the sending ends.
    void reject() override;

private:
    void interrompe();
    void mostraTempo();

    db::Conexao *m_conexao = nullptr;
    QString m_codEmpresa;
    PortasEnvioNFe m_portas;
    bool m_portasProprias = false;
    QStringList m_passos;
    std::unique_ptr<shell::EscopoEspera> m_escopo;
    QElapsedTimer m_tempoPasso;
    QTimer *m_relogio = nullptr;
    std::unique_ptr<shell::FiltroEntradaEspera> m_filtro; // while an exchange is under way
};

// The one sending window of the program: made by its caller when empty, freed by it.
extern TfEnviarNFE *fEnviarNFE;

// The caller's hold on fEnviarNFE: makes it when empty, and on leaving (also by an exception) frees
// it and clears the global.
class GuardaEnviarNFE
{
public:
    explicit GuardaEnviarNFE(QWidget *parent = nullptr);
    ~GuardaEnviarNFE();
    GuardaEnviarNFE(const GuardaEnviarNFE &) = delete;
    GuardaEnviarNFE &operator=(const GuardaEnviarNFE &) = delete;
    TfEnviarNFE &form() const { return *fEnviarNFE; }
};

} // namespace nfe
