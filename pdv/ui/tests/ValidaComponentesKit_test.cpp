#include "pdv/ui/ValidaComponentesKit.h"

#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

// Kit 000030 of 2 × 000031 and 1 × 000032, checked (VALIDACOMPONENTESKIT "S").
class ValidaComponentesKitTelaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000030', 'KIT', 'KT')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000031', 'LAPIS')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000032', 'BORRACHA')");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000030', '000031', 2)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000030', '000032', 1)");
        parametro("PARAPDV", "VALIDACOMPONENTESKIT", "S");
        parametro("PARAPESQ", "CHAVE1", "Código Produto");
    }
    void escaneia(TFValidaComponentesKit &dlg, const char *codigo, int vezes)
    {
        for (int i = 0; i < vezes; ++i) {
            dlg.edtProduto->setText(S(codigo));
            QTest::keyClick(dlg.edtProduto, Qt::Key_Return);
        }
    }
    shell::MensageiroGravador mensagens{true};
    std::vector<ComponenteEscaneado> escaneados;
};

TEST_F(ValidaComponentesKitTelaTest, SeteDeAParaTresKitsERecusadoESairLimpa)
{
    ValidacaoComponentesKit v(*cx, escaneados, S("000030"), D("3"));
    TFValidaComponentesKit dlg(v, D("3"), {});
    dlg.show();
    escaneia(dlg, "31", 7);
    escaneia(dlg, "32", 3);
    EXPECT_EQ(dlg.grid->rowCount(), 2);
    EXPECT_EQ(dlg.grid->item(0, 2)->text(), S("7"));
    dlg.btOk->click();
    EXPECT_EQ(mensagens.textos().last(), S("O componente '000031' está com a quantidade inválida!"));
    EXPECT_TRUE(dlg.isVisible());

    dlg.grid->setCurrentCell(0, 0);
    QTest::keyClick(dlg.grid, Qt::Key_Delete);
    EXPECT_EQ(dlg.grid->rowCount(), 1);
    escaneia(dlg, "31", 6);
    dlg.btOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    dlg.btSair->click();
    EXPECT_TRUE(escaneados.empty());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(ValidaComponentesKitTelaTest, SemValidacaoPassaSemDialogo)
{
    parametro("PARAPDV", "VALIDACOMPONENTESKIT", "N");
    EXPECT_TRUE(TFValidaComponentesKit::FValidaKit(*cx, escaneados, S("000030"), D("1"), {}));
    parametro("PARAPDV", "VALIDACOMPONENTESKIT", "S");
    EXPECT_TRUE(TFValidaComponentesKit::FValidaKit(*cx, escaneados, S("000031"), D("1"), {}));
}

} // namespace
