#include "shell/ui/ProgressoNFSE.h"
#include "shell/ui/JanelasAbertas.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace shell {

namespace {

void deixaPintar()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TFrmProgressoNFSE::TFrmProgressoNFSE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmProgressoNFSE"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Serviço Eletrônica"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    LbMensagem = new QLabel;
    LbMensagem->setAlignment(Qt::AlignCenter);
    LbMensagem->setWordWrap(true);
    Progresso = new QProgressBar;
    Progresso->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(LbMensagem);
    layout->addStretch();
    layout->addWidget(Progresso);
    resize(420, 140);
}

TFrmProgressoNFSE::~TFrmProgressoNFSE() = default;

TFrmProgressoNFSE *TFrmProgressoNFSE::abre(QWidget *parent)
{
    auto *janela = janelaUnica<TFrmProgressoNFSE>([parent] { return new TFrmProgressoNFSE(parent); });
    janela->show();
    return janela;
}

void TFrmProgressoNFSE::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    deixaPintar();
}

void TFrmProgressoNFSE::PIniciaProgresso(int maximo)
{
    Progresso->setRange(0, maximo);
    Progresso->setValue(0);
    deixaPintar();
}

void TFrmProgressoNFSE::PMensagem(const QString &texto)
{
    LbMensagem->setText(texto);
    deixaPintar();
}

void TFrmProgressoNFSE::PAvancaProgresso()
{
    Progresso->setValue(Progresso->value() + 1);
    deixaPintar();
}

} // namespace shell
