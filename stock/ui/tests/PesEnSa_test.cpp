#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "stock/ui/PesEnSa.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class PesEnSaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void abre(bool controleSerie)
    {
        dlg = std::make_unique<TFPesEnSa>(controleSerie);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        dlg->activateWindow();
    }
    QWidget *foco() { return QApplication::focusWidget(); }
    void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    void digita(const char *t)
    {
        QTest::keyClicks(foco(), QString::fromUtf8(t));
        tecla(Qt::Key_Return);
    }

    shell::MensageiroGravador msg{true};
    std::unique_ptr<TFPesEnSa> dlg;
};

// From the keyboard: dates and kind typed (or left empty) and Enter until Ok.
TEST_F(PesEnSaTest, FiltroDigitado)
{
    struct Caso
    {
        const char *ini, *fim, *tipo;
        bool serie;
        const char *esperadoIni, *esperadoFim, *esperadoTipo, *mensagem;
    } casos[] = {
        // Both empty: the widest period.
        {"", "", "", true, "01/01/1950", "01/01/2999", "", nullptr},
        {"01032025", "31032025", "s", true, "01/03/2025", "31/03/2025", "S", nullptr},
        {"", "", "T", true, "01/01/1950", "01/01/2999", "T", nullptr},
        {"", "", "C", true, "01/01/1950", "01/01/2999", "C", nullptr},
        // Purchases are a kind only with serial control.
        {"", "", "C", false, nullptr, nullptr, nullptr, "Tipo inválido!"},
        {"", "", "X", true, nullptr, nullptr, nullptr, "Tipo inválido!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "|" + c.fim + "|" + c.tipo);
        msg.limpa();
        abre(c.serie);
        ASSERT_EQ(foco(), dlg->DataIni);
        digita(c.ini);
        digita(c.fim);
        ASSERT_EQ(foco(), dlg->TipoMov);
        QTest::keyClicks(foco(), QString::fromUtf8(c.tipo));
        if (!c.mensagem) {
            EXPECT_EQ(dlg->MostraMovimento->currentText().isEmpty(), QString::fromUtf8(c.tipo).isEmpty());
            dlg->BtOk->click();
            EXPECT_FALSE(dlg->filtro().cancelada);
            EXPECT_EQ(dlg->filtro().dataIni, S(c.esperadoIni));
            EXPECT_EQ(dlg->filtro().dataFim, S(c.esperadoFim));
            EXPECT_EQ(dlg->filtro().tipo, S(c.esperadoTipo));
            EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(u'|').toStdString();
        } else {
            tecla(Qt::Key_Return);
            EXPECT_EQ(msg.textos(), QStringList{S(c.mensagem)});
            EXPECT_EQ(foco(), dlg->TipoMov);
            EXPECT_TRUE(dlg->TipoMov->text().isEmpty());
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

TEST_F(PesEnSaTest, PeriodoInvertidoFicaNaDataFinal)
{
    abre(true);
    digita("10032025");
    digita("01032025");
    EXPECT_EQ(msg.textos().size(), 1);
    EXPECT_EQ(foco(), dlg->DataFim);
    EXPECT_TRUE(dlg->isVisible());
}

// The list fills the letter; Sair and Esc cancel and leave no filter.
TEST_F(PesEnSaTest, ListaSairEEsc)
{
    abre(true);
    dlg->MostraMovimento->setCurrentIndex(dlg->MostraMovimento->findText(S("Saída")));
    Q_EMIT dlg->MostraMovimento->activated(dlg->MostraMovimento->currentIndex());
    EXPECT_EQ(dlg->TipoMov->text(), S("S"));
    QTest::keyClicks(dlg->TipoMov, S("T"), Qt::NoModifier);

    dlg->BtSair->click();
    EXPECT_TRUE(dlg->filtro().cancelada);
    EXPECT_TRUE(dlg->filtro().dataIni.isEmpty());

    abre(true);
    digita("01032025");
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(dlg->filtro().cancelada);
    EXPECT_TRUE(dlg->filtro().dataIni.isEmpty());
}

} // namespace
