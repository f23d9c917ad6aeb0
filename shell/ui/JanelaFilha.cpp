#include "JanelaFilha.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include <algorithm>

namespace shell {

namespace {
// The cursor comes back also when creating the form throws.
struct Ampulheta
{
    explicit Ampulheta(bool ligada) : ligada(ligada)
    {
        if (ligada)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ampulheta()
    {
        if (ligada)
            QApplication::restoreOverrideCursor();
    }
    bool ligada;
};
} // namespace

void PPosicionaNaArea(QMdiArea *area, QWidget *form)
{
    if (!area || !form || !area->isVisible())
        return;
    const QWidget *v = area->viewport();
    const QRect livre(v->mapToGlobal(QPoint(0, 0)), v->size());
    // Sized as showing it would size it, so that the placement holds the form it will be.
    if (!form->testAttribute(Qt::WA_Resized))
        form->adjustSize();
    // A form not shown yet has no frame: the main window's stands for the one it will get.
    QSize moldura = form->frameGeometry().size() - form->size();
    if (!form->isVisible())
        if (const QWidget *janela = area->window())
            moldura = janela->frameGeometry().size() - janela->size();
    // No taller or wider than the area, unless its own minimum asks for more.
    const QSize tamanho = form->size()
                              .boundedTo(livre.size() - moldura)
                              .expandedTo(form->minimumSizeHint())
                              .expandedTo(form->minimumSize());
    if (tamanho != form->size())
        form->resize(tamanho);
    const QSize total = tamanho + moldura;
    const int x = livre.left() + std::max(0, (livre.width() - total.width()) / 2);
    const int y = livre.top() + std::max(0, (livre.height() - total.height()) / 2);
    form->move(x, y);
}

QMdiSubWindow *FJanelaDe(QMdiArea *area, QWidget *form)
{
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->widget() == form)
            return s;
    return nullptr;
}

void PTomaTeclado(QWidget *form)
{
    if (!form || !form->isVisible() || !form->isEnabled())
        return;
    QWidget *foco = QApplication::focusWidget();
    if (foco && (foco == form || form->isAncestorOf(foco)))
        return;
    if (auto *janela = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        if (janela->mdiArea() && janela->mdiArea()->activeSubWindow() != janela)
            return;
    } else if (!form->isWindow() || (QApplication::activeWindow() && QApplication::activeWindow() != form)) {
        return;
    }
    const auto aceita = [form](QWidget *w) {
        return w && w != form && form->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget *alvo = form->focusWidget();
    for (QWidget *w = form->nextInFocusChain(); !aceita(alvo) && w && w != form; w = w->nextInFocusChain())
        alvo = w;
    (aceita(alvo) ? alvo : form)->setFocus(Qt::OtherFocusReason);
}

QAbstractButton *FBotaoDoMnemonico(const QWidget *form, const QKeyEvent &evento)
{
    const Qt::KeyboardModifiers mods = evento.modifiers() & ~Qt::KeypadModifier;
    if (!form || mods != Qt::AltModifier || evento.key() >= Qt::Key_Escape)
        return nullptr;
    const QKeySequence tecla(QKeyCombination(mods, Qt::Key(evento.key())));
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == tecla)
            return b;
    return nullptr;
}

void PLetraSobreOMenu(QAbstractButton *botao)
{
    botao->setProperty("letraSobreOMenu", true);
}

bool FLetraSobreOMenu(const QAbstractButton *botao)
{
    return botao && botao->property("letraSobreOMenu").toBool();
}

QWidget *PAbreJanelaFilha(QMdiArea *area, QPointer<QWidget> &aberta, const std::function<QWidget *()> &cria,
                          bool ampulheta)
{
    Ampulheta cursor(ampulheta);
    QMdiSubWindow *janela = aberta ? FJanelaDe(area, aberta) : nullptr;
    if (!janela) {
        QWidget *form = cria();
        form->setAttribute(Qt::WA_DeleteOnClose);
        janela = area->addSubWindow(form);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        // A form that closes itself takes its frame along.
        QObject::connect(form, &QObject::destroyed, janela, &QObject::deleteLater);
        aberta = form;
        janela->adjustSize();
        // Never larger than the free area between the tool bar and the bottom panel, where it is
        // centred: a form that scrolls its fields gives way, one that cannot keeps its minimum.
        const QSize livre = area->viewport()->size();
        if (!livre.isEmpty())
            janela->resize(janela->size().boundedTo(livre).expandedTo(janela->minimumSizeHint()));
        janela->move(qMax(0, (livre.width() - janela->width()) / 2),
                     qMax(0, (livre.height() - janela->height()) / 2));
    }
    janela->show();
    aberta->show();
    area->setActiveSubWindow(janela);
    janela->raise();
    PTomaTeclado(aberta);
    return aberta;
}

} // namespace shell
