#include "pdv/ui/PreencheParcelas.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Lista = pdv::ListaEncerramento<pdv::ParcelaEncerramento, pdv::kMaxParcelas>;

class PreencheParcelasTela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        shell::globais().DataMovAtual = S("31/01/2027");
    }
    // Types the text in the focused field and leaves it with Enter.
    static void digita(const QString &texto)
    {
        QWidget *foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        if (auto *e = qobject_cast<QLineEdit *>(foco))
            e->selectAll();
        QTest::keyClicks(foco, texto);
        QTest::keyClick(foco, Qt::Key_Return);
    }
};

TEST_F(PreencheParcelasTela, TecladoMontaOPlano)
{
    shell::MensageiroGravador mensagens;
    pdv::TFPreencheParcelas f;
    f.PCarregaParcelas({}, D("100.00"), true, true);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.TxJuros);
    digita(S("0"));
    EXPECT_EQ(QApplication::focusWidget(), f.QuantParc);
    digita(S("3"));
    EXPECT_EQ(f.VencParc[0]->text(), S("28/02/2027"));
    EXPECT_EQ(f.VlrParc[1]->text(), S("33,33"));
    EXPECT_EQ(f.VlrParc[2]->text(), S("33,34"));
    EXPECT_FALSE(f.VencParc[3]->isEnabled());
    EXPECT_EQ(f.TotalJuros->text(), S("100,00"));
    // Typing the number again wipes the plan until it is left.
    f.QuantParc->setFocus();
    QTest::keyClick(f.QuantParc, Qt::Key_Backspace);
    EXPECT_FALSE(f.VencParc[0]->isEnabled());
    digita(S("25"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Número de parcelas tem que ser menor que 25 (vinte e cinco).")});
    EXPECT_EQ(QApplication::focusWidget(), f.QuantParc);
    EXPECT_EQ(f.QuantParc->text(), S("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(PreencheParcelasTela, OkGravaEscNao)
{
    shell::MensageiroGravador mensagens;
    Lista lista;
    lista.adiciona({.Vencimento = S("05/02/2027"), .Valor = D("60.00")});
    lista.adiciona({.Vencimento = S("10/03/2027"), .Valor = D("40.00")});
    const Lista antes = lista;
    {
        pdv::TFPreencheParcelas f;
        teste::quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        EXPECT_FALSE(f.FPreencheParcelas(lista, D("90.00"), false, true));
        EXPECT_EQ(lista, antes);
    }
    {
        // Typed dates kept when the values add up; the interest fields hidden.
        pdv::TFPreencheParcelas f;
        teste::quandoModal([&f](QWidget *) {
            EXPECT_FALSE(f.TxJuros->isVisible());
            EXPECT_EQ(f.VencParc[1]->text(), S("10/03/2027"));
            f.BtOk->click();
        });
        EXPECT_TRUE(f.FPreencheParcelas(lista, D("100.00"), false, true));
    }
    ASSERT_EQ(lista.tamanho(), pdv::kParcelasFormulario);
    EXPECT_EQ(lista[0].Vencimento, S("05/02/2027"));
    EXPECT_EQ(lista[1].Valor, D("40.00"));
    EXPECT_TRUE(lista[2].vazia());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(PreencheParcelasTela, OkRecusaDataAntesDoMovimento)
{
    shell::MensageiroGravador mensagens;
    pdv::TFPreencheParcelas f;
    f.PCarregaParcelas({}, D("100.00"), true, true);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.QuantParc->setFocus();
    digita(S("2"));
    f.VencParc[0]->setFocus();
    digita(S("30/01/2027"));
    f.BtOk->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A data da parcela 01 não pode ser menor que a data do movimento.")});
    EXPECT_EQ(QApplication::focusWidget(), f.VencParc[0]);
    EXPECT_EQ(f.result(), 0);
}

// Not a check: the form in a real window for a person to look at. Only with CORVANE_OLHAR_TELA=1.
TEST_F(PreencheParcelasTela, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::globais().DataMovAtual = QDate::currentDate().toString(S("dd/MM/yyyy"));
    shell::MensageiroJanela caixas; // the refusals in real boxes
    shell::Mensageiro *anterior = shell::defineMensageiro(&caixas);
    Lista lista;
    pdv::TFPreencheParcelas f;
    f.FPreencheParcelas(lista, D("1000.00"), true, false);
    shell::defineMensageiro(anterior);
}

} // namespace
