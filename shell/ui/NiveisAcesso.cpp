#include "NiveisAcesso.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace shell {

namespace {

// The main window is the frame whose client area holds the child windows.
QMdiArea *areaPrincipal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *janela = qobject_cast<QMainWindow *>(w))
            if (auto *area = qobject_cast<QMdiArea *>(janela->centralWidget()))
                return area;
    return nullptr;
}

QWidget *formAtivo()
{
    if (QMdiArea *area = areaPrincipal())
        // currentSubWindow: the active child even while another top-level window has the focus.
        if (QMdiSubWindow *sub = area->currentSubWindow())
            return sub->widget() ? sub->widget() : sub;
    return QApplication::activeWindow();
}

bool ehJanelaFilha(const QWidget *form)
{
    for (const QWidget *w = form; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow *>(w))
            return true;
    return false;
}

} // namespace

void FNivelAcesso(QWidget *form, QString &nivel)
{
    if (FUsuarioAcessoTotal(shell::globais().UsuarioAtual)) {
        nivel = QStringLiteral("3");
        return;
    }
    nivel = QStringLiteral("0");
    if (!form)
        form = formAtivo();
    if (!form)
        return;
    nivel = FNivelAcessoNome(form->objectName());
    if (nivel == QLatin1String("0") && ehJanelaFilha(form))
        for (QPushButton *b : form->findChildren<QPushButton *>())
            b->setEnabled(false);
}

} // namespace shell
