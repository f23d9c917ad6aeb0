#pragma once

#include <QApplication>
#include <QInputDevice>
#include <QPointer>
#include <QPointingDevice>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace teste {

// What must go before the static application object is destroyed at exit, after Qt's own
// registries: the fallback input devices that synthetic key events create, and windows left
// open by the program (the one print prompt, dialogs kept in their globals).
class DispositivosDeEntrada : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        QList<QPointer<QWidget>> abertas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                abertas << w;
        for (const QPointer<QWidget> &w : abertas)
            delete w.data(); // one may already have gone with another

        delete const_cast<QPointingDevice *>(QPointingDevice::primaryPointingDevice());
        delete const_cast<QInputDevice *>(QInputDevice::primaryKeyboard());
    }
};

// Registered before main, once per test program (an inline variable of the header).
inline ::testing::Environment *const dispositivosDeEntrada =
    ::testing::AddGlobalTestEnvironment(new DispositivosDeEntrada);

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
