#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace teste {

// Once a modal dialog of kind T is shown (and has the keyboard), `acao` answers it (and must close it).
template <typename T> void respondeModal(std::function<void(T *)> acao)
{
    QTimer::singleShot(0, [acao] {
        auto *d = dynamic_cast<T *>(QApplication::activeModalWidget());
        if (d && d->isVisible()) {
            d->activateWindow();
            (void)QTest::qWaitForWindowActive(d);
            acao(d);
        } else
            respondeModal<T>(acao);
    });
}

} // namespace teste
