#include "dbupdate/AtualizadorBanco.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace shell;
using teste::BancoTeste;

namespace {

// Swallows the activation of the window it filters.
class SemAtivacao : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        return evento->type() == QEvent::ActivationChange || evento->type() == QEvent::WindowActivate;
    }
};

} // namespace

class MenuPrinTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        globais() = Globais();
        ambiente.pastaAtual = pastaAtual.path();
        ambiente.pastaExecutavel = pastaExe.path();
        ambiente.bancoPadrao = banco.parametros().banco;
        ambiente.atualizaBanco = [](db::Conexao &c) {
            dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
            return a.executar().linhasFalhas();
        };
        // Through a server the installation's credentials come from the settings.
        qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
        qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
    }
    void TearDown() override { TMenuPrin::telaLogin() = {}; }

    BancoTeste banco;
    QTemporaryDir pastaAtual, pastaExe;
    AmbienteInicio ambiente;
    MensageiroGravador mensagens;
};

TEST_F(MenuPrinTest, AbreComTituloPaineisEMenuDeFiliais)
{
    int logins = 0;
    TMenuPrin::telaLogin() = [&](TMenuPrin &) {
        ++logins;
        globais().UsuarioAtual = QStringLiteral("ANA");
        globais().CodEmpresaAtual = QStringLiteral("01");
        globais().DataMovAtual = QStringLiteral("27/12/2026");
        return true;
    };
    globais().ListaGrades = QStringList{QStringLiteral("de antes")};
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    // The start's session becomes the program's, and the shared lists start empty.
    EXPECT_EQ(globais().CodSistema, QStringLiteral("PST"));
    EXPECT_EQ(globais().TituloSistema, QStringLiteral("Sistema de Posto v15.08re"));
    EXPECT_EQ(globais().AnoBase, 50);
    EXPECT_TRUE(globais().DiretorioExecutavel.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(globais().ListaGrades.isEmpty());
    EXPECT_EQ(TMenuPrin::MenuPrin(), &janela);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Corvane For Windows - CorvanePosto v15.08re"));
    EXPECT_EQ(janela.Tag, 0);
    EXPECT_EQ(janela.ToolBar1()->height(), 55);
    EXPECT_EQ(janela.Panel1()->height(), 28);
    ASSERT_EQ(janela.PopEmpresa()->actions().size(), 1);
    EXPECT_EQ(janela.PopEmpresa()->actions()[0]->text(), QStringLiteral("01 -  Matriz"));

    janela.FormActivate();
    janela.FormActivate(); // the login only the first time
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(janela.painel(1)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(janela.painel(2)->text(), QStringLiteral("27/12/2026"));
    EXPECT_EQ(janela.painel(3)->text(), QStringLiteral("Kvz Informática"));
    EXPECT_EQ(janela.painel(4)->text(), QStringLiteral("KVZ Informática"));
    EXPECT_TRUE(janela.painel(0)->text().endsWith(QStringLiteral("/Matriz")));
    EXPECT_EQ(janela.BtSenhaIni()->menu(), janela.PopEmpresa());
    EXPECT_TRUE(janela.menuBar()->isEnabled());
}

// The status bar's buttons carry no caption: each shows what it does by a picture of its own.
TEST_F(MenuPrinTest, BotoesDoPainelTemCadaUmSuaFigura)
{
    TMenuPrin janela(ambiente);
    QList<QImage> figuras;
    for (const char *nome : {"BtCalendario", "BtSenhaIni", "BtCalculadora", "BtAgenda", "SpeedButton5"}) {
        const auto *b = janela.Panel1()->findChild<QToolButton *>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        const QImage figura = b->icon().pixmap(16, 16).toImage();
        EXPECT_FALSE(figura.isNull()) << nome;
        EXPECT_FALSE(figuras.contains(figura)) << nome;
        figuras << figura;
    }
}

TEST_F(MenuPrinTest, UsuarioPresoAUmaFilialNaoTrocaDeFilial)
{
    {
        auto c = banco.conectar();
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA) VALUES ('BETO', '01')"));
    }
    TMenuPrin::telaLogin() = [](TMenuPrin &) {
        globais().UsuarioAtual = QStringLiteral("BETO");
        return true;
    };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    EXPECT_EQ(janela.BtSenhaIni()->menu(), nullptr);
}

TEST_F(MenuPrinTest, InicioQueFalhaNaoPareceProntoNemPedeLogin)
{
    ambiente.bancoPadrao = pastaAtual.filePath(QStringLiteral("nao/existe.gdb"));
    QFile ini(pastaAtual.filePath(QStringLiteral("caminho.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DATABASEESTOQUE]\nCAMINHO=/nao/existe/x.fdb\n");
    ini.close();
    bool pediuLogin = false;
    TMenuPrin::telaLogin() = [&](TMenuPrin &) { return pediuLogin = true; };
    TMenuPrin janela(ambiente);
    EXPECT_FALSE(janela.FormCreate());
    // The start's messages reach the user's boxes, the error last.
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens().back().tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.mensagens().back().texto, janela.painel(0)->toolTip());
    janela.FormActivate();
    EXPECT_FALSE(pediuLogin);
    EXPECT_FALSE(janela.menuBar()->isEnabled());
    EXPECT_FALSE(janela.ToolBar1()->isEnabled());
    EXPECT_EQ(janela.painel(0)->text(), QStringLiteral("Sistema não iniciado"));
    EXPECT_FALSE(janela.painel(0)->toolTip().isEmpty());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Corvane For Windows - CorvanePosto v15.08re"));
}

TEST_F(MenuPrinTest, LoginRecusadoFechaAJanela)
{
    TMenuPrin::telaLogin() = [](TMenuPrin &) { return false; };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.show();
    janela.FormActivate();
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(MenuPrinTest, LoginLogoQueAJanelaApareceMesmoSemAtivacao)
{
    int logins = 0;
    TMenuPrin::telaLogin() = [&](TMenuPrin &) {
        ++logins;
        globais().UsuarioAtual = QStringLiteral("ANA");
        globais().CodEmpresaAtual = QStringLiteral("01");
        return true;
    };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    // Without a window manager nothing activates the window.
    SemAtivacao semAtivacao;
    janela.installEventFilter(&semAtivacao);
    janela.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return logins == 1; }, 5000));
    EXPECT_EQ(janela.painel(1)->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(janela.painel(0)->text().endsWith(QStringLiteral("/Matriz")));
    // Shown again or activated: the login stays the first one.
    janela.hide();
    janela.show();
    janela.FormActivate();
    QCoreApplication::processEvents();
    EXPECT_EQ(logins, 1);
}

// Counts the paint events of the window it filters.
class ContaPinturas : public QObject
{
public:
    int pinturas = 0;
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

TEST_F(MenuPrinTest, JanelaMostradaAntesDoInicioQueSegueAPrimeiraPinturaAteOLogin)
{
    struct Caso
    {
        const char *nome;
        bool bancoValido;
    };
    for (const Caso &caso : {Caso{"inicio bom", true}, Caso{"inicio que falha", false}}) {
        SCOPED_TRACE(caso.nome);
        globais() = Globais();
        mensagens.limpa();
        AmbienteInicio amb = ambiente;
        QTemporaryDir pasta;
        if (!caso.bancoValido) {
            amb.pastaAtual = pasta.path();
            amb.bancoPadrao = pasta.filePath(QStringLiteral("nao/existe.gdb"));
            QFile ini(pasta.filePath(QStringLiteral("caminho.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[DATABASEESTOQUE]\nCAMINHO=/nao/existe/x.fdb\n");
        }
        ContaPinturas contador;
        int logins = 0;
        int pinturasAoLogin = 0;
        bool prontoAoLogin = false;
        TMenuPrin *janela = nullptr;
        TMenuPrin::telaLogin() = [&](TMenuPrin &) {
            ++logins;
            pinturasAoLogin = contador.pinturas;
            prontoAoLogin = janela->dados().pronto();
            globais().UsuarioAtual = QStringLiteral("ANA");
            globais().CodEmpresaAtual = QStringLiteral("01");
            return true;
        };
        TMenuPrin menu(amb);
        janela = &menu;
        menu.installEventFilter(&contador);
        menu.mostraEInicia();
        // Shown, nothing offered, the database not yet touched.
        EXPECT_TRUE(menu.isVisible());
        EXPECT_TRUE(menu.iniciando());
        EXPECT_FALSE(menu.dados().pronto());
        EXPECT_TRUE(mensagens.mensagens().empty());
        EXPECT_FALSE(menu.menuBar()->isEnabled());
        EXPECT_FALSE(menu.ToolBar1()->isEnabled());
        EXPECT_TRUE(menu.painel(0)->text().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.iniciando(); }, 10000));
        QTest::qWait(50);
        if (caso.bancoValido) {
            ASSERT_EQ(logins, 1);
            EXPECT_GT(pinturasAoLogin, 0);
            EXPECT_TRUE(prontoAoLogin);
            EXPECT_TRUE(menu.menuBar()->isEnabled());
            EXPECT_TRUE(menu.ToolBar1()->isEnabled());
            EXPECT_EQ(menu.painel(1)->text(), QStringLiteral("ANA"));
        } else {
            EXPECT_EQ(logins, 0);
            EXPECT_GT(contador.pinturas, 0);
            ASSERT_FALSE(mensagens.mensagens().empty());
            EXPECT_EQ(mensagens.mensagens().back().tipo, TipoMensagem::Erro);
            EXPECT_FALSE(menu.menuBar()->isEnabled());
            EXPECT_FALSE(menu.ToolBar1()->isEnabled());
            EXPECT_EQ(menu.painel(0)->text(), QStringLiteral("Sistema não iniciado"));
        }
        TMenuPrin::telaLogin() = {};
    }
}

TEST_F(MenuPrinTest, PaineisMostramOTextoInteiroEAsDicasDoMenuNaoOsCobrem)
{
    TMenuPrin::telaLogin() = [](TMenuPrin &) {
        globais().UsuarioAtual = QStringLiteral("ANA");
        globais().CodEmpresaAtual = QStringLiteral("01");
        globais().DataMovAtual = QStringLiteral("27/12/2026");
        return true;
    };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    janela.show();
    for (int i = 0; i < 5; ++i) {
        const QLabel *p = janela.painel(i);
        EXPECT_LE(p->fontMetrics().horizontalAdvance(p->text()), p->contentsRect().width())
            << i << ": " << p->text().toStdString();
    }

    // Hovering an item sends its hint (the names of its forms) toward the status bar.
    for (const char *item : {"Causa", "Cad00002"}) {
        janela.acao(QLatin1String(item))->showStatusText(janela.menuBar());
        EXPECT_TRUE(janela.statusBar()->currentMessage().isEmpty()) << item;
        EXPECT_TRUE(janela.Panel1()->isVisible()) << item;
    }
    QStatusTipEvent dica(QStringLiteral("MeuMeu"));
    QCoreApplication::sendEvent(janela.menuBar(), &dica);
    EXPECT_TRUE(janela.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(janela.Panel1()->isVisible());
    EXPECT_EQ(janela.painel(1)->text(), QStringLiteral("ANA"));
}
