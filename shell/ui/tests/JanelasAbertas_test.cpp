#include "shell/nucleo/Globais.h"
#include "shell/ui/Agenda.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A register the menu's "Grupos" item opens and another form's button opens too.
class FormGrupos : public TFrmChildBasico
{
public:
    FormGrupos() { setObjectName(QStringLiteral("FCdGrupo")); }
};

class OutroForm : public TFrmChildBasico
{
};

// A form of a given natural and minimum size, as one opened by another form's button.
class FormDeTamanho : public TFrmChildBasico
{
public:
    FormDeTamanho(QSize natural, QSize minimo) : m_natural(natural), m_minimo(minimo) {}
    QSize sizeHint() const override { return m_natural; }
    QSize minimumSizeHint() const override { return m_minimo; }

private:
    QSize m_natural, m_minimo;
};

void liberaFechadas()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the frame follows its form
}

class JanelasAbertasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        globais() = Globais();
        TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        ambiente.pastaAtual = pastaAtual.path();
        ambiente.pastaExecutavel = pastaExe.path();
        TMenuPrin::formsDoMenu()[QStringLiteral("Cad00003")] = {[this](TMenuPrin &) -> QWidget * {
            ++criadosPeloMenu;
            return new FormGrupos;
        }};
    }
    void TearDown() override { TMenuPrin::formsDoMenu().erase(QStringLiteral("Cad00003")); }

    // What the register's button in another form does.
    FormGrupos *abrePeloBotao()
    {
        FormGrupos *f = janelaUnica<FormGrupos>([this] {
            ++criadosPeloBotao;
            return new FormGrupos;
        });
        f->mostra();
        return f;
    }

    QTemporaryDir pasta, pastaAtual, pastaExe;
    AmbienteInicio ambiente;
    int criadosPeloMenu = 0, criadosPeloBotao = 0;
};

} // namespace

// The menu and a form's button share the one instance both ways, bring it forward instead of opening
// a second, and find it by name and by class; closed, it is gone from both and opens anew.
TEST_F(JanelasAbertasTest, MenuEOutroFormCompartilhamAUnicaInstancia)
{
    TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("Cad00003"));
    QPointer<QWidget> doMenu = janela.formAberto(QStringLiteral("FCdGrupo"));
    ASSERT_NE(doMenu, nullptr);
    EXPECT_EQ(janelaAberta(QStringLiteral("FCdGrupo")), doMenu.data());
    EXPECT_EQ(janelaAberta<FormGrupos>(), doMenu.data());
    EXPECT_EQ(janelaAberta<OutroForm>(), nullptr) << "asked by class, another class is not it";

    janela.executaItem(QStringLiteral("Calend")); // another window comes forward
    ASSERT_EQ(janela.janelasAbertas(), 2);
    EXPECT_EQ(abrePeloBotao(), doMenu.data());
    EXPECT_EQ(janela.janelasAbertas(), 2);
    EXPECT_EQ(janela.area()->subWindowList().size(), 2) << "not framed a second time";
    EXPECT_EQ(janela.area()->activeSubWindow()->widget(), doMenu.data()) << "brought forward";
    EXPECT_EQ(criadosPeloBotao, 0);

    qobject_cast<TFrmBasico *>(doMenu.data())->fecha();
    liberaFechadas();
    EXPECT_TRUE(doMenu.isNull());
    EXPECT_EQ(janelaAberta<FormGrupos>(), nullptr);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FCdGrupo")), nullptr);

    // Opened by the button first: the menu item brings that one forward.
    QPointer<FormGrupos> doBotao = abrePeloBotao();
    EXPECT_EQ(criadosPeloBotao, 1);
    EXPECT_EQ(janela.janelasAbertas(), 2);
    janela.executaItem(QStringLiteral("Calend"));
    janela.executaItem(QStringLiteral("Cad00003"));
    EXPECT_EQ(criadosPeloMenu, 1);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FCdGrupo")), doBotao.data());
    EXPECT_EQ(janela.janelasAbertas(), 2);
    EXPECT_EQ(janela.area()->activeSubWindow()->widget(), doBotao.data());

    // Its frame closed by the user frees it too.
    janela.area()->activeSubWindow()->close();
    liberaFechadas();
    EXPECT_TRUE(doBotao.isNull());
    EXPECT_EQ(janelaAberta<FormGrupos>(), nullptr);
    janela.executaItem(QStringLiteral("Cad00003"));
    EXPECT_EQ(criadosPeloMenu, 2);
    EXPECT_NE(janelaAberta<FormGrupos>(), nullptr);
}

// A menu item without its form yet keeps a placeholder under the form's name: the form's class does
// not find it there.
TEST_F(JanelasAbertasTest, ProvisorioDoMesmoNomeNaoEOForm)
{
    TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("Agenda"));
    QWidget *provisorio = janela.formAberto(QStringLiteral("FCalendAgenda"));
    ASSERT_NE(provisorio, nullptr);
    EXPECT_EQ(janelaAberta<TFCalendAgenda>(), nullptr);
    provisorio->close();
    liberaFechadas();
}

// Without the main window the one instance is a window of its own, raised when asked again.
TEST_F(JanelasAbertasTest, SemJanelaPrincipalUmaJanelaPropria)
{
    ASSERT_EQ(TMenuPrin::MenuPrin(), nullptr);
    QPointer<FormGrupos> f = abrePeloBotao();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isWindow());
    EXPECT_EQ(abrePeloBotao(), f.data());
    EXPECT_EQ(criadosPeloBotao, 1);
    f->fecha();
    liberaFechadas();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(janelaAberta(QStringLiteral("FCdGrupo")), nullptr);
}

// A form taller than the main window's free area opens whole inside it at 1366x740, shrunk towards its
// minimum; one whose minimum does not fit keeps its minimum; one that fits keeps its natural size.
TEST_F(JanelasAbertasTest, FormAbreInteiroNaAreaLivre)
{
    TMenuPrin janela(ambiente);
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QRect area = janela.area()->viewport()->rect();
    struct Caso
    {
        const char *nome;
        QSize natural, minimo;
        bool cabe;
    } casos[] = {
        {"mais alto que a area", {1100, area.height() + 60}, {900, 500}, true},
        {"pequeno", {600, 400}, {300, 200}, true},
        {"minimo maior que a area", {1100, area.height() + 90}, {900, area.height() + 60}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *f = new FormDeTamanho(c.natural, c.minimo);
        f->setObjectName(QString::fromLatin1(c.nome)); // no saved size of another case
        f->mostra();
        QCoreApplication::processEvents();
        auto *s = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(area.contains(s->geometry()), c.cabe) << s->geometry().height() << " em " << area.height();
        EXPECT_GE(f->height(), c.minimo.height());
        EXPECT_GE(s->y(), 0);
        if (c.natural.height() < area.height()) {
            EXPECT_EQ(f->size(), c.natural);
        }
        f->fecha();
        liberaFechadas();
    }
}
