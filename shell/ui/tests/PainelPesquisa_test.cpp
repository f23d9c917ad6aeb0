// A register's own panel above the search grid (the fields it searches by): shown and hidden with
// the grid, in focus as the grid opens, left alone by the mode changes.
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace shell;

namespace {

const DescricaoCadastro &cadastroComPainel()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadPainelPesquisa"),
        .titulo = QStringLiteral("Cadastro com Painel de Pesquisa"),
        .campos = {teste::campoDescricao()},
    });
    return d;
}

class PainelPesquisaTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        abreSobre(cadastroComPainel());
        painel = new QWidget;
        auto *linha = new QHBoxLayout(painel);
        texto = new QLineEdit(painel);
        linha->addWidget(texto);
        painel->setFocusProxy(texto);
        form->definePainelPesquisa(painel);
    }
    QWidget *painel = nullptr;
    QLineEdit *texto = nullptr;
};

} // namespace

TEST_F(PainelPesquisaTest, AcompanhaAGradeETomaOFoco)
{
    EXPECT_EQ(form->painelPesquisa(), painel);
    EXPECT_EQ(painel->parentWidget(), form.data());
    EXPECT_FALSE(painel->isVisible());
    tecla(Qt::Key_F8);
    ASSERT_EQ(form->Modo(), ModoTela::Pesquisa);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), texto);
    EXPECT_LE(painel->geometry().bottom(), form->GridPesq()->geometry().top());
    digita(S("GRAXA"));

    // Out of the search it goes with the grid, what it holds kept and still enabled.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->Modo(), ModoTela::Nenhum);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_FALSE(form->GridPesq()->isVisible());
    tecla(Qt::Key_F2);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(texto->isEnabled());
    EXPECT_EQ(texto->text(), S("GRAXA"));
}
