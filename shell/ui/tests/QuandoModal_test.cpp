#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int acoesDoPrimeiro = 0;

// A test whose window never opens leaves its watcher armed when it ends.
TEST(QuandoModal, ObservadorSemJanelaTerminaComOTeste)
{
    teste::aplicacao();
    teste::quandoModal([](QWidget *w) {
        ++acoesDoPrimeiro;
        w->close();
    });
}

// The next test's dialog, opened while that watcher would still be looking, is left to its own
// watcher (both run in one program; ctest runs each test alone).
TEST(QuandoModal, ProximoTesteNaoRecebeOObservadorAnterior)
{
    teste::aplicacao();
    teste::preparaDialogoModal();
    QDialog dlg;
    bool proprio = false;
    teste::quandoModal(
        [&](QWidget *w) {
            proprio = true;
            qobject_cast<QDialog *>(w)->reject();
        },
        300);
    dlg.exec();
    EXPECT_TRUE(proprio);
    EXPECT_EQ(acoesDoPrimeiro, 0);
}

} // namespace
