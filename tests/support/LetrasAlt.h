#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace teste {

// The Alt letters a clerk can press on `janela` as it stands, each with the captions that claim it:
// buttons and labels of fields that are visible and enabled, and the tabs of visible tab bars. A
// letter with two captions presses whichever comes first, not the one the clerk read.
inline QMap<QString, QStringList> letrasAlt(const QWidget *janela)
{
    QMap<QString, QStringList> letras;
    auto anota = [&](const QString &texto) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        if (!tecla.isEmpty())
            letras[tecla.toString()].append(QString(texto).remove(u'&'));
    };
    auto ativo = [janela](const QWidget *w) { return w->isVisibleTo(janela) && w->isEnabled(); };
    for (const QAbstractButton *b : janela->findChildren<QAbstractButton *>())
        if (ativo(b))
            anota(b->text());
    for (const QLabel *l : janela->findChildren<QLabel *>())
        if (l->buddy() && ativo(l) && ativo(l->buddy()))
            anota(l->text());
    for (const QTabBar *barra : janela->findChildren<QTabBar *>())
        if (ativo(barra))
            for (int i = 0; i < barra->count(); ++i)
                if (barra->isTabVisible(i) && barra->isTabEnabled(i))
                    anota(barra->tabText(i));
    return letras;
}

// The letters of `letrasAlt` claimed more than once, as "Alt+L: Limpar | Liberação".
inline QStringList letrasRepetidas(const QWidget *janela)
{
    QStringList repetidas;
    const QMap<QString, QStringList> letras = letrasAlt(janela);
    for (auto i = letras.cbegin(); i != letras.cend(); ++i)
        if (i.value().size() > 1)
            repetidas.append(i.key() + QStringLiteral(": ") + i.value().join(QStringLiteral(" | ")));
    return repetidas;
}

} // namespace teste
