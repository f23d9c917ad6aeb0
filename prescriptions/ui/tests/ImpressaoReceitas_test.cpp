#include "prescriptions/ui/ImpressaoReceitas.h"
#include "tests/support/AplicacaoTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace receitas;

TEST(ConfigImpressaoReceita, OpcoesIniciaisTotalVoltaAUmaCopiaEEscSai)
{
    teste::aplicacao();
    TFormConfigImpressaoReceita dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Configuração de Impressão"));
    EXPECT_FALSE(dlg.total());
    EXPECT_FALSE(dlg.grafica());
    EXPECT_FALSE(dlg.duasCopias());
    EXPECT_EQ(dlg.rgMatricialGrafica->button(0)->text(), QStringLiteral("Matricial "));

    dlg.RgNumCopias->button(1)->setChecked(true);
    EXPECT_TRUE(dlg.duasCopias());
    dlg.rgParcialTotal->button(1)->setChecked(true);
    EXPECT_TRUE(dlg.total());
    EXPECT_FALSE(dlg.duasCopias());
    EXPECT_FALSE(dlg.gbNumCopias->isEnabled());
    dlg.rgParcialTotal->button(0)->setChecked(true);
    EXPECT_TRUE(dlg.gbNumCopias->isEnabled());

    dlg.show();
    // Enter moves group by group down to Ok, which it presses.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.rgParcialTotal->button(0)->setFocus();
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.rgMatricialGrafica->button(0));
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.RgNumCopias->button(0));
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.btOk);
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    // With Total the locked copies group is skipped.
    dlg.rgParcialTotal->button(1)->setChecked(true);
    QTimer::singleShot(0, &dlg, [&] {
        dlg.rgMatricialGrafica->button(0)->setFocus();
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.btOk);
        dlg.reject();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dlg, [&] { dlg.btOk->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
}
