#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/NiveisAcesso.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace shell;

namespace {

// A form as the registers build it: push buttons, one inside a group box, and a tool button.
struct Form
{
    QWidget *janela = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *excluir = nullptr;
    QToolButton *pesquisa = nullptr;

    explicit Form(const QString &nome, QWidget *pai = nullptr)
    {
        janela = new QWidget(pai);
        janela->setObjectName(nome);
        auto *layout = new QVBoxLayout(janela);
        ok = new QPushButton(QStringLiteral("&Ok"), janela);
        auto *grupo = new QGroupBox(janela);
        excluir = new QPushButton(QStringLiteral("&Excluir"), grupo);
        pesquisa = new QToolButton(janela);
        layout->addWidget(ok);
        layout->addWidget(grupo);
        layout->addWidget(pesquisa);
    }
    bool botoesHabilitados() const { return ok->isEnabled() && excluir->isEnabled(); }
};

class FNivelAcessoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        m_usuario = globais().UsuarioAtual;
        globais().UsuarioAtual = QStringLiteral("JOSE");
        PCarregaNiveisAcesso();
        PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        globais().UsuarioAtual = m_usuario;
        PEsvaziaNiveisAcesso();
    }

    // The main window: a frame whose central widget holds the child windows.
    QMdiArea *criaPrincipal()
    {
        principal = std::make_unique<QMainWindow>();
        auto *area = new QMdiArea;
        principal->setCentralWidget(area);
        principal->show();
        return area;
    }
    Form filha(QMdiArea *area, const QString &nome)
    {
        Form f(nome);
        QMdiSubWindow *sub = area->addSubWindow(f.janela);
        sub->show();
        area->setActiveSubWindow(sub);
        return f;
    }

    std::unique_ptr<QMainWindow> principal;

private:
    QString m_usuario;
};

} // namespace

TEST_F(FNivelAcessoTest, JanelaFilhaSemAcessoPerdeOsBotoes)
{
    QMdiArea *area = criaPrincipal();
    const Form semAcesso = filha(area, QStringLiteral("FCdForn"));
    QString nivel = QStringLiteral("x");
    FNivelAcesso(semAcesso.janela, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
    EXPECT_FALSE(semAcesso.ok->isEnabled());
    EXPECT_FALSE(semAcesso.excluir->isEnabled());
    EXPECT_TRUE(semAcesso.pesquisa->isEnabled()); // tool buttons are not touched

    const Form comAcesso = filha(area, QStringLiteral("FCdProd"));
    FNivelAcesso(comAcesso.janela, nivel);
    EXPECT_EQ(nivel, QStringLiteral("1"));
    EXPECT_TRUE(comAcesso.botoesHabilitados());
}

TEST_F(FNivelAcessoTest, FormForaDaJanelaPrincipalMantemOsBotoes)
{
    Form solto(QStringLiteral("FCDFORN"));
    QString nivel;
    FNivelAcesso(solto.janela, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
    EXPECT_TRUE(solto.botoesHabilitados());
    delete solto.janela;
}

TEST_F(FNivelAcessoTest, MestreTemTudoSemOlharOForm)
{
    QMdiArea *area = criaPrincipal();
    const Form f = filha(area, QStringLiteral("FCDFORN"));
    for (const QString &usuario : {QStringLiteral("MESTRE"), QStringLiteral("ADMIN")}) {
        globais().UsuarioAtual = usuario;
        QString nivel;
        FNivelAcesso(f.janela, nivel);
        EXPECT_EQ(nivel, QStringLiteral("3")) << usuario.toStdString();
        FNivelAcesso(nullptr, nivel);
        EXPECT_EQ(nivel, QStringLiteral("3")) << usuario.toStdString();
        EXPECT_TRUE(f.botoesHabilitados());
    }
}

TEST_F(FNivelAcessoTest, SemFormUsaAFilhaAtiva)
{
    QString nivel;
    if (!QApplication::activeWindow()) {
        FNivelAcesso(nullptr, nivel); // no main window and no active window
        EXPECT_EQ(nivel, QStringLiteral("0"));
    }

    QMdiArea *area = criaPrincipal();
    const Form prod = filha(area, QStringLiteral("FCdProd"));
    FNivelAcesso(nullptr, nivel);
    EXPECT_EQ(nivel, QStringLiteral("1"));

    const Form forn = filha(area, QStringLiteral("FCdForn"));
    FNivelAcesso(nullptr, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
    EXPECT_FALSE(forn.ok->isEnabled());
    EXPECT_TRUE(prod.botoesHabilitados());
}
