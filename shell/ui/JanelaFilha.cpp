#include "JanelaFilha.h"

#include <QApplication>
#include <QMdiSubWindow>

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

QMdiSubWindow *FJanelaDe(QMdiArea *area, QWidget *form)
{
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->widget() == form)
            return s;
    return nullptr;
}

QWidget *PAbreJanelaFilha(QMdiArea *area, QPointer<QWidget> &global, const std::function<QWidget *()> &cria,
                          bool ampulheta)
{
    Ampulheta cursor(ampulheta);
    QMdiSubWindow *janela = global ? FJanelaDe(area, global) : nullptr;
    if (!janela) {
        QWidget *form = cria();
        form->setAttribute(Qt::WA_DeleteOnClose);
        janela = area->addSubWindow(form);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        // A form that closes itself takes its frame along.
        QObject::connect(form, &QObject::destroyed, janela, &QObject::deleteLater);
        global = form;
        janela->adjustSize();
        // Centred in the free area between the tool bar and the bottom panel.
        const QSize livre = area->viewport()->size();
        janela->move(qMax(0, (livre.width() - janela->width()) / 2),
                     qMax(0, (livre.height() - janela->height()) / 2));
    }
    janela->show();
    global->show();
    area->setActiveSubWindow(janela);
    janela->raise();
    return global;
}

} // namespace shell
