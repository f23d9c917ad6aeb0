#include "TecladoDialogo.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace shell {

namespace {

// Enter and the keypad's Enter are one key to the dialogs.
int normaliza(int tecla)
{
    return tecla == Qt::Key_Enter ? Qt::Key_Return : tecla;
}

bool textoEditavel(const QWidget *w)
{
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    return false;
}

bool usaSetas(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

// A push or tool button, not a check or radio box (Enter moves on from those).
bool botaoDeAcao(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

// The one push button of the dialog, in sight and enabled, whose letter Alt and the key are. Two
// buttons of one letter are left to Qt (each press takes the focus to the next, neither acts).
QAbstractButton *botaoDaLetra(const QDialog *dialogo, const QKeyEvent &k)
{
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier || k.key() >= Qt::Key_Escape)
        return nullptr;
    const QKeySequence letra(QKeyCombination(mods, Qt::Key(k.key())));
    QAbstractButton *achado = nullptr;
    for (QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
        if (botaoDeAcao(b) && b->isVisible() && b->isEnabled() &&
            QKeySequence::mnemonic(b->text()) == letra) {
            if (achado)
                return nullptr;
            achado = b;
        }
    return achado;
}

// QWidget::focusNextPrevChild is protected; a pointer to it taken through a derived class is not.
struct AcessoFoco : QWidget
{
    static bool move(QWidget *w, bool proximo)
    {
        bool (QWidget::*f)(bool) = &AcessoFoco::focusNextPrevChild;
        return (w->*f)(proximo);
    }
};

} // namespace

TecladoDialogo::TecladoDialogo(QDialog *dialogo) : QObject(dialogo), m_dialogo(dialogo)
{
    dialogo->installEventFilter(this);
}

TecladoDialogo &TecladoDialogo::antesDosControles()
{
    for (QWidget *w : m_dialogo->findChildren<QWidget *>())
        w->installEventFilter(this);
    return *this;
}

TecladoDialogo &TecladoDialogo::esc(std::function<void()> acao)
{
    m_esc = std::move(acao);
    return *this;
}

TecladoDialogo &TecladoDialogo::tecla(int tecla, Acao acao)
{
    m_ligacoes.push_back({nullptr, normaliza(tecla), std::move(acao)});
    return *this;
}

TecladoDialogo &TecladoDialogo::tecla(int tecla, QAbstractButton *botao)
{
    QPointer<QAbstractButton> b(botao);
    return this->tecla(tecla, [b] {
        if (b && b->isEnabled())
            b->click();
        return true;
    });
}

TecladoDialogo &TecladoDialogo::tecla(QWidget *controle, int tecla, Acao acao)
{
    m_ligacoes.push_back({controle, normaliza(tecla), std::move(acao)});
    return *this;
}

TecladoDialogo &TecladoDialogo::executa(int tecla, std::function<void()> acao)
{
    return executa(nullptr, tecla, std::move(acao));
}

TecladoDialogo &TecladoDialogo::executa(QWidget *controle, int tecla, std::function<void()> acao)
{
    m_ligacoes.push_back({controle, normaliza(tecla), [acao = std::move(acao)] {
                              acao();
                              return true;
                          }});
    return *this;
}

TecladoDialogo &TecladoDialogo::confere(QWidget *campo, std::function<bool()> valido)
{
    m_conferencias.push_back({campo, std::move(valido)});
    return *this;
}

TecladoDialogo &TecladoDialogo::chegada(QWidget *controle, std::function<void()> acao)
{
    m_chegadas.push_back({controle, [acao = std::move(acao)] {
                              acao();
                              return true;
                          }});
    return *this;
}

TecladoDialogo &TecladoDialogo::livre(QWidget *controle)
{
    m_livres.emplace_back(controle);
    return *this;
}

TecladoDialogo &TecladoDialogo::semSetaAcima()
{
    m_setaAcima = false;
    return *this;
}

void TecladoDialogo::moveFoco(QWidget *janela, bool proximo)
{
    AcessoFoco::move(janela, proximo);
}

bool TecladoDialogo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyRelease) {
        m_ultima = 0;
        return false;
    }
    const bool antecipa = evento->type() == QEvent::ShortcutOverride;
    if (evento->type() != QEvent::KeyPress && !antecipa)
        return false;
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w || (w != m_dialogo && !m_dialogo->isAncestorOf(w)))
        return false;
    // The control the key is for: the one it was sent to, or the dialog's focused one once
    // the key has come up to the dialog. A parent the key passes on its way up is not asked.
    QWidget *alvo = w == m_dialogo ? m_dialogo->focusWidget() : w;
    if (w != m_dialogo && m_dialogo->focusWidget() && w != m_dialogo->focusWidget() &&
        w->isAncestorOf(m_dialogo->focusWidget()))
        return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    // A button's letter presses it, also where a page or a label of the dialog has that letter too
    // ("C&omissão" beside "&Ok"): left to Qt, the first press would turn the page and the next only
    // focus the button. The page is still reached by Ctrl+PgDown. The button acts as the key is
    // offered as a shortcut, which comes first and reaches the dialog whatever control has the
    // focus, and as Qt presses a button by its letter: shown pressed, clicked a moment later, once
    // the key has been handled; the key itself then does nothing more.
    if (QAbstractButton *b = botaoDaLetra(m_dialogo, *k)) {
        evento->accept();
        // A key held or pressed again while the button is shown pressed does not start it over.
        if (antecipa && !b->isDown()) {
            b->setFocus(Qt::ShortcutFocusReason);
            b->animateClick();
        }
        return true;
    }
    if (antecipa)
        return false;
    m_ultima = k->key();
    return trata(alvo, normaliza(k->key()), k->modifiers() & ~Qt::KeypadModifier);
}

bool TecladoDialogo::mantemTecla(QWidget *foco, int tecla) const
{
    if (!foco)
        return false;
    for (const QPointer<QWidget> &l : m_livres)
        if (l && (l == foco || l->isAncestorOf(foco)))
            return true;
    if (tecla == Qt::Key_Return)
        return textoEditavel(foco);
    return usaSetas(foco);
}

bool TecladoDialogo::trata(QWidget *foco, int tecla, Qt::KeyboardModifiers mods)
{
    // Copied: an action may declare more keys or close the dialog.
    const std::vector<Ligacao> ligacoes = m_ligacoes;
    for (const Ligacao &l : ligacoes)
        if (l.tecla == tecla && l.controle && foco &&
            (l.controle == foco || l.controle->isAncestorOf(foco)) && l.acao())
            return true;
    for (const Ligacao &l : ligacoes)
        if (l.tecla == tecla && !l.controle && l.acao())
            return true;
    switch (tecla) {
    case Qt::Key_Return:
        if (mantemTecla(foco, tecla))
            return false;
        if (foco && botaoDeAcao(foco)) {
            static_cast<QAbstractButton *>(foco)->click();
            return true;
        }
        for (const Conferencia &c : m_conferencias)
            if (c.campo && c.campo == foco && !c.valido())
                return true;
        moveFoco(m_dialogo, true);
        for (const Conferencia &c : std::vector<Conferencia>(m_chegadas))
            if (c.campo && c.campo == m_dialogo->focusWidget())
                c.valido();
        return true;
    case Qt::Key_Up:
        if (!m_setaAcima || mods != Qt::NoModifier || mantemTecla(foco, tecla))
            return false;
        moveFoco(m_dialogo, false);
        return true;
    case Qt::Key_Escape:
        if (m_esc)
            m_esc();
        else
            m_dialogo->reject();
        return true;
    default:
        return false;
    }
}

} // namespace shell
