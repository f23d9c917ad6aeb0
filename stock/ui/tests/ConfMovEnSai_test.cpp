#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "stock/ui/ConfMovEnSai.h"
#include "stock/ui/MovEnSai.h"
#include "stock/ui/tests/FormEstoqueTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class ConfMovEnSaiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        teste::sessaoEstoque(pasta, "ADMIN");
        cx = banco.conectar();
        for (const char *s :
             {"DELETE FROM PARAFAT", "DELETE FROM PARACXA", "DELETE FROM PCONTAS",
              "INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT, INFPCUSTOENTSAI) VALUES (0, 2, 'S')",
              "INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('0101001', 'D', 'COMPRA USADOS')",
              "INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('0201001', 'C', 'ESTORNO')"})
            cx->executar(QString::fromUtf8(s));
    }
    QWidget *foco() { return QApplication::focusWidget(); }
    void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    void digita(const char *t)
    {
        QTest::keyClicks(foco(), QString::fromUtf8(t));
        tecla(Qt::Key_Return);
    }
    QString parafat(const char *coluna)
    {
        return cx->consultar(QStringLiteral("SELECT %1 AS V FROM PARAFAT").arg(QString::fromUtf8(coluna)))
            .primeira()
            .texto(u"V")
            .trimmed();
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador msg{true};
};

// From the keyboard: a credit account typed as the purchase account is refused and emptied, the
// right one passes; Ok stores the accounts and the switches.
TEST_F(ConfMovEnSaiTest, ContasEChavesGravadas)
{
    TFConfMovEnSai d(*cx);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    d.ContaCompraUsado->setFocus();
    ASSERT_EQ(foco(), d.ContaCompraUsado);
    EXPECT_TRUE(d.CkPrecoCusto->isChecked());
    digita("0201001");
    EXPECT_EQ(msg.textos(), QStringList{S("Conta Caixa não cadastrada ou inválida!")});
    EXPECT_EQ(foco(), d.ContaCompraUsado);
    EXPECT_EQ(d.ContaCompraUsado->text(), S("..")); // the mask, empty
    QTest::keyClicks(foco(), S("0101001"));
    EXPECT_EQ(d.LkCompra->currentText(), S("COMPRA USADOS - 0101001"));
    tecla(Qt::Key_Return);
    EXPECT_NE(foco(), d.ContaCompraUsado);
    d.CkPrecoCusto->setChecked(false);
    d.CkMudaData->setChecked(true);
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT CONTACOMPRAUSADO AS V FROM PARACXA")).primeira().texto(u"V"),
        S("0101001"));
    EXPECT_EQ(parafat("INFPCUSTOENTSAI"), S("N"));
    EXPECT_EQ(parafat("MUDADATAES"), S("S"));
    EXPECT_EQ(parafat("ENTSAISOCOMPRAS"), S("N"));

    // Esc stores nothing.
    TFConfMovEnSai e(*cx);
    e.show();
    QApplication::setActiveWindow(&e);
    e.activateWindow();
    e.CkMudaData->setChecked(false);
    e.CkMudaData->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(parafat("MUDADATAES"), S("S"));
}

// "Configura" is there only for full access; after it the form reads the settings again.
TEST_F(ConfMovEnSaiTest, BotaoDoFormReleAsConfiguracoes)
{
    {
        shell::globais().UsuarioAtual = QStringLiteral("BETO");
        TFMovEnSai f(*cx);
        EXPECT_TRUE(f.BtConfigura->isHidden());
    }
    shell::globais().UsuarioAtual = QStringLiteral("MESTRE");
    TFMovEnSai f(*cx);
    EXPECT_FALSE(f.BtConfigura->isHidden());
    EXPECT_EQ(f.GridEntSai->horizontalHeaderItem(TFMovEnSai::ColPreco)->text(), S("Pr. Custo"));
    f.pedeConfiguracao = [&] {
        cx->executar(QStringLiteral("UPDATE PARAFAT SET INFPCUSTOENTSAI = 'N', MUDADATAES = 'S'"));
    };
    f.BtConfigura->click();
    EXPECT_EQ(f.GridEntSai->horizontalHeaderItem(TFMovEnSai::ColPreco)->text(), S("Pr. Médio"));
    EXPECT_EQ(f.configuracao().infPCustoEntSai, S("N"));
    EXPECT_TRUE(f.configuracao().mudaData);
}

} // namespace
