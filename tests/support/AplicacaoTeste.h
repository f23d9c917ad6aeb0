#pragma once

#include <QApplication>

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

} // namespace teste
