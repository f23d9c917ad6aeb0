#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace teste {

// Runs `acao` on the modal window once it is shown (the caller then opens it); gives up after
// `tentativas` looks 10 ms apart, so that a window that never opens does not hang the test.
inline void quandoModal(std::function<void(QWidget *)> acao, int tentativas = 200)
{
    QTimer::singleShot(10, qApp, [acao, tentativas] {
        if (QWidget *w = QApplication::activeModalWidget())
            acao(w);
        else if (tentativas > 0)
            quandoModal(acao, tentativas - 1);
    });
}

} // namespace teste
