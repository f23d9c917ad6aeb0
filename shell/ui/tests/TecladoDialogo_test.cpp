#include "shell/ui/TecladoDialogo.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A dialog of each kind of control, in focus order.
struct Dialogo
{
    QDialog d;
    QLineEdit *codigo = new QLineEdit(&d);
    QLineEdit *desligado = new QLineEdit(&d);
    QLineEdit *oculto = new QLineEdit(&d);
    QLineEdit *nome = new QLineEdit(&d);
    QCheckBox *marca = new QCheckBox(QStringLiteral("Marca"), &d);
    QPlainTextEdit *obs = new QPlainTextEdit(&d);
    QTableWidget *grade = new QTableWidget(3, 1, &d);
    QLineEdit *senha = new QLineEdit(&d);
    QPushButton *ok = new QPushButton(QStringLiteral("&Ok"), &d);
    QPushButton *desligadoBt = new QPushButton(QStringLiteral("&Outro"), &d);
    TecladoDialogo *teclado = new TecladoDialogo(&d);
    int oks = 0, confirmacoes = 0, escolhas = 0, f5 = 0;
    bool codigoValido = true;

    explicit Dialogo(bool antes)
    {
        auto *l = new QVBoxLayout(&d);
        const std::pair<QWidget *, const char *> controles[] = {
            {codigo, "codigo"}, {desligado, "desligado"},
            {oculto, "oculto"}, {nome, "nome"},
            {marca, "marca"},   {obs, "obs"},
            {grade, "grade"},   {senha, "senha"},
            {ok, "ok"},         {desligadoBt, "desligadoBt"}};
        for (auto [w, nome] : controles) {
            w->setObjectName(QLatin1String(nome));
            l->addWidget(w);
        }
        desligado->setEnabled(false);
        oculto->hide();
        desligadoBt->setEnabled(false);
        ok->setAutoDefault(false);
        QObject::connect(ok, &QPushButton::clicked, &d, [this] { ++oks; });
        teclado->confere(codigo, [this] { return codigoValido; })
            .tecla(grade, Qt::Key_Return,
                   [this] {
                       ++escolhas;
                       return true;
                   })
            .tecla(senha, Qt::Key_Return,
                   [this] {
                       ++confirmacoes;
                       return true;
                   })
            .tecla(Qt::Key_F5,
                   [this] {
                       ++f5;
                       return true;
                   })
            .tecla(Qt::Key_F6, desligadoBt)
            .tecla(Qt::Key_F7, ok);
        if (antes)
            teclado->antesDosControles();
        d.show();
        d.activateWindow();
    }
};

struct Caso
{
    const char *nome;
    const char *inicio;
    Qt::Key tecla;
    const char *fim;         // where the focus is after the key
    const char *efeito = ""; // ok, confirma, escolhe, f5, rejeita
    bool codigoValido = true;
};

class TecladoDialogoTeste : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
};

TEST_P(TecladoDialogoTeste, TeclasDeclaradas)
{
    const Caso casos[] = {
        {"Enter passa ao próximo, saltando desligado e oculto", "codigo", Qt::Key_Return, "nome"},
        {"Enter do teclado numérico", "codigo", Qt::Key_Enter, "nome"},
        {"Enter num campo recusado fica nele", "codigo", Qt::Key_Return, "codigo", "", false},
        {"Enter numa caixa de marcar passa adiante", "marca", Qt::Key_Return, "obs"},
        {"texto de várias linhas fica com o Enter", "obs", Qt::Key_Return, "obs"},
        {"Enter na grade escolhe a linha", "grade", Qt::Key_Return, "grade", "escolhe"},
        {"Enter na senha confirma", "senha", Qt::Key_Return, "senha", "confirma"},
        {"Enter no botão o aperta", "ok", Qt::Key_Return, "ok", "ok"},
        {"seta acima volta, saltando oculto e desligado", "nome", Qt::Key_Up, "codigo"},
        {"seta acima fica com a grade", "grade", Qt::Key_Up, "grade"},
        {"tecla de função", "nome", Qt::Key_F5, "nome", "f5"},
        {"tecla de um botão desligado nada faz", "nome", Qt::Key_F6, "nome"},
        {"tecla de um botão o aperta", "nome", Qt::Key_F7, "nome", "ok"},
        {"Esc cancela", "nome", Qt::Key_Escape, "nome", "rejeita"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Dialogo d(GetParam());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.d));
        d.codigoValido = c.codigoValido;
        auto *inicio = d.d.findChild<QWidget *>(QLatin1String(c.inicio));
        inicio->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), inicio);
        QTest::keyClick(inicio, c.tecla);
        if (d.d.isVisible()) {
            EXPECT_EQ(QApplication::focusWidget(), d.d.findChild<QWidget *>(QLatin1String(c.fim)));
        }
        const QLatin1String efeito(c.efeito);
        EXPECT_EQ(d.oks, efeito == QLatin1String("ok") ? 1 : 0);
        EXPECT_EQ(d.confirmacoes, efeito == QLatin1String("confirma") ? 1 : 0);
        EXPECT_EQ(d.escolhas, efeito == QLatin1String("escolhe") ? 1 : 0);
        EXPECT_EQ(d.f5, efeito == QLatin1String("f5") ? 1 : 0);
        EXPECT_EQ(d.d.isVisible(), efeito != QLatin1String("rejeita"));
    }
}

TEST_P(TecladoDialogoTeste, EscDeclaradoEUltimaTecla)
{
    Dialogo d(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.d));
    int limpezas = 0;
    d.teclado->esc([&] { ++limpezas; });
    d.nome->setFocus();
    QTest::keyPress(d.nome, Qt::Key_Escape);
    EXPECT_EQ(d.teclado->ultimaTecla(), Qt::Key_Escape);
    QTest::keyRelease(d.nome, Qt::Key_Escape);
    if (GetParam()) { // seen before the control, the key-up too
        EXPECT_EQ(d.teclado->ultimaTecla(), 0);
    }
    EXPECT_EQ(limpezas, 1);
    EXPECT_TRUE(d.d.isVisible());
}

// A control declared free keeps Enter and the up arrow.
TEST_P(TecladoDialogoTeste, ControleLivre)
{
    Dialogo d(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.d));
    d.teclado->livre(d.nome);
    d.nome->setFocus();
    QTest::keyClick(d.nome, Qt::Key_Return);
    QTest::keyClick(d.nome, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), d.nome);
}

// Alt and a button's letter press it where a page shares the letter (the PDV settings' "C&omissão/Vendedor"
// beside "&Ok"); the page stays. Two buttons of one letter are left to Qt: neither acts.
TEST_P(TecladoDialogoTeste, LetraDoBotaoAntesDaPagina)
{
    struct Caso
    {
        const char *nome;
        bool segundoBotao;
        int oks;
    };
    const Caso casos[] = {{"o botão e uma página da mesma letra", false, 1},
                          {"dois botões da mesma letra", true, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QDialog d;
        auto *paginas = new QTabWidget(&d);
        auto *campo = new QLineEdit;
        paginas->addTab(campo, QStringLiteral("&Gerais"));
        paginas->addTab(new QLineEdit, QStringLiteral("C&omissão"));
        auto *ok = new QPushButton(QStringLiteral("&Ok"), &d);
        auto *outro = new QPushButton(QStringLiteral("&Outro"), &d);
        outro->setVisible(c.segundoBotao);
        auto *l = new QVBoxLayout(&d);
        l->addWidget(paginas);
        l->addWidget(ok);
        l->addWidget(outro);
        int oks = 0, outros = 0;
        QObject::connect(ok, &QPushButton::clicked, &d, [&] { ++oks; });
        QObject::connect(outro, &QPushButton::clicked, &d, [&] { ++outros; });
        auto *teclado = new TecladoDialogo(&d);
        if (GetParam())
            teclado->antesDosControles();
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_O, Qt::AltModifier);
        QTest::qWait(300); // a button pressed by its letter clicks a moment later
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(outros, 0);
        if (!c.segundoBotao) {
            EXPECT_EQ(paginas->currentIndex(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, TecladoDialogoTeste, ::testing::Values(false, true),
                         [](const auto &i) { return i.param ? "AntesDosControles" : "DepoisDosControles"; });

} // namespace
