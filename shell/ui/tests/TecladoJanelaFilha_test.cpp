#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Agenda.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CadastroTeste.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace shell;

namespace {

const DescricaoCadastro &cadastroTeclado()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadTeclado"),
        .titulo = QStringLiteral("Cadastro pelo Teclado"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true}},
    });
    return d;
}

} // namespace

// A register opened from the main menu, as a child window of the real main window, used from
// the keyboard only.
class TecladoJanelaFilhaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        globais() = Globais();
        TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        conexao = banco.conectar();
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO')"));
        TMenuPrin::formsDoMenu()[QStringLiteral("Cad00002")] = {.cria = [this](TMenuPrin &) -> QWidget * {
            auto *f = new TFrmCadastroBasico(&cadastroTeclado());
            f->defineConexao(conexao.get());
            return f;
        }};
        janela = std::make_unique<TMenuPrin>(ambiente);
        janela->resize(1366, 768);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override
    {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TMenuPrin::formsDoMenu().erase(QStringLiteral("Cad00002"));
        PEsvaziaNiveisAcesso();
    }

    TFrmCadastroBasico *abre()
    {
        janela->executaItem(QStringLiteral("Cad00002"));
        QCoreApplication::processEvents();
        return qobject_cast<TFrmCadastroBasico *>(janela->formAberto(QStringLiteral("FCdProd")));
    }
    // What the user types goes where the keyboard is: the focused control, else the window.
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(alvo, nullptr);
        QTest::keyClick(alvo, k, m);
        QCoreApplication::processEvents();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    AmbienteInicio ambiente;
    MensageiroGravador mensagens{true};
    std::unique_ptr<TMenuPrin> janela;
};

TEST_F(TecladoJanelaFilhaTest, FormRecemAbertoTemOTecladoEmQualquerNivel)
{
    const struct
    {
        const char *usuario;
        const char *nivel;
    } casos[] = {{"ADMIN", "3"}, {"BETO", "2"}, {"CAIO", "1"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.usuario);
        globais().UsuarioAtual = QLatin1String(c.usuario);
        PEsvaziaNiveisAcesso();
        PAdicionaNivelAcesso(QStringLiteral("FCadTeclado"), QLatin1String(c.nivel));
        TFrmCadastroBasico *form = abre();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(QApplication::focusWidget() && form->isAncestorOf(QApplication::focusWidget()));

        tecla(Qt::Key_F5);
        EXPECT_EQ(form->painelStatus(0)->text(), QStringLiteral("Consulta"));
        tecla(Qt::Key_Escape);
        EXPECT_EQ(form->painelStatus(0)->text(), QString());
        tecla(Qt::Key_F8);
        EXPECT_TRUE(form->GridPesq()->isVisible());
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(form->GridPesq()->isVisible());
        tecla(Qt::Key_Escape); // idle: Esc closes the form
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(janela->janelasAbertas(), 0);
    }
}

// One rule for Alt and a letter: a menu-bar title's letter opens that menu even over a button of the
// same letter in the window in front (it changes nothing); the form's buttons keep the other letters
// and their F-keys.
TEST_F(TecladoJanelaFilhaTest, LetrasDoMenuPrincipalVencemAsDosBotoes)
{
    globais().UsuarioAtual = QStringLiteral("ADMIN");
    TFrmCadastroBasico *form = abre();
    ASSERT_NE(form, nullptr);

    // Alt+A is "&Alteração" and "C&adastros", Alt+E "&Exclusão" and "NFS-&e", Alt+C "&Consulta" and
    // "&Consultas"; Alt+I and Alt+O are the form's alone.
    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        const char *menu; // the menu opened, none when ""
        const char *modo; // the form's mode after
    } passos[] = {
        {Qt::Key_A, Qt::AltModifier, "Cadastros1", ""},
        {Qt::Key_E, Qt::AltModifier, "MenuNFSe", ""},
        {Qt::Key_C, Qt::AltModifier, "Consultas1", ""},
        {Qt::Key_F3, Qt::NoModifier, "", "Alteração"},
        {Qt::Key_A, Qt::AltModifier, "Cadastros1", "Alteração"},
        {Qt::Key_Escape, Qt::NoModifier, "", ""},
        {Qt::Key_I, Qt::AltModifier, "", "Inclusão"},
        {Qt::Key_U, Qt::AltModifier, "Utilitrios2", "Inclusão"},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(p.mods, p.tecla)).toString().toStdString());
        tecla(p.tecla, p.mods);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->objectName() : QString(), QString::fromUtf8(p.menu));
        EXPECT_EQ(form->painelStatus(0)->text(), QString::fromUtf8(p.modo));
        // Esc closes the menu, a second leaves the menu bar: the keys go back to the form.
        if (*p.menu) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            tecla(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(form->painelStatus(0)->text(), QString::fromUtf8(p.modo));
        }
    }
}

// "&Agenda" and "Ca&lendário", from the menu and from their status-bar buttons, open the agenda calendar
// and the plain calendar; those and a placeholder (a modal one too) are left with Esc.
TEST_F(TecladoJanelaFilhaTest, AgendaCalendarioEProvisorioSaemComEsc)
{
    instalaAgenda();
    const struct
    {
        const char *item, *botao, *classe;
    } casos[] = {
        {"Agenda", nullptr, "shell::TFCalendAgenda"},     {nullptr, "BtCalendario", "shell::TFCalendAgenda"},
        {"Calend", nullptr, "shell::TFCalendario"},       {nullptr, "BtAgenda", "shell::TFCalendario"},
        {"FChTroco", nullptr, "shell::FormEmConstrucao"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item ? c.item : c.botao);
        if (c.item)
            janela->executaItem(QString::fromLatin1(c.item));
        else
            janela->findChild<QToolButton *>(QString::fromLatin1(c.botao))->click();
        QCoreApplication::processEvents();
        QWidget *form = QApplication::activeModalWidget();
        if (!form && janela->area()->activeSubWindow())
            form = janela->area()->activeSubWindow()->widget();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(QByteArray(form->metaObject()->className()), QByteArray(c.classe));
        if (form->isWindow()) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        }
        QPointer<QWidget> aberto = form;
        tecla(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aberto.isNull() || !aberto->isVisible());
        EXPECT_EQ(janela->janelasAbertas(), 0);
        delete aberto.data();
    }
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Agenda"));
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Calend"));
}

// A window a form opens comes in front of it, also when the form takes the focus back to one of its own
// controls once its button is done; closed, it gives the front back to that form, not to the window
// opened first.
TEST_F(TecladoJanelaFilhaTest, JanelaAbertaPorUmFormNaFrenteEDepoisEle)
{
    instalaAgenda();
    janela->executaItem(QStringLiteral("Calend")); // the window opened first
    TFrmCadastroBasico *form = abre();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(janela->area()->activeSubWindow()->widget(), form);
    QPointer<TFrmChildBasico> aberta = new TFrmChildBasico;
    aberta->setWindowTitle(QStringLiteral("Aberta pelo form"));
    aberta->mostra();
    form->botao(Botao::Incluir)->setFocus(); // the opener's own focus, after its button
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->area()->activeSubWindow()->widget(), aberta.data());
    aberta->fecha();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_NE(janela->area()->activeSubWindow(), nullptr);
    EXPECT_EQ(janela->area()->activeSubWindow()->widget(), form);
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Agenda"));
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Calend"));
}

// A record typed and saved without the mouse: Enter walks the fields to Ok and presses it.
TEST_F(TecladoJanelaFilhaTest, EnterNoOkGravaOQueFoiDigitado)
{
    globais().UsuarioAtual = QStringLiteral("ADMIN");
    TFrmCadastroBasico *form = abre();
    ASSERT_NE(form, nullptr);
    tecla(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    tecla(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("GASOLINA"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form->botao(Botao::Ok))
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    const auto r =
        conexao->consultar(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000002'"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().texto(u"DESCRICAO").trimmed(), QStringLiteral("GASOLINA"));
}

// A modal form opened over a child window lies in the area, below the menu and the tool bar: centred
// when it fits, cut down to the area when it is larger, from the area's top left corner when its
// minimum is larger.
TEST_F(TecladoJanelaFilhaTest, FormModalAbreDentroDaArea)
{
    const QWidget *v = janela->area()->viewport();
    const QRect livre(v->mapToGlobal(QPoint(0, 0)), v->size());
    const QRect barra(janela->ToolBar1()->mapToGlobal(QPoint(0, 0)), janela->ToolBar1()->size());
    struct Caso
    {
        QSize tamanho, minimo;
        bool cabe;
    };
    const Caso casos[] = {
        {{600, 400}, {}, true},
        {{3000, 2000}, {}, true},
        {{3000, 2000}, {3000, 2000}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tamanho.width() + c.minimo.width());
        QDialog d(janela.get());
        d.setMinimumSize(c.minimo);
        d.resize(c.tamanho);
        PPosicionaNaArea(janela->area(), &d);
        d.show();
        QCoreApplication::processEvents();
        const QRect onde = d.frameGeometry();
        EXPECT_GT(onde.top(), barra.bottom());
        if (c.cabe) {
            EXPECT_TRUE(livre.contains(onde))
                << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height();
            EXPECT_LE(std::abs(onde.center().x() - livre.center().x()), 2);
        } else {
            EXPECT_EQ(onde.topLeft(), livre.topLeft());
            EXPECT_EQ(d.size(), c.minimo);
        }
    }
}
