#include "pdv/ui/GradeCampos.h"

#include "tests/support/AplicacaoTeste.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace pdv;

// Capitals are put in where the clerk types, not by moving the cursor to the end.
TEST(CampoTexto, MaiusculasOndeOCursorEsta)
{
    teste::aplicacao();
    QWidget pai;
    QLineEdit *e = campoTexto(&pai, "Nome", 6, 0, true);
    QTest::keyClicks(e, QStringLiteral("abc"));
    e->setCursorPosition(1);
    QTest::keyClicks(e, QStringLiteral("x"));
    EXPECT_EQ(e->text(), QStringLiteral("AXBC"));
    EXPECT_EQ(e->cursorPosition(), 2);
    QTest::keyClicks(e, QStringLiteral("yzw"));
    EXPECT_EQ(e->text(), QStringLiteral("AXYZBC")) << "six characters at most";
}

TEST(CampoTexto, SemLimiteNemLarguraQuandoZero)
{
    teste::aplicacao();
    QWidget pai;
    QLineEdit *e = campoTexto(&pai, "Obs", 0);
    EXPECT_EQ(e->objectName(), QStringLiteral("Obs"));
    EXPECT_EQ(e->maxLength(), QLineEdit().maxLength());
    QTest::keyClicks(e, QStringLiteral("abc"));
    EXPECT_EQ(e->text(), QStringLiteral("abc"));
    EXPECT_EQ(campoTexto(&pai, "Cod", 4, 60)->width(), 60);
}
