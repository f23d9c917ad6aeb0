#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace teste {

// A key pressed as the clerk would on `form`: its window made active first unless a dialog is up. A
// dialog just closed may leave no window active, or itself still active for a moment on a busy
// machine, and a key then reaches a widget the test never focused.
inline void teclaNoForm(QWidget *form, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    if (form && !QApplication::activeModalWidget() && QApplication::activeWindow() != form->window())
        QApplication::setActiveWindow(form->window());
    QWidget *alvo = QApplication::focusWidget();
    QTest::keyClick(alvo ? alvo : form, Qt::Key(k), m);
    QCoreApplication::processEvents();
}

} // namespace teste
