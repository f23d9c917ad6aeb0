#include "MenuPrin.h"

#include "JanelaFilha.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {
TMenuPrin *g_menuPrin = nullptr;

// The start's messages are shown as they arise, unless the program routes them itself.
AmbienteInicio comAvisosNaTela(AmbienteInicio ambiente)
{
    if (!ambiente.avisa)
        ambiente.avisa = [](const Aviso &a) { mostraMensagem(a.tipo, a.titulo, a.texto); };
    return ambiente;
}
} // namespace

void AreaFundo::defineImagem(const QPixmap &imagem)
{
    m_imagem = imagem;
    viewport()->update();
}

void AreaFundo::paintEvent(QPaintEvent *evento)
{
    QMdiArea::paintEvent(evento);
    if (m_imagem.isNull())
        return;
    QPainter p(viewport());
    const QRect r = viewport()->rect();
    p.drawPixmap((r.width() - m_imagem.width()) / 2, (r.height() - m_imagem.height()) / 2, m_imagem);
}

std::function<bool(TMenuPrin &)> &TMenuPrin::telaLogin()
{
    static std::function<bool(TMenuPrin &)> f;
    return f;
}

std::function<void(TMenuPrin &, const QString &)> &TMenuPrin::trocaEmpresa()
{
    static std::function<void(TMenuPrin &, const QString &)> f;
    return f;
}

TMenuPrin *TMenuPrin::MenuPrin()
{
    return g_menuPrin;
}

TMenuPrin::TMenuPrin(AmbienteInicio ambiente, QWidget *parent)
    : QMainWindow(parent), m_dados(std::make_unique<DadosMenuPrin>(comAvisosNaTela(std::move(ambiente))))
{
    setObjectName(QStringLiteral("MenuPrin"));
    g_menuPrin = this;
    montaTela();
    qApp->installEventFilter(this);
}

TMenuPrin::~TMenuPrin()
{
    if (g_menuPrin == this)
        g_menuPrin = nullptr;
}

void TMenuPrin::montaTela()
{
    setWindowTitle(QStringLiteral("Corvane For Windows -"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    m_toolBar = addToolBar(QStringLiteral("ToolBar1"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFixedHeight(55);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    m_area = new AreaFundo(this);
    // A window closed gives the front back to the one used before it (the one that opened it), not to
    // the first one opened.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->setObjectName(QStringLiteral("Imagem"));
    m_area->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(m_area);
    m_pImagem = new QMenu(this);
    m_pImagem->setObjectName(QStringLiteral("PImagem"));
    QAction *grava = m_pImagem->addAction(QStringLiteral("Gravar Imagem no fundo de tela"));
    grava->setObjectName(QStringLiteral("GravaImagem"));
    connect(grava, &QAction::triggered, this, &TMenuPrin::GravaImagemClick);
    connect(m_area, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_pImagem->popup(m_area->mapToGlobal(p)); });

    // Bottom panel: the status bar with its five panels and the small buttons.
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFixedHeight(28);
    auto *linha = new QHBoxLayout(m_panel1);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(1);
    for (int largura : {300, 85, 78, 169, 35}) {
        auto *painel = new QLabel(m_panel1);
        painel->setFixedWidth(largura);
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameShape(QFrame::StyledPanel);
        linha->addWidget(painel);
        m_paineis.push_back(painel);
        m_largurasPaineis.push_back(largura);
    }
    auto *panel2 = new QWidget(m_panel1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto *botoes = new QHBoxLayout(panel2);
    botoes->setContentsMargins(0, 0, 0, 0);
    // No caption fits: each shows what it does by one of the style's pictures.
    const auto botao = [&](const char *nome, const char *dica, QStyle::StandardPixmap figura) {
        auto *b = new QToolButton(panel2);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setIcon(style()->standardIcon(figura));
        b->setAutoRaise(true);
        b->setFixedSize(23, 22);
        botoes->addWidget(b);
        return b;
    };
    botao("BtCalendario", "  Agenda/Calendário", QStyle::SP_FileDialogDetailedView);
    m_btSenhaIni = botao("BtSenhaIni", "  Troca de Usuários/Empresas", QStyle::SP_BrowserReload);
    botao("BtCalculadora", "  Calculadora", QStyle::SP_ComputerIcon);
    botao("BtAgenda", "  Calendário", QStyle::SP_FileDialogListView);
    botao("SpeedButton5", "  Ajuda", QStyle::SP_MessageBoxQuestion);
    linha->addWidget(panel2);
    linha->addStretch();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_panel1, 1);

    m_popEmpresa = new QMenu(this);
    m_popEmpresa->setObjectName(QStringLiteral("PopEmpresa"));
    // Branches registered during the session are offered too.
    connect(m_popEmpresa, &QMenu::aboutToShow, this, [this] {
        recarregaFiliais();
        montaPopEmpresa();
    });
    montaMenu();
}

void TMenuPrin::montaPopEmpresa()
{
    m_popEmpresa->clear();
    for (const QString &item : m_dados->itensPopEmpresa()) {
        QAction *a = m_popEmpresa->addAction(item);
        connect(a, &QAction::triggered, this, [this, item] {
            if (trocaEmpresa())
                trocaEmpresa()(*this, item);
            else
                PTrocaEmpresa(item);
        });
    }
}

bool TMenuPrin::FormCreate()
{
    const bool ok = m_dados->FormCreate(sessaoAtual());
    // Measured only now: the first text measured loads the fonts, which meanwhile could be read
    // beside the database's opening (AplicacaoCorvane::leFontesAoLado).
    defineTextoPainel(4, QStringLiteral("KVZ Informática"));
    Globais &g = globais();
    static_cast<Sessao &>(g) = m_dados->sessao();
    g.ListaGrades.clear();
    g.ListaLotesEntrada.clear();
    g.LinhasLotes.clear();
    Tag = 0;
    if (!m_dados->Caption().isEmpty())
        setWindowTitle(m_dados->Caption());
    else
        setWindowTitle(QStringLiteral("Corvane For Windows -") + QString::fromUtf8(TextoVersao));
    if (ok) {
        montaPopEmpresa();
        carregaImagemFundo();
    } else {
        // A start that failed must not look ready: nothing but closing is offered.
        ofereceMenus(false);
        defineTextoPainel(0, QStringLiteral("Sistema não iniciado"));
        m_paineis[0]->setToolTip(m_dados->erroInicio());
        // Another program holds the database: the user was told, and this one ends.
        if (m_dados->bancoEmUso())
            QTimer::singleShot(0, this, [this] {
                close();
                QCoreApplication::exit(1);
            });
    }
    return ok;
}

void TMenuPrin::ofereceMenus(bool sim)
{
    menuBar()->setEnabled(sim);
    m_toolBar->setEnabled(sim);
    m_panel1->findChild<QWidget *>(QStringLiteral("Panel2"))->setEnabled(sim);
}

void TMenuPrin::mostraEInicia()
{
    m_inicioPendente = true;
    // Nothing reaches the database before its checks have run.
    ofereceMenus(false);
    showMaximized();
}

void TMenuPrin::iniciaAposPintar()
{
    if (!m_inicioPendente)
        return;
    m_inicioPendente = false;
    if (!FormCreate())
        return;
    ofereceMenus(true);
    // Closed meanwhile (or shown already asked it): no login.
    if (isVisible() && !m_loginMostrado)
        PLoginInicial();
}

void TMenuPrin::FormActivate()
{
    if (!m_dados->pronto())
        return;
    if (!m_loginMostrado) {
        PLoginInicial();
        return;
    }
    if (!m_logado)
        return;
    atualizaPaineis();
    carregaImagemFundo();
    PCarregaParamsTrelmo();
}

void TMenuPrin::PLoginInicial()
{
    m_loginMostrado = true;
    if (telaLogin() && !telaLogin()(*this)) {
        close();
        return;
    }
    m_logado = true;
    if (m_dados->usuarioPresoAFilial(globais().UsuarioAtual)) {
        m_btSenhaIni->setMenu(nullptr);
    } else {
        m_btSenhaIni->setMenu(m_popEmpresa);
        m_btSenhaIni->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The window may not be activated again once the login closes.
    FormActivate();
}

void TMenuPrin::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    if (m_loginMostrado || !m_dados->pronto())
        return;
    // Queued: the window is drawn before the modal login runs its own loop.
    QTimer::singleShot(0, this, [this] {
        if (!m_loginMostrado && m_dados->pronto() && isVisible())
            PLoginInicial();
    });
}

bool TMenuPrin::event(QEvent *evento)
{
    if (evento->type() == QEvent::StatusTip)
        return true;
    // Queued from the first paint: the drawn window reaches the screen before the start runs.
    if (evento->type() == QEvent::Paint && m_inicioPendente && !m_inicioAgendado) {
        m_inicioAgendado = true;
        QTimer::singleShot(0, this, &TMenuPrin::iniciaAposPintar);
    }
    return QMainWindow::event(evento);
}

bool TMenuPrin::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress)
        return false;
    QMdiSubWindow *janela = m_area->activeSubWindow();
    auto *w = qobject_cast<QWidget *>(objeto);
    // Only the first receiver of the key, inside the current child window.
    if (!janela || !janela->widget() || !w || (w != janela && !janela->isAncestorOf(w)) ||
        (QApplication::focusWidget() && w != QApplication::focusWidget()))
        return false;
    // One rule for the whole shell: Alt and a letter of the menu bar opens that menu, whatever the
    // window in front holds; its buttons of that letter keep their F-keys. Opening a menu changes
    // nothing, while the form's button would act on data the clerk did not aim at.
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    QAbstractButton *botao = FBotaoDoMnemonico(janela->widget(), tecla);
    // (A button that only reads may keep its letter over the menu's.)
    if (QAction *menu = FLetraSobreOMenu(botao) ? nullptr : acaoDoMenuDaLetra(tecla)) {
        evento->accept();
        if (tipo == QEvent::KeyPress)
            menuBar()->setActiveAction(menu);
        return true;
    }
    if (!botao)
        return false;
    evento->accept();
    if (tipo == QEvent::KeyPress) {
        // As a click: the button takes the focus (the field being typed is left) and acts.
        botao->setFocus(Qt::ShortcutFocusReason);
        botao->click();
    }
    return true;
}

QAction *TMenuPrin::acaoDoMenuDaLetra(const QKeyEvent &evento) const
{
    const Qt::KeyboardModifiers mods = evento.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier || evento.key() >= Qt::Key_Escape || !menuBar()->isEnabled() ||
        !menuBar()->isVisible())
        return nullptr;
    const QKeySequence tecla(QKeyCombination(mods, Qt::Key(evento.key())));
    for (QAction *a : menuBar()->actions())
        if (a->isVisible() && a->isEnabled() && a->menu() && QKeySequence::mnemonic(a->text()) == tecla)
            return a;
    return nullptr;
}

void TMenuPrin::recarregaFiliais()
{
    if (!m_dados->pronto())
        return;
    try {
        m_dados->recarrega(QStringLiteral("FILIAIS"));
    } catch (const std::exception &) {
        // The rows read before stay: the switch still works on them.
    }
}

void TMenuPrin::PCarregaParamsTrelmo()
{
    TParamsTrelmo p;
    TColAliquota aliquotas;
    try {
        if (m_dados->FExisteParamEcf())
            PLeParamEcf(m_dados->CnCorvane(), globais().CodEmpresaAtual, p);
        PLeConfigTrelmo(platform::ConfigTrelmo(platform::ConfigTrelmo::caminhoPadrao()), p, aliquotas);
    } catch (const std::exception &e) {
        // What was read before the error stays, as the sub-keys after it are not read.
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    m_paramsTrelmo = std::move(p);
    m_colAliquotas = std::move(aliquotas);
}

void TMenuPrin::atualizaPaineis()
{
    const QStringList paineis = m_dados->paineisStatus(sessaoAtual());
    for (int i = 0; i < 4; ++i)
        defineTextoPainel(i, paineis[i]);
}

void TMenuPrin::defineTextoPainel(int i, const QString &texto)
{
    QLabel *painel = m_paineis.at(std::size_t(i));
    painel->setText(texto);
    // A panel keeps its width but grows to show its whole text.
    const int folga = 2 * painel->frameWidth() + 2 * painel->margin() + 8;
    painel->setFixedWidth(
        qMax(m_largurasPaineis.at(std::size_t(i)), painel->fontMetrics().horizontalAdvance(texto) + folga));
}

void TMenuPrin::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMenuPrin::carregaImagemFundo()
{
    QPixmap imagem;
    m_dados->PCarregaImagemFundo(globais().UsuarioAtual, [&](const DadosMenuPrin::ImagemFundo &f) {
        QPixmap p;
        const bool ok = f.arquivo.isEmpty() ? p.loadFromData(f.bytes) : p.load(f.arquivo);
        if (ok)
            imagem = p;
        return ok;
    });
    if (!imagem.isNull())
        m_area->defineImagem(imagem);
}

void TMenuPrin::GravaImagemClick()
{
    static QString ultimoArquivo;
    const QString escolhido =
        QFileDialog::getOpenFileName(this, QString(), QDir::homePath(), QStringLiteral("Bitmaps (*.bmp)"));
    if (!escolhido.isEmpty())
        ultimoArquivo = escolhido;
    try {
        m_dados->GravaLogotipo(ultimoArquivo);
        if (ultimoArquivo.trimmed().isEmpty())
            return;
        QPixmap p;
        if (!p.load(ultimoArquivo)) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                           QStringLiteral("Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!"));
            return;
        }
        m_area->defineImagem(p);
        m_dados->GravaImagemUsuario(globais().UsuarioAtual, ultimoArquivo);
    } catch (const ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
    } catch (const std::exception &e) {
        mostraMensagem(
            TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral("Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de "
                           "dados:\r") +
                QString::fromUtf8(e.what()));
    }
}

} // namespace shell
