// "Relatório de Recebimento": 5 by default, 6 when chosen, 0 however else it is left; each
// opening starts on "Modelo 5" again.
#include "station/ui/RelRecebe.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

TEST(RelRecebe, ModeloEscolhidoOuZero)
{
    teste::aplicacao();
    struct Caso
    {
        const char *como;
        std::function<void(posto::TFRelRecebe *)> passo;
        int modelo;
    } casos[] = {
        {"Imprimir sem escolher", [](posto::TFRelRecebe *d) { d->BtImprime->click(); }, 5},
        {"Modelo 6 e Enter no Imprimir",
         [](posto::TFRelRecebe *d) {
             d->Modelo6->setChecked(true);
             d->BtImprime->setFocus();
             QTest::keyClick(d->BtImprime, Qt::Key_Return);
         },
         6},
        {"de novo: Modelo 5 outra vez",
         [](posto::TFRelRecebe *d) {
             EXPECT_TRUE(d->Modelo5->isChecked());
             d->BtImprime->click();
         },
         5},
        {"Sair", [](posto::TFRelRecebe *d) { d->BtSair->click(); }, 0},
        {"Esc",
         [](posto::TFRelRecebe *d) {
             d->Modelo6->setChecked(true);
             QTest::keyClick(d, Qt::Key_Escape);
         },
         0},
        {"fechar a janela", [](posto::TFRelRecebe *d) { d->close(); }, 0},
    };
    for (const Caso &k : casos) {
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<posto::TFRelRecebe *>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Relatório de Recebimento"));
            k.passo(d);
        });
        EXPECT_EQ(posto::TFRelRecebe::FEscolheModelo(nullptr), k.modelo) << k.como;
    }
}
