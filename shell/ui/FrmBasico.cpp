#include "FrmBasico.h"

#include "JanelaFilha.h"
#include "MenuPrin.h"
#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace shell {

namespace {

bool ehGrade(const QWidget *w)
{
    // A cell being edited is the grid's too: its Enter belongs to the grid.
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QTableView *>(w))
            return true;
    return false;
}

bool ehMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

bool ehLista(const QWidget *w)
{
    return qobject_cast<const QListView *>(w) != nullptr;
}

bool comboAberto(const QWidget *w)
{
    auto *c = qobject_cast<const QComboBox *>(w);
    return c && c->view() && c->view()->isVisible();
}

} // namespace

TFrmBasico::TFrmBasico(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Formulário Básico"));
    qApp->installEventFilter(this); // the form sees every key before the focused control
}

TFrmBasico::~TFrmBasico() = default;

db::Conexao *TFrmBasico::CnCorvane() const
{
    if (m_conexao)
        return m_conexao.data();
    if (TMenuPrin *m = TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

void TFrmBasico::fecha()
{
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()))
        s->close();
    else
        close();
}

QString &TFrmBasico::caminhoEstadoJanelas()
{
    static QString caminho =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Brisolt.ini");
    return caminho;
}

int TFrmBasico::codigoTecla(int teclaQt)
{
    switch (teclaQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Up:
        return 38;
    default:
        if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12)
            return 112 + (teclaQt - Qt::Key_F1);
        return teclaQt;
    }
}

bool TFrmBasico::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
        return false;
    auto *w = qobject_cast<QWidget *>(objeto);
    // The form's own frame counts as the form: it holds the keyboard until a control takes it.
    const bool daJanela = w && w != this && w == parentWidget() && qobject_cast<QMdiSubWindow *>(w);
    // Only the first receiver of the key (the focused control), not the parents it propagates to.
    // While a modal dialog opened by the key is closing, the window is not active again yet and
    // the application has no focused control: the window's own one tells the receiver then.
    QWidget *foco = QApplication::focusWidget();
    if (!foco && w)
        foco = w->window()->focusWidget();
    if (!w || (w != this && !isAncestorOf(w) && !daJanela) || (foco && w != foco))
        return false;
    if (tipo == QEvent::KeyRelease) {
        UltimaTecla = 0;
        return false;
    }
    int tecla = codigoTecla(static_cast<QKeyEvent *>(evento)->key());
    return FormKeyDown(tecla);
}

void TFrmBasico::keyPressEvent(QKeyEvent *evento)
{
    const int k = evento->key();
    if (!(evento->modifiers() & Qt::ControlModifier) || (k != Qt::Key_PageDown && k != Qt::Key_PageUp)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // The outermost tabs the focus is in, else the form's first.
    QTabWidget *abas = nullptr;
    for (QWidget *w = QApplication::focusWidget(); w && w != this && isAncestorOf(w); w = w->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(w))
            abas = t;
    if (!abas)
        abas = findChild<QTabWidget *>();
    const int n = abas && abas->isVisible() ? abas->count() : 0;
    if (n < 2) {
        QWidget::keyPressEvent(evento);
        return;
    }
    evento->accept();
    const int passo = k == Qt::Key_PageDown ? 1 : n - 1;
    for (int i = 1, j = (abas->currentIndex() + passo) % n; i < n; ++i, j = (j + passo) % n) {
        if (!abas->isTabEnabled(j) || !abas->isTabVisible(j))
            continue;
        abas->setCurrentIndex(j);
        // What is typed next goes where the clerk looks, not into a field of the page behind.
        QWidget *pagina = abas->widget(j);
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (pagina->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar *>(w)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        return;
    }
}

bool TFrmBasico::FormKeyDown(int &tecla)
{
    UltimaTecla = tecla;
    const int original = tecla;
    switch (tecla) {
    case 13: {
        // A focused push button is pressed by Enter, as in the dialogs; other controls still get it.
        auto *botao = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (botao && isAncestorOf(botao)) {
            if (botao->isEnabled())
                botao->click();
            return true;
        }
        FTeclaEnter(tecla);
        return false;
    }
    case 27:
        FTeclaEsc(tecla);
        return true;
    case 38:
        FTeclaSetaAcima(tecla);
        return tecla != original;
    default:
        break;
    }
    if (tecla < 112 || tecla > 123)
        return false;
    if (const auto &declarada = m_teclasF[std::size_t(tecla - 111)]) {
        declarada();
        return true;
    }
    using Gancho = bool (TFrmBasico::*)(int &);
    static constexpr Gancho ganchos[] = {
        &TFrmBasico::FTeclaF1, &TFrmBasico::FTeclaF2,  &TFrmBasico::FTeclaF3,  &TFrmBasico::FTeclaF4,
        &TFrmBasico::FTeclaF5, &TFrmBasico::FTeclaF6,  &TFrmBasico::FTeclaF7,  &TFrmBasico::FTeclaF8,
        &TFrmBasico::FTeclaF9, &TFrmBasico::FTeclaF10, &TFrmBasico::FTeclaF11, &TFrmBasico::FTeclaF12};
    (this->*ganchos[tecla - 112])(tecla);
    return true;
}

void TFrmBasico::defineTeclaF(int numero, QPushButton *botao, Pressiona quando)
{
    defineTeclaF(numero, [botao = QPointer<QPushButton>(botao), quando] {
        if (!botao)
            return;
        const bool habilitado = quando == Pressiona::Visivel || botao->isEnabled();
        const bool visivel = quando == Pressiona::Habilitado || botao->isVisible();
        if (habilitado && visivel)
            botao->click();
    });
}

void TFrmBasico::defineTeclaF(int numero, std::function<void()> acao)
{
    if (numero >= 1 && numero <= 12)
        m_teclasF[std::size_t(numero)] = std::move(acao);
}

void TFrmBasico::defineTeclasF(std::initializer_list<std::pair<int, QPushButton *>> teclas, Pressiona quando)
{
    for (const auto &[numero, botao] : teclas)
        defineTeclaF(numero, botao, quando);
}

bool TFrmBasico::FTeclaEnter(int &)
{
    QWidget *ativo = QApplication::focusWidget();
    if (ativo && (ehGrade(ativo) || ehMemo(ativo) || comboAberto(ativo)))
        return false;
    focusNextChild();
    return true;
}

bool TFrmBasico::FTeclaEsc(int &tecla)
{
    if (comboAberto(QApplication::focusWidget()))
        return false;
    if (FPodeFechar(tecla))
        fecha();
    return true;
}

bool TFrmBasico::FTeclaSetaAcima(int &tecla)
{
    QWidget *ativo = QApplication::focusWidget();
    if (ativo && (ehGrade(ativo) || ehLista(ativo) || ehMemo(ativo) || comboAberto(ativo)))
        return false;
    tecla = 12; // the focused control does not act on Up
    focusPreviousChild();
    return true;
}

bool TFrmBasico::FPodeFechar(int &)
{
    return true;
}

void TFrmBasico::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    UltimaTecla = 0;
    if (!m_estadoLido) {
        m_estadoLido = true;
        PLeEstadoJanela();
    }
    // Once the window that holds the form has settled, the keys typed go to the form.
    QTimer::singleShot(0, this, [this] { PTomaTeclado(this); });
}

void TFrmBasico::closeEvent(QCloseEvent *evento)
{
    PGravaEstadoJanela();
    QWidget::closeEvent(evento);
}

namespace {

QString secaoForm(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

void TFrmBasico::PLeEstadoJanela()
{
    const QString &caminho = caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return;
    platform::ArquivoIni ini(caminho);
    const QString secao = secaoForm(this);
    if (!ini.existe() || !ini.secoes().contains(secao, Qt::CaseInsensitive))
        return;
    const int largura = ini.valor(secao, QStringLiteral("Largura")).toInt();
    const int altura = ini.valor(secao, QStringLiteral("Altura")).toInt();
    if (largura > 0 && altura > 0) {
        QWidget *janela = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
        // A size saved by an older layout never hides what the form needs (its buttons), and one
        // saved on a larger screen stays inside the area this one has.
        QSize tamanho =
            (janela->size() - size() + QSize(largura, altura)).expandedTo(janela->minimumSizeHint());
        auto *sub = qobject_cast<QMdiSubWindow *>(janela);
        if (sub && sub->mdiArea())
            tamanho =
                tamanho.boundedTo(sub->mdiArea()->viewport()->size().expandedTo(janela->minimumSizeHint()));
        else if (janela->screen())
            tamanho = tamanho.boundedTo(janela->screen()->availableGeometry().size());
        janela->resize(tamanho);
        if (sub && sub->mdiArea()) {
            const QSize area = sub->mdiArea()->viewport()->size();
            sub->move(std::clamp(sub->x(), 0, std::max(0, area.width() - sub->width())),
                      std::clamp(sub->y(), 0, std::max(0, area.height() - sub->height())));
        }
    }
    for (QTableView *g : findChildren<QTableView *>()) {
        if (g->objectName().isEmpty())
            continue;
        const QStringList larguras = ini.valor(secao, g->objectName() + QStringLiteral(".Colunas"))
                                         .split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i < larguras.size() && i < g->horizontalHeader()->count(); ++i)
            if (larguras[i].toInt() > 0)
                g->setColumnWidth(i, larguras[i].toInt());
        const QStringList ordem =
            ini.valor(secao, g->objectName() + QStringLiteral(".Ordem")).split(QLatin1Char(','));
        if (ordem.size() == 2 && g->isSortingEnabled())
            g->sortByColumn(ordem[0].toInt(),
                            ordem[1] == QLatin1String("D") ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    for (QCheckBox *c : findChildren<QCheckBox *>()) {
        const QString v = ini.valor(secao, c->objectName() + QStringLiteral(".Marcado"));
        if (!c->objectName().isEmpty() && !v.isEmpty())
            c->setChecked(v == QLatin1String("S"));
    }
}

void TFrmBasico::PGravaEstadoJanela()
{
    const QString &caminho = caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return;
    platform::EscritaIni ini(caminho);
    ini.defineValor(QStringLiteral("Largura"), QString::number(width()));
    ini.defineValor(QStringLiteral("Altura"), QString::number(height()));
    for (QTableView *g : findChildren<QTableView *>()) {
        if (g->objectName().isEmpty())
            continue;
        QStringList larguras;
        for (int i = 0; i < g->horizontalHeader()->count(); ++i)
            larguras << QString::number(g->columnWidth(i));
        ini.defineValor(g->objectName() + QStringLiteral(".Colunas"), larguras.join(QLatin1Char(',')));
        if (g->isSortingEnabled())
            ini.defineValor(
                g->objectName() + QStringLiteral(".Ordem"),
                QString::number(g->horizontalHeader()->sortIndicatorSection()) + QLatin1Char(',') +
                    (g->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder ? QLatin1Char('D')
                                                                                        : QLatin1Char('A')));
    }
    for (QCheckBox *c : findChildren<QCheckBox *>())
        if (!c->objectName().isEmpty())
            ini.defineValor(c->objectName() + QStringLiteral(".Marcado"),
                            c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    ini.gravaSecao(secaoForm(this));
}

// ---------------------------------------------------------------- child window

TFrmChildBasico::TFrmChildBasico(QWidget *parent) : TFrmBasico(parent)
{
    setWindowTitle(QStringLiteral("Formulário Child Básico"));
}

QPoint TFrmChildBasico::posicaoFilha(int w, int h, int larguraBarra, int alturaBarra, int alturaPainel,
                                     int largura, int altura)
{
    // Integer divisions truncating toward zero, as the placement was always computed.
    const int esquerda = (w - larguraBarra) / 2 - (largura - larguraBarra) / 2;
    const int topo = (h - alturaBarra) / 2 - (altura - alturaBarra) / 2 - (alturaPainel + alturaBarra) / 2;
    return {esquerda, topo};
}

void TFrmChildBasico::mostra()
{
    TMenuPrin *m = TMenuPrin::MenuPrin();
    if (!m || !m->area()) {
        show();
        raise();
        return;
    }
    QMdiSubWindow *quemAbriu = m->area()->activeSubWindow();
    // In front of the form that opened it, also when that form takes the focus back to one of its own
    // fields once its button or key is done.
    auto naFrente = [area = m->area(), quemAbriu](QMdiSubWindow *s) {
        area->setActiveSubWindow(s);
        s->raise();
        if (!quemAbriu || quemAbriu == s)
            return;
        QTimer::singleShot(0, s,
                           [a = QPointer<QMdiArea>(area), s, abriu = QPointer<QMdiSubWindow>(quemAbriu)] {
                               if (a && abriu && s->isVisible() && a->activeSubWindow() == abriu)
                                   a->setActiveSubWindow(s);
                           });
    };
    if (QMdiSubWindow *aberta = FJanelaDe(m->area(), this)) {
        aberta->show();
        naFrente(aberta);
        return;
    }
    QMdiSubWindow *s = m->area()->addSubWindow(this);
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->adjustSize();
    // A form whose natural size is larger than the free area (one opened by another form's button,
    // with no saved size yet) opens whole inside it, never below its minimum.
    const QSize area = m->area()->viewport()->size();
    if (!area.isEmpty())
        s->resize(s->size().boundedTo(area.expandedTo(s->minimumSizeHint())));
    const QSize barra = m->ToolBar1() ? m->ToolBar1()->size() : QSize();
    const int painel = m->Panel1() ? m->Panel1()->height() : 0;
    QPoint p =
        posicaoFilha(m->width(), m->height(), barra.width(), barra.height(), painel, s->width(), s->height());
    if (!area.isEmpty())
        p = {std::clamp(p.x(), 0, std::max(0, area.width() - s->width())),
             std::clamp(p.y(), 0, std::max(0, area.height() - s->height()))};
    s->move(p);
    s->show();
    naFrente(s);
}

} // namespace shell
