#include "station/ui/OpcoesImpEncerrante.h"
#include "tests/support/AplicacaoTeste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace posto;

// Each way out of the dialog, typed as a clerk would: the choice, the analytic box, the button.
TEST(OpcoesImpEncerrante, EscolhasDoDialogo)
{
    teste::aplicacao();
    const struct
    {
        const char *nome;
        int opcao; // 0 geral, 1 por caixa, 2 ambos
        bool analitico;
        bool retornar; // Retornar instead of Imprimir
        bool porCaixa, ambos, analiticoEsperado;
    } casos[] = {
        {"geral com analitico", 0, true, false, false, false, true},
        {"por caixa", 1, true, false, true, false, true},
        {"ambos sem analitico", 2, false, false, false, true, false},
        {"retornar fica no geral sem analitico", 2, true, true, false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TFOpcoesImpEncerrante d;
        EXPECT_TRUE(d.RgGeral->isChecked());
        EXPECT_TRUE(d.CkAnalitico->isChecked());
        QTimer::singleShot(0, &d, [&] {
            QRadioButton *r[] = {d.RgGeral, d.RgCaixa, d.RgAmbos};
            r[c.opcao]->setChecked(true);
            d.CkAnalitico->setChecked(c.analitico);
            (c.retornar ? d.BtRetornar : d.BtConfirmar)->click();
        });
        d.exec();
        EXPECT_EQ(d.opcoes().porCaixa, c.porCaixa);
        EXPECT_EQ(d.opcoes().ambos, c.ambos);
        EXPECT_EQ(d.opcoes().analitico, c.analiticoEsperado);
    }
}

TEST(OpcoesImpEncerrante, EscRetornaComOsPadroes)
{
    teste::aplicacao();
    TFOpcoesImpEncerrante d;
    QTimer::singleShot(0, &d, [&] {
        d.RgCaixa->setChecked(true);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    d.exec();
    EXPECT_FALSE(d.opcoes().porCaixa);
    EXPECT_FALSE(d.opcoes().ambos);
    EXPECT_FALSE(d.opcoes().analitico);
}
