#pragma once

#include <QApplication>
#include <QTimer>

namespace teste {

// The one application object of a widget test program, created on first use.
inline QApplication &aplicacao()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char nome[] = "corvane_teste";
    static char *argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Before a test runs a modal dialog: a quit left pending by an earlier test (one that ended
// the application) would make the dialog's own event loop return at once.
inline void preparaDialogoModal()
{
    aplicacao();
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace teste
