#include "purchases/entrada/ui/FatorConversao.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFatorConversao;
using compras::TselFatorConversao;

namespace {

class DialogoFator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        d = std::make_unique<TselFatorConversao>();
        d->mostra(inicial);
        d->show();
        QApplication::setActiveWindow(d.get());
        d->unEnt()->setFocus();
        QCoreApplication::processEvents();
    }
    void tecla(int k) { teste::teclaNoForm(d.get(), k); }
    void digita(const QString &t)
    {
        QTest::keyClicks(QApplication::focusWidget(), t);
        QCoreApplication::processEvents();
    }
    void ok() { d->findChild<QPushButton *>(S("BtOk"))->click(); }

    const TFatorConversao inicial{S("CX"), S("UN"), D("12"), 1};
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<TselFatorConversao> d;
};

} // namespace

TEST_F(DialogoFator, MostraORegistroEConfirmaEmMaiusculas)
{
    EXPECT_EQ(d->unEnt()->text(), S("CX"));
    EXPECT_EQ(d->findChild<QLineEdit *>(S("edUnSaida"))->text(), S("UN"));
    EXPECT_TRUE(d->findChild<QLineEdit *>(S("edUnSaida"))->isReadOnly());
    EXPECT_EQ(d->fatorConv()->valor(), D("12"));
    EXPECT_EQ(d->multDivide()->text(), S("M"));

    d->unEnt()->selectAll();
    digita(S("fd"));
    EXPECT_EQ(d->unEnt()->text(), S("FD"));
    tecla(Qt::Key_Return); // to the factor
    EXPECT_EQ(QApplication::focusWidget(), d->fatorConv());
    d->fatorConv()->selectAll();
    digita(S("-24"));
    EXPECT_EQ(d->fatorConv()->valor(), D("24")); // no minus can be typed
    tecla(Qt::Key_Return);
    d->multDivide()->selectAll();
    digita(S("d"));
    EXPECT_EQ(d->multDivide()->text(), S("D"));
    ok();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->resultado().UnEnt, S("FD"));
    EXPECT_EQ(d->resultado().Fator, D("24"));
    EXPECT_EQ(d->resultado().MultDivide, 2);
    EXPECT_EQ(d->resultado().UnSaida, S("UN"));
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST_F(DialogoFator, RecusasDoOkNaOrdem)
{
    struct Caso
    {
        const char *un, *fator, *md, *mensagem, *foco;
    } casos[] = {
        {"", "12", "M", "Unidade de entrada não pode ficar em branco!", "edUnEnt"},
        {"CX", "0", "M", "Fator de Conversão não pode ficar em branco!", "edFatorConv"},
        {"CX", "12", "X",
         "Digite M -> Multiplica pelo fator de conversão ou D -> Divide pelo fator de conversão!",
         "edMultDivide"},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        d->unEnt()->setText(S(c.un));
        d->fatorConv()->setText(S(c.fator));
        d->multDivide()->setText(S(c.md));
        ok();
        EXPECT_TRUE(d->isVisible()) << c.foco;
        ASSERT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.foco;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), S(c.foco));
    }
    EXPECT_TRUE(d->multDivide()->text().isEmpty()); // a wrong operation is cleared

    // Enter leaving an empty unit runs its check alone and keeps the focus there.
    mensagens.limpa();
    d->unEnt()->clear();
    d->unEnt()->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Unidade de entrada não pode ficar em branco!")});
    EXPECT_EQ(QApplication::focusWidget(), d->unEnt());
}

TEST_F(DialogoFator, EscLimpaEDepoisFecha)
{
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->unEnt()->text().isEmpty());
    EXPECT_TRUE(d->fatorConv()->text().isEmpty());
    EXPECT_TRUE(d->multDivide()->text().isEmpty());
    EXPECT_EQ(d->findChild<QLineEdit *>(S("edUnSaida"))->text(), S("UN")); // not the dialog's to clear
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST(DialogoFatorModal, CancelarDevolveORegistro)
{
    teste::preparaDialogoModal();
    shell::MensageiroGravador mensagens{true};
    const TFatorConversao f{S("CX"), S("UN"), D("12"), 1};
    teste::quandoModal([](QWidget *w) {
        w->findChild<QLineEdit *>(S("edUnEnt"))->setText(S("FD"));
        w->findChild<QPushButton *>(S("BtSair"))->click();
    });
    auto r = TselFatorConversao::PSelecionaFatorConversao(f);
    EXPECT_EQ(r.UnEnt, S("CX"));
    EXPECT_EQ(r.Fator, D("12"));

    teste::quandoModal([](QWidget *w) {
        w->findChild<QLineEdit *>(S("edMultDivide"))->setText(S("D"));
        w->findChild<QPushButton *>(S("BtOk"))->click();
    });
    r = TselFatorConversao::PSelecionaFatorConversao(f);
    EXPECT_EQ(r.MultDivide, 2);
    EXPECT_EQ(r.UnEnt, S("CX"));
}

// Looked at by a developer: the dialog in a real window (CORVANE_OLHAR_TELA=1).
TEST_F(DialogoFator, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre o diálogo numa janela real";
    while (d && d->isVisible())
        QTest::qWait(100);
}
