#include "shell/ui/EsperaTransmissaoTela.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace shell {

FiltroEntradaEspera::FiltroEntradaEspera(QWidget *janela) : m_janela(janela)
{
    qApp->installEventFilter(this);
}

FiltroEntradaEspera::~FiltroEntradaEspera()
{
    qApp->removeEventFilter(this);
}

bool FiltroEntradaEspera::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    // Before its window shows, nothing takes input.
    if (auto *w = qobject_cast<QWidget *>(objeto))
        return !m_janela || w->window() != m_janela;
    if (auto *janela = qobject_cast<QWindow *>(objeto))
        return !m_janela || janela != m_janela->windowHandle();
    return false;
}

TfEsperaTransmissao::TfEsperaTransmissao(const QString &passo, const SinalInterrupcao &sinal, QWidget *parent)
    : QDialog(parent), m_sinal(sinal)
{
    setObjectName(QStringLiteral("fEsperaTransmissao"));
    setWindowTitle(kTituloEsperaTransmissao);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *raiz = new QVBoxLayout(this);
    LbPasso = new QLabel(passo, this);
    LbPasso->setObjectName(QStringLiteral("LbPasso"));
    LbPasso->setAlignment(Qt::AlignCenter);
    QFont f = LbPasso->font();
    f.setBold(true);
    LbPasso->setFont(f);
    raiz->addWidget(LbPasso);
    LbTempo = new QLabel(this);
    LbTempo->setObjectName(QStringLiteral("LbTempo"));
    LbTempo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(LbTempo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setAutoDefault(false);
    botoes->addWidget(BtCancelar);
    botoes->addStretch();
    raiz->addLayout(botoes);
    connect(BtCancelar, &QPushButton::clicked, this, &TfEsperaTransmissao::reject);
    m_tempo.start();
    auto *relogio = new QTimer(this);
    auto mostraTempo = [this] {
        LbTempo->setText(QStringLiteral("Tempo decorrido: %1 s").arg(m_tempo.elapsed() / 1000));
    };
    connect(relogio, &QTimer::timeout, this, mostraTempo);
    mostraTempo();
    relogio->start(250);
    resize(std::max(360, sizeHint().width()), sizeHint().height());
}

void TfEsperaTransmissao::reject()
{
    m_sinal.pede();
    BtCancelar->setEnabled(false);
    BtCancelar->setText(QStringLiteral("Cancelando..."));
}

namespace {

// Beside the window that was in front (below it, else above it), so that what that window shows (the
// step of a sending, its progress) stays in sight; over it only when the screen has no room.
void posicionaForaDe(QWidget *janela, const QWidget *dono)
{
    const QScreen *tela = dono->screen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QRect ocupado = dono->frameGeometry();
    // The frame the window manager adds is not known before it shows: a title bar's room is left.
    constexpr int kMoldura = 32, kFolga = 8;
    const int altura = janela->height() + kMoldura;
    const int x = std::clamp(ocupado.center().x() - janela->width() / 2, area.left(),
                             std::max(area.left(), area.right() - janela->width()));
    if (ocupado.bottom() + kFolga + altura <= area.bottom())
        janela->move(x, ocupado.bottom() + kFolga);
    else if (ocupado.top() - kFolga - altura >= area.top())
        janela->move(x, ocupado.top() - kFolga - altura);
}

} // namespace

AcompanhamentoEsperaTela::~AcompanhamentoEsperaTela()
{
    delete m_janela.data();
}

void AcompanhamentoEsperaTela::iniciaEspera(const QString &passo, const SinalInterrupcao &sinal)
{
    if (m_profundidade++ > 0)
        return;
    m_filtro = std::make_unique<FiltroEntradaEspera>(nullptr);
    // A quick exchange shows nothing.
    auto *mostra = new QTimer;
    mostra->setSingleShot(true);
    m_mostra = mostra;
    QObject::connect(mostra, &QTimer::timeout, [this, passo, sinal] {
        QWidget *dono = QApplication::activeWindow();
        auto *j = new TfEsperaTransmissao(passo, sinal, dono);
        if (dono)
            posicionaForaDe(j, dono);
        m_janela = j;
        m_filtro = std::make_unique<FiltroEntradaEspera>(j);
        j->show();
        j->raise();
        j->activateWindow();
    });
    mostra->start(m_atrasoMs);
}

void AcompanhamentoEsperaTela::terminaEspera()
{
    if (--m_profundidade > 0)
        return;
    delete m_mostra.data();
    delete m_janela.data();
    m_filtro.reset();
}

void instalaEsperaTransmissaoTela()
{
    static AcompanhamentoEsperaTela tela;
    PDefineAcompanhamentoPadrao(&tela);
}

} // namespace shell
