#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace teste {

// Moved on at the end of every test, so that a watcher armed by one test (for a window that never
// opened) never acts on the next test's windows or on its own captures, gone by then.
inline int geracaoModal = 0;

class FimDoTesteModal : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { ++geracaoModal; }
};

// Registered before main, once per test program (an inline variable of the header).
inline const bool fimDoTesteModal = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FimDoTesteModal);
    return true;
}();

// Runs `acao` on the modal window once it is shown (the caller then opens it); gives up after
// `tentativas` looks 10 ms apart, so that a window that never opens does not hang the test.
inline void quandoModal(std::function<void(QWidget *)> acao, int tentativas = 200)
{
    const int geracao = geracaoModal;
    QTimer::singleShot(10, qApp, [acao, tentativas, geracao] {
        if (geracao != geracaoModal)
            return;
        if (QWidget *w = QApplication::activeModalWidget())
            acao(w);
        else if (tentativas > 0)
            quandoModal(acao, tentativas - 1);
    });
}

} // namespace teste
