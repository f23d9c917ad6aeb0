#pragma once

#include <QDialog>
#include <QPointer>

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

    QLabel *LbMensagem = nullptr;
    QProgressBar *Progresso = nullptr;

    void PIniciaProgresso(int maximo);
    void PMensagem(const QString &texto);
    void PAvancaProgresso();

protected:
    void showEvent(QShowEvent *evento) override;
};

// The one instance, created and freed by the service-invoice sending.
extern QPointer<TFrmProgressoNFSE> FrmProgressoNFSE;

} // namespace shell
