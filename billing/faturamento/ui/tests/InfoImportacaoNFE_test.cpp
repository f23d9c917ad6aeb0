// The import declaration dialog used from the keyboard: the header, an item edited with Space and
// confirmed with F11, OK stopping on the product left incomplete, Esc and the unconfirmed edit. With
// CORVANE_OLHAR_TELA=1 one more case leaves it open in a real window.
#include "billing/faturamento/ui/InfoImportacaoNFE.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace faturamento;

namespace {

class DialogoImportacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        cx->executar(S("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ACME IND')"));
        info = TInfoImportacaoNFE::CreateNF(S("00000007"), S("01"), S("51"), S("00000060"));
        TProdutoAdicao motor;
        motor.CodProd = S("000010");
        motor.Descricao = S("MOTOR");
        info.FAdicionaProduto(motor);
        TProdutoAdicao bomba;
        bomba.CodProd = S("000011");
        bomba.Descricao = S("BOMBA");
        bomba.cFabricante = S("00012");
        bomba.vBC = D("500");
        info.FAdicionaProduto(bomba);
    }
    static void tecla(int k)
    {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, Qt::Key(k));
        QCoreApplication::processEvents();
    }
    static void digita(const char *texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    // Runs `passos` on the dialog once it is shown, then answers what FInformaDeclaracao returned.
    TInfoImportacaoNFE usa(const std::function<void(TFormInfoImportacaoNFE &)> &passos)
    {
        TFormInfoImportacaoNFE d(*cx);
        teste::quandoModal([&](QWidget *) {
            QApplication::setActiveWindow(&d);
            passos(d);
            if (d.isVisible())
                d.reject();
        });
        return d.FInformaDeclaracao(info);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    TInfoImportacaoNFE info;
    std::optional<shell::MensageiroGravador> gravador{std::in_place};
    shell::MensageiroGravador &mensagens = *gravador;
};

TEST_F(DialogoImportacao, HeaderAndItemsFromTheKeyboardAndOkStopsOnTheIncompleteProduct)
{
    const TInfoImportacaoNFE r = usa([&](TFormInfoImportacaoNFE &d) {
        EXPECT_EQ(d.windowTitle(), S("Declaração de Importação de NF-e"));
        EXPECT_FALSE(d.CodFabricante->isEnabled());
        EXPECT_FALSE(d.btConfirma->isEnabled());
        d.DocumentoImportacao->setFocus();
        tecla(Qt::Key_Return); // blank: refused where it is
        EXPECT_EQ(mensagens.textos(), QStringList{S("Número importação não pode ficar em branco.")});
        EXPECT_TRUE(d.DocumentoImportacao->hasFocus());
        mensagens.limpa();
        digita("00a12345678");
        EXPECT_EQ(d.DocumentoImportacao->text(), S("0012345678"));
        ASSERT_TRUE(d.DataRegistro->hasFocus());
        digita("02032026");
        digita("05032026");
        ASSERT_TRUE(d.LocalDesembaraco->hasFocus());
        digita("PORTO DE SANTOS");
        // Reaching the blank state drops its list on the first one.
        EXPECT_TRUE(d.UF->view()->isVisible());
        EXPECT_EQ(d.UF->currentIndex(), 0);
        d.UF->hidePopup();
        d.UF->setCurrentIndex(d.UF->findText(S("SP")));
        d.UF->setFocus();
        tecla(Qt::Key_Return);
        ASSERT_TRUE(d.GridItens->hasFocus());
        EXPECT_TRUE(d.LabelAviso->isVisible());
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

        // The first product: Space opens it on the manufacturer, "12" is "00012".
        d.GridItens->setCurrentCell(0, 0);
        tecla(Qt::Key_Space);
        ASSERT_TRUE(d.CodFabricante->hasFocus());
        EXPECT_EQ(d.CodProduto->text(), S("000010"));
        EXPECT_EQ(d.MostraProduto->text(), S("MOTOR"));
        digita("12");
        EXPECT_EQ(d.CodFabricante->text(), S("00012"));
        EXPECT_EQ(d.MostraFabricante->text(), S("ACME IND"));
        ASSERT_TRUE(d.BaseImposto->hasFocus());
        digita("1000,50");
        digita("14x0");
        EXPECT_EQ(d.Imposto->text(), S("140"));
        tecla(Qt::Key_F11);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_FALSE(d.CodFabricante->isEnabled());
        EXPECT_TRUE(d.GridItens->hasFocus());
        EXPECT_EQ(d.GridItens->item(0, 2)->text(), S("1.000,50"));
        EXPECT_EQ(d.GridItens->item(0, 7)->text(), S("ACME IND"));

        // OK stops on the second product's import tax, left open there.
        tecla(Qt::Key_F12);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Imposto importação não pode ser zero.")});
        mensagens.limpa();
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(d.CodProduto->text(), S("000011"));
        ASSERT_TRUE(d.Imposto->hasFocus());
        QTest::keyClicks(d.Imposto, S("70"));
        tecla(Qt::Key_F11);
        tecla(Qt::Key_F12);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(r.nDI, S("0012345678"));
    EXPECT_EQ(r.dDI, QDate(2026, 3, 2));
    EXPECT_EQ(r.dDesemb, QDate(2026, 3, 5));
    EXPECT_EQ(r.xLocDesemb, S("PORTO DE SANTOS"));
    EXPECT_EQ(r.UFDesemb, S("SP"));
    ASSERT_EQ(r.FQuantidade(), 2);
    EXPECT_EQ(r.produtos[0].vBC, D("1000.5"));
    EXPECT_EQ(r.produtos[0].vII, D("140"));
    EXPECT_EQ(r.produtos[1].vII, D("70"));
    // Saved with the order at once.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NRODOCIMP, UFLOCEMB, NOMELOCEMB FROM PEDIDOCCOMPL")),
              QStringList{S("0012345678|SP|PORTO DE SANTOS")});
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, CODFABRIC, VLRBCII, VLRII FROM PEDIDOICOMPL ORDER BY "
                                  "CODPROD")),
        (QStringList{S("000010|00012|1000.5000|140.0000"), S("000011|00012|500.0000|70.0000")}));
}

TEST_F(DialogoImportacao, EscCancelsTheItemThenTheDialogAndAnUnconfirmedEditIsAsked)
{
    info.nDI = S("0000000042");
    const TInfoImportacaoNFE r = usa([&](TFormInfoImportacaoNFE &d) {
        EXPECT_EQ(d.DocumentoImportacao->text(), S("0000000042"));
        d.GridItens->setFocus();
        d.GridItens->setCurrentCell(1, 0);
        tecla(Qt::Key_Space);
        ASSERT_TRUE(d.CodFabricante->hasFocus());
        d.CodFabricante->clear();
        QTest::keyClicks(d.CodFabricante, S("99"));
        EXPECT_TRUE(d.MostraFabricante->text().isEmpty());
        // OK while the item is open asks; No goes back to confirming it.
        mensagens.resposta = false;
        tecla(Qt::Key_F12);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Alteração para o item mostrado na tela não foi "
                                                    "confirmado.\rDeseja descartar alteração?")});
        mensagens.limpa();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.btConfirma->hasFocus());
        // Esc drops the edit, the row keeps its values.
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.CodFabricante->isEnabled());
        EXPECT_TRUE(d.GridItens->hasFocus());
        EXPECT_EQ(d.itens()[1].cFabricante, S("00012"));
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(r.nDI, S("0000000042"));
    EXPECT_EQ(r.produtos[1].cFabricante, S("00012"));
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT * FROM PEDIDOCCOMPL")).isEmpty());
}

TEST_F(DialogoImportacao, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    gravador.reset();
    shell::MensageiroJanela caixas; // the messages in real boxes, as in the program
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    TFormInfoImportacaoNFE d(*cx);
    d.FInformaDeclaracao(info);
    shell::defineMensageiro(antes);
}

} // namespace
