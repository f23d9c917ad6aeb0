#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

// What a user can see of a form: the part of each control left by the ancestors that clip it
// (scroll areas, group boxes, the child window, the main window's free area).
namespace teste {

// The visible part of `w`, in the coordinates of `topo` (an ancestor of w).
inline QRect parteVisivel(const QWidget *w, const QWidget *topo)
{
    QRect r(w->mapTo(topo, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != topo; p = p->parentWidget())
        r &= QRect(p->mapTo(topo, QPoint(0, 0)), p->size());
    return r & topo->rect();
}

// A control a user types in, chooses or presses; parts of composite controls are left out.
inline bool ehControle(const QWidget *w, const QWidget *topo)
{
    for (const QWidget *p = w->parentWidget(); p && p != topo; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QComboBox *>(p))
            return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w);
}

inline QString nomeDe(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The scroll area `w` lies in, below `topo`; nullptr when none.
inline QScrollArea *rolagemDe(const QWidget *w, const QWidget *topo)
{
    for (QWidget *p = w->parentWidget(); p && p != topo; p = p->parentWidget())
        if (auto *r = qobject_cast<QScrollArea *>(p); r && r->widget() && r->widget()->isAncestorOf(w))
            return r;
    return nullptr;
}

// Every control and caption of `raiz` shown to the user that is not whole inside what `topo`
// lets be seen, or is narrower than its text; and every two controls that cover each other.
// With `rolando`, a control inside a scroll area is measured once scrolled into view, as the user
// reaches it.
inline QStringList problemasDeArea(const QWidget *raiz, const QWidget *topo, bool rolando = false)
{
    QStringList problemas;
    QList<const QWidget *> controles;
    for (const QWidget *w : raiz->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(topo))
            continue;
        const bool rotulo = qobject_cast<const QLabel *>(w) &&
                            !static_cast<const QLabel *>(w)->text().isEmpty() &&
                            !static_cast<const QLabel *>(w)->wordWrap();
        const bool grupo = qobject_cast<const QGroupBox *>(w);
        if (!rotulo && !grupo && !ehControle(w, topo))
            continue;
        QScrollArea *rolagem = rolando ? rolagemDe(w, topo) : nullptr;
        const QPoint posicao =
            rolagem ? QPoint(rolagem->horizontalScrollBar()->value(), rolagem->verticalScrollBar()->value())
                    : QPoint();
        if (rolagem)
            rolagem->ensureWidgetVisible(const_cast<QWidget *>(w), 0, 0);
        const QRect inteiro(w->mapTo(topo, QPoint(0, 0)), w->size());
        const bool visivel = parteVisivel(w, topo) == inteiro;
        if (rolagem) {
            rolagem->horizontalScrollBar()->setValue(posicao.x());
            rolagem->verticalScrollBar()->setValue(posicao.y());
        }
        if (!visivel)
            problemas << QStringLiteral("fora da área: %1").arg(nomeDe(w));
        else if ((rotulo || qobject_cast<const QAbstractButton *>(w)) &&
                 w->width() < w->minimumSizeHint().width())
            problemas << QStringLiteral("texto cortado: %1").arg(nomeDe(w));
        if (!grupo && ehControle(w, topo))
            controles << w;
    }
    for (int i = 0; i < controles.size(); ++i)
        for (int j = i + 1; j < controles.size(); ++j) {
            const QWidget *a = controles[i], *b = controles[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (QRect(a->mapTo(topo, QPoint(0, 0)), a->size())
                    .intersects(QRect(b->mapTo(topo, QPoint(0, 0)), b->size())))
                problemas << QStringLiteral("sobrepostos: %1 e %2").arg(nomeDe(a), nomeDe(b));
        }
    return problemas;
}

} // namespace teste
