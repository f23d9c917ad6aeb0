#include "shell/ui/ListaAoLado.h"
#include "tests/support/AplicacaoTeste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A code with its list, then another field: how the list was closed decides where the focus goes.
struct Tela
{
    QWidget janela;
    QLineEdit *codigo = new QLineEdit(&janela);
    QLineEdit *depois = nullptr;
    QComboBox *lista = nullptr;
    int seguintes = 0;

    Tela()
    {
        auto *l = new QHBoxLayout(&janela);
        l->addWidget(codigo);
        depois = new QLineEdit(&janela);
        l->addWidget(depois);
        lista = shell::FListaAoLadoDoCodigo(codigo, [this] {
            ++seguintes;
            if (janela.focusWidget() == lista)
                lista->nextInFocusChain()->setFocus();
        });
        shell::PPreencheListaCodigos(lista, {{QStringLiteral("01"), QStringLiteral("UM")}}, QString());
        janela.resize(400, 300);
        janela.show();
        janela.activateWindow();
    }
    void abre()
    {
        lista->setFocus();
        lista->showPopup();
        QCoreApplication::processEvents();
    }
    // A press where the list's popup does not reach, as the window system gives it to an open popup.
    void clicaFora()
    {
        QWidget *popup = lista->view()->window();
        QTest::mouseClick(popup, Qt::LeftButton, {},
                          popup->mapFromGlobal(janela.mapToGlobal(QPoint(390, 290))));
    }
};

} // namespace

TEST(ListaAoLado, AListaEntraNaLinhaENaOrdemDoCodigo)
{
    teste::aplicacao();
    Tela t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.janela));
    auto *l = qobject_cast<QHBoxLayout *>(t.janela.layout());
    EXPECT_EQ(l->indexOf(t.lista), l->indexOf(t.codigo) + 1);
    EXPECT_EQ(t.codigo->nextInFocusChain(), t.lista);
    EXPECT_EQ(t.lista->nextInFocusChain(), t.depois);
}

// Closed by a click outside it or a closing key other than Enter and Esc, the list hands the focus on;
// Esc and a pick with Enter keep it on the list.
TEST(ListaAoLado, FechadaSemEscolhaPassaOFocoAdiante)
{
    teste::aplicacao();
    struct Caso
    {
        const char *nome;
        std::function<void(Tela &)> fecha;
        bool segue;
        const char *codigo;
    };
    const Caso casos[] = {
        {"clique fora", [](Tela &t) { t.clicaFora(); }, true, ""},
        {"F4", [](Tela &t) { QTest::keyClick(t.lista->view(), Qt::Key_F4); }, true, ""},
        {"Esc", [](Tela &t) { QTest::keyClick(t.lista->view(), Qt::Key_Escape); }, false, ""},
        {"Enter na linha",
         [](Tela &t) {
             t.lista->view()->setCurrentIndex(t.lista->model()->index(1, 0));
             QTest::keyClick(t.lista->view(), Qt::Key_Return);
         },
         false, "01"},
        {"seta e clique fora",
         [](Tela &t) {
             QTest::keyClick(t.lista->view(), Qt::Key_Down);
             t.clicaFora();
         },
         true, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Tela t;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.janela));
        t.abre();
        ASSERT_TRUE(t.lista->view()->isVisible());
        k.fecha(t);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(t.lista->view()->isVisible());
        EXPECT_EQ(t.janela.focusWidget(), k.segue ? static_cast<QWidget *>(t.depois) : t.lista);
        EXPECT_EQ(t.seguintes, k.segue ? 1 : 0);
        EXPECT_EQ(t.codigo->text(), QLatin1String(k.codigo));
    }
}

// A click that lands on another field leaves the focus there: the list does not move it once more.
TEST(ListaAoLado, CliqueEmOutroCampoFicaNele)
{
    teste::aplicacao();
    Tela t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.janela));
    t.abre();
    t.clicaFora();
    t.codigo->setFocus(); // where the click landed
    QCoreApplication::processEvents();
    EXPECT_EQ(t.janela.focusWidget(), t.codigo);
    EXPECT_EQ(t.seguintes, 0);
}

// A row with a tab shows two columns: the box keeps the first, the open list both, wide enough for
// the longest of each; the code typed still finds its row and a pick still writes the code.
TEST(ListaAoLado, DuasColunasNaListaAberta)
{
    teste::aplicacao();
    Tela t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.janela));
    shell::PPreencheListaCodigos(t.lista,
                                 {{QStringLiteral("2101"), QStringLiteral("FORNECEDORES A PAGAR\t2.1.01")},
                                  {QStringLiteral("7"), QStringLiteral("CAIXA\t7")}},
                                 QString());
    ASSERT_EQ(t.lista->count(), 3);
    EXPECT_EQ(t.lista->itemText(1), QStringLiteral("FORNECEDORES A PAGAR"));
    EXPECT_EQ(t.lista->itemData(1, shell::ColunaDaLista).toString(), QStringLiteral("2.1.01"));
    const QFontMetrics fm(t.lista->view()->font());
    EXPECT_GT(t.lista->view()->minimumWidth(), fm.horizontalAdvance(QStringLiteral("FORNECEDORES A PAGAR")) +
                                                   fm.horizontalAdvance(QStringLiteral("2.1.01")));
    t.codigo->setText(QStringLiteral("7"));
    EXPECT_EQ(t.lista->currentText(), QStringLiteral("CAIXA"));
    Q_EMIT t.lista->activated(1);
    EXPECT_EQ(t.codigo->text(), QStringLiteral("2101"));
    // Rows of one column keep the list as it was.
    shell::PPreencheListaCodigos(t.lista, {{QStringLiteral("01"), QStringLiteral("UM")}}, QString());
    EXPECT_EQ(t.lista->itemText(1), QStringLiteral("UM"));
    EXPECT_FALSE(t.lista->itemData(1, shell::ColunaDaLista).isValid());
}

// Enter opens the list only on a blank code; a masked code is blank with only its separators.
TEST(ListaAoLado, AbreListaSoComOCodigoVazio)
{
    teste::aplicacao();
    const struct
    {
        const char *mascara;
        const char *texto;
        bool abre;
    } casos[] = {
        {"", "", true},   {"", " ", true},           {"", "01", false},
        {"", ".", false}, {"00.00.000;_", "", true}, {"00.00.000;_", "1", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + "|" + c.texto);
        Tela t;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.janela));
        t.codigo->setInputMask(QLatin1String(c.mascara));
        t.codigo->setText(QLatin1String(c.texto));
        t.codigo->setFocus();
        EXPECT_EQ(shell::FAbreListaDoCodigoVazio(t.codigo, t.lista), c.abre);
        EXPECT_EQ(t.lista->view()->isVisible(), c.abre);
        t.lista->hidePopup();
    }
}
