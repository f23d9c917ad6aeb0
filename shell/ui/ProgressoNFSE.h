#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace shell {

// The borderless progress window of the service-invoice sending. Each call lets the event loop
// run once so that the window repaints during a long synchronous job.
class TFrmProgressoNFSE : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmProgressoNFSE(QWidget *parent = nullptr);
    ~TFrmProgressoNFSE() override;

    // The one instance the service-invoice sending shows (shell::janelaAberta finds it), created and
    // shown on the first call; the sending frees it.
    static TFrmProgressoNFSE *abre(QWidget *parent = nullptr);

    QLabel *LbMensagem = nullptr;
    QProgressBar *Progresso = nullptr;

    void PIniciaProgresso(int maximo);
    void PMensagem(const QString &texto);
    void PAvancaProgresso();

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace shell
