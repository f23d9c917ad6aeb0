#include "shell/ui/LigacaoFoco.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A form whose destructor has begun: what its focus handler sees when a child that holds the
// focus is destroyed after it.
struct Form : QWidget
{
    explicit Form(bool comoMembro, int &chamadasDepois) : depois(chamadasDepois)
    {
        campo = new QLineEdit(this);
        const auto aoMudar = [this] {
            if (destruindo)
                ++depois;
        };
        if (comoMembro)
            ligacao = connect(qApp, &QApplication::focusChanged, this, aoMudar);
        else
            connect(qApp, &QApplication::focusChanged, this, aoMudar);
    }
    ~Form() override { destruindo = true; }
    QLineEdit *campo;
    bool destruindo = false;
    int &depois;
    shell::LigacaoFoco ligacao;
};

TEST(LigacaoFoco, CortadaAntesDosFilhosDoForm)
{
    teste::aplicacao();
    for (const bool comoMembro : {false, true}) {
        SCOPED_TRACE(comoMembro);
        int depois = 0;
        auto *f = new Form(comoMembro, depois);
        f->show();
        f->activateWindow();
        f->campo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f->campo);
        delete f;
        // A plain connection reaches the form after its destructor began; the member's does not.
        EXPECT_EQ(depois, comoMembro ? 0 : 1);
    }
}

} // namespace
