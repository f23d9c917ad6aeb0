#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Validacao.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace shell;

namespace {

class AmbienteQt : public ::testing::Environment
{
public:
    void SetUp() override { teste::aplicacao(); }
};

const auto *const g_ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

// A form with two tab pages: the date edits on the second one, an unrelated edit on the first.
class FormularioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        globais().AnoBase = 50;
        abas = new QTabWidget(&janela);
        auto *primeira = new QWidget;
        outro = new QLineEdit(primeira);
        auto *segunda = new QWidget;
        auto *layout = new QVBoxLayout(segunda);
        edIni = new QLineEdit;
        edFim = new QLineEdit;
        layout->addWidget(edIni);
        layout->addWidget(edFim);
        abas->addTab(primeira, S("Dados"));
        abas->addTab(segunda, S("Período"));
        pagina = segunda;
        janela.show();
        outro->setFocus();
    }
    void TearDown() override { globais().AnoBase = 0; }

    void mascara(QLineEdit *edit, const char *m)
    {
        edit->setInputMask(S(m));
        edit->clear();
    }

    QWidget janela;
    QTabWidget *abas = nullptr;
    QWidget *pagina = nullptr;
    QLineEdit *outro = nullptr;
    QLineEdit *edIni = nullptr;
    QLineEdit *edFim = nullptr;
    MensageiroGravador gravador;
};

} // namespace

TEST_F(FormularioTest, ValidDateIsWrittenBackInFull)
{
    edIni->setText(S("15/03/24"));
    EXPECT_TRUE(FValidaData(edIni, S("Data Inicial")));
    EXPECT_EQ(edIni->text(), S("15/03/2024"));
    EXPECT_TRUE(gravador.mensagens().empty());
    EXPECT_EQ(abas->currentIndex(), 0);
}

TEST_F(FormularioTest, ImpossibleDateIsClearedAndFocusedOnItsPage)
{
    edIni->setText(S("31/02/2024"));
    EXPECT_FALSE(FValidaData(edIni, S("Data Inicial")));
    EXPECT_EQ(gravador.textos(), QStringList{S("Data Inicial inválida.  ")});
    EXPECT_EQ(gravador.mensagens()[0].tipo, TipoMensagem::Exclamacao);
    EXPECT_EQ(gravador.mensagens()[0].titulo, S("Alerta"));
    EXPECT_TRUE(edIni->text().isEmpty());
    EXPECT_EQ(abas->currentWidget(), pagina);
    EXPECT_EQ(janela.focusWidget(), edIni);
}

TEST_F(FormularioTest, SuspiciousYearIsWarnedBeforeTheRefusal)
{
    edIni->setText(S("15/03/2 24"));
    EXPECT_FALSE(FValidaData(edIni, S("Data")));
    EXPECT_EQ(gravador.textos(),
              (QStringList{S("Atenção data suspeita:\r15/03/224"), S("Data inválida.  ")}));
    for (const auto &m : gravador.mensagens()) {
        EXPECT_EQ(m.tipo, TipoMensagem::Exclamacao);
        EXPECT_EQ(m.titulo, S("Alerta"));
    }
    EXPECT_TRUE(edIni->text().isEmpty());
}

// A form's own completion: the pivot is the program's session's, and a suspicious year is shown at once.
TEST_F(FormularioTest, ScreenCompletionTakesTheSessionsPivotAndShowsTheWarning)
{
    const QDate hoje(2024, 5, 10);
    globais().AnoBase = 30;
    EXPECT_EQ(completaDataNaTela(S("15/03/29  "), hoje), S("15/03/2029"));
    EXPECT_EQ(completaDataNaTela(S("15/03/30  "), hoje), S("15/03/1930"));
    EXPECT_TRUE(gravador.mensagens().empty());

    EXPECT_EQ(completaDataNaTela(S("15/03/2 24"), hoje), S("15/03/224"));
    ASSERT_EQ(gravador.mensagens().size(), 1u);
    const auto &m = gravador.mensagens()[0];
    EXPECT_EQ(m.tipo, TipoMensagem::Exclamacao);
    EXPECT_EQ(m.titulo, S("Alerta"));
    EXPECT_EQ(m.texto, S("Atenção data suspeita:\r15/03/224"));
}

TEST_F(FormularioTest, DisabledEditPassesUntouched)
{
    edIni->setText(S("31/02/2024"));
    edIni->setEnabled(false);
    EXPECT_TRUE(FValidaData(edIni, S("Data Inicial")));
    EXPECT_TRUE(FValidaPeriodo(edIni, edFim, S("Data Inicial"), S("Data Final"), S("Ini"), true));
    EXPECT_EQ(edIni->text(), S("31/02/2024"));
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST_F(FormularioTest, MaskedEditIsReadByPositions)
{
    struct Caso
    {
        const char *mascara;
        const char *digitado;
        const char *esperado;
    };
    const QString hoje = QDate::currentDate().toString(QStringLiteral("/MM/yyyy"));
    for (const Caso &c :
         {Caso{"99/99/9999;_", "5", "05"}, Caso{"00/00/0000; ", "15", "15"},
          Caso{"99/99/9999;_", "1503", "15/03/"}, Caso{"99/99/9999;_", "150324", "15/03/2024"}}) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.digitado);
        mascara(edIni, c.mascara);
        edIni->setCursorPosition(0);
        edIni->insert(S(c.digitado));
        EXPECT_TRUE(FValidaData(edIni, S("Data")));
        QString esperado = S(c.esperado);
        if (esperado.size() == 2)
            esperado += hoje;
        else if (esperado.size() == 6)
            esperado += hoje.mid(4);
        EXPECT_EQ(edIni->text(), esperado);
    }
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST_F(FormularioTest, UntouchedMaskedEditCannotBeBlank)
{
    mascara(edIni, "99/99/9999;_");
    EXPECT_FALSE(FValidaData(edIni, S("Data de Emissão")));
    EXPECT_EQ(gravador.textos(), QStringList{S("Data de Emissão não pode ficar em branco.")});
    EXPECT_EQ(edIni->displayText(), S("__/__/____"));
    EXPECT_EQ(abas->currentWidget(), pagina);
    EXPECT_EQ(janela.focusWidget(), edIni);
}

TEST_F(FormularioTest, PeriodOutOfOrderClearsTheEditBeingLeft)
{
    edIni->setText(S("31/03/2024"));
    edFim->setText(S("01/03/24"));
    EXPECT_FALSE(FValidaPeriodo(edIni, edFim, S("Data Inicial"), S("Data Final"), S("Fim"), false));
    EXPECT_EQ(gravador.textos(), QStringList{S("Data final não pode ser menor que data inicial.")});
    EXPECT_EQ(edIni->text(), S("31/03/2024"));
    EXPECT_TRUE(edFim->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), edFim);
    EXPECT_EQ(abas->currentWidget(), pagina);
}

TEST_F(FormularioTest, PeriodCompletesBothEdits)
{
    edIni->setText(S("01/03/24"));
    edFim->setText(S("31/03/24"));
    EXPECT_TRUE(FValidaPeriodo(edIni, edFim, S("Data Inicial"), S("Data Final"), S("Ini"), true));
    EXPECT_EQ(edIni->text(), S("01/03/2024"));
    EXPECT_EQ(edFim->text(), S("31/03/2024"));
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST_F(FormularioTest, PeriodWithInvalidOtherEditSaysNothing)
{
    edIni->setText(S("01/03/2024"));
    edFim->setText(S("32/03/2024"));
    EXPECT_TRUE(FValidaPeriodo(edIni, edFim, S("Data Inicial"), S("Data Final"), S("Ini"), true));
    EXPECT_TRUE(gravador.mensagens().empty());
    EXPECT_EQ(edFim->text(), S("32/03/2024"));
}

TEST_F(FormularioTest, EditOutsideATabSheetIsOnlyFocused)
{
    QLineEdit solto(&janela);
    solto.show();
    solto.setText(S("99/99/2024"));
    EXPECT_FALSE(FValidaData(&solto, S("Data")));
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(janela.focusWidget(), &solto);
}
