#include "pdv/ui/PedeVenPdv.h"

#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pdv;

namespace {

// Sellers 0007 of the branch, 0008 of no branch, 0009 of another branch and 0010 inactive; 0007
// wears the badge 789.
class PedeVenPdvTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        vendedor("0007");
        vendedor("0008", "");
        vendedor("0009", "02");
        vendedor("0010", "01", true, "N");
        doVendedor("0007", "CODBARRASVEND", S("789"));
        doVendedor("0009", "CODBARRASVEND", S("790"));
    }
    void abre(bool codigoDeBarras)
    {
        dlg = std::make_unique<TFPedeVenPdv>(*cx, S("01"), codigoDeBarras);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void digitaEnter(const char *texto)
    {
        dlg->CodVendedor->setFocus();
        dlg->CodVendedor->setText(QString::fromLatin1(texto));
        QTest::keyClick(dlg->CodVendedor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<TFPedeVenPdv> dlg;
};

TEST_F(PedeVenPdvTest, AbreNoCodigoComAListaDaFilial)
{
    abre(false);
    EXPECT_EQ(dlg->windowTitle(), S("Informe o Vendedor"));
    EXPECT_EQ(dlg->CodVendedor->maxLength(), 13);
    EXPECT_EQ(QApplication::focusWidget(), dlg->CodVendedor);
    EXPECT_TRUE(dlg->LbObs->isVisible());
    EXPECT_TRUE(dlg->MostraVendedor->isEnabled());
    QStringList codigos;
    for (int i = 1; i < dlg->MostraVendedor->count(); ++i)
        codigos << dlg->MostraVendedor->itemData(i).toString();
    EXPECT_EQ(codigos, (QStringList{S("0007"), S("0008")}));
    abre(true);
    EXPECT_FALSE(dlg->LbObs->isVisible());
    EXPECT_FALSE(dlg->MostraVendedor->isEnabled());
}

TEST_F(PedeVenPdvTest, CodigoDigitadoComEnter)
{
    struct Caso
    {
        const char *digitado, *campo, *mensagem;
    } casos[] = {
        {"7", "0007", ""},
        {"8", "0008", ""},
        {"9", "", "Código não cadastrado ou vendedor inativo!"},
        {"10", "", "Código não cadastrado ou vendedor inativo!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        abre(false);
        digitaEnter(k.digitado);
        EXPECT_EQ(dlg->CodVendedor->text(), QString::fromLatin1(k.campo));
        EXPECT_EQ(mensagens.textos(),
                  *k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget(),
                  *k.mensagem ? static_cast<QWidget *>(dlg->CodVendedor) : static_cast<QWidget *>(dlg->BtOk));
    }
    abre(false);
    digitaEnter("7");
    dlg->BtOk->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->resultado().codigo, S("0007"));
    EXPECT_TRUE(dlg->resultado().escolhido);
}

TEST_F(PedeVenPdvTest, OkSemVendedorAvisaEFecha)
{
    abre(false);
    digitaEnter("");
    EXPECT_EQ(QApplication::focusWidget(), dlg->MostraVendedor)
        << "Enter on an empty code goes on to the list";
    dlg->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código do vendedor não pode ficar em branco!")});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->resultado().escolhido);
    EXPECT_TRUE(dlg->resultado().perguntaDeNovo);
}

TEST_F(PedeVenPdvTest, CrachaFechaNaHora)
{
    abre(true);
    digitaEnter("789");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->resultado().codigo, S("0007"));
    EXPECT_TRUE(dlg->resultado().escolhido);

    abre(true);
    digitaEnter("111");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código de barras não cadastrado ou vendedor inativo!")});
    EXPECT_EQ(dlg->CodVendedor->text(), S(""));

    abre(true);
    dlg->BtOk->click();
    EXPECT_TRUE(dlg->isVisible()) << "in badge mode the prompt stays open";
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código do vendedor não pode ficar em branco!")});
}

TEST_F(PedeVenPdvTest, SairNoModoCrachaCancelaOPedido)
{
    abre(true);
    dlg->BtSair->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->resultado().escolhido);
    EXPECT_TRUE(dlg->resultado().sair);
}

TEST_F(PedeVenPdvTest, EscolhaNaListaEscreveOCodigo)
{
    abre(false);
    dlg->MostraVendedor->setFocus();
    const int i = dlg->MostraVendedor->findData(S("0008"));
    ASSERT_GT(i, 0);
    dlg->MostraVendedor->setCurrentIndex(i);
    Q_EMIT dlg->MostraVendedor->activated(i);
    EXPECT_EQ(dlg->CodVendedor->text(), S("0008"));
    dlg->CodVendedor->setText(S("0007"));
    Q_EMIT dlg->CodVendedor->textEdited(S("0007"));
    EXPECT_EQ(dlg->MostraVendedor->currentData().toString(), S("0007"));
}

} // namespace
