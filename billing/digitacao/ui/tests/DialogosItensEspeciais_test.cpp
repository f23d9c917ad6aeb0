#include "billing/digitacao/ui/AlteraKit.h"
#include "billing/digitacao/ui/LoteConsig.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using faturamento::ComponenteKit;
using faturamento::ItemConsignacao;
using faturamento::TFAlteraKit;
using faturamento::TFLoteConsig;

namespace {

// The kit 000500 (two components) and the client 00000007 holding lots L1 (10) and L2 (2) of 000800
// in consignment.
class DialogosItens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        for (const char *sql :
             {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO) VALUES ('000500', 'KIT FERRAMENTAS', "
              "100, "
              "'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO) VALUES ('000501', 'CHAVE DE FENDA', "
              "10, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO) VALUES ('000502', 'ALICATE', 20, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, ATIVO) VALUES ('000800', 'VACINA', "
              "'S', 'S')",
              "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
              "QTDEBAIXADA, DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '01', '000009', 'NF1', '000800', 'L1', "
              "10, 0, "
              "'2025-01-01', '2027-01-01')",
              "INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
              "CODPROD, "
              "CODGRADE) VALUES (1, '01', 'C', '00000007', 'C1', '000800', '0000')",
              "INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (1, 'L1', 10)",
              "INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (1, 'L2', 2)",
              "INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE) VALUES (1, 1, "
              "'01', 12)",
              "INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (1, 'L1', 10)",
              "INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (1, 'L2', 2)"})
            cx->executar(QString::fromUtf8(sql));
    }
    std::vector<ComponenteKit> componentes() const
    {
        return {{S("000501"), S("CHAVE DE FENDA"), 2, 10}, {S("000502"), S("ALICATE"), 1, 20}};
    }
    ItemConsignacao item() const
    {
        ItemConsignacao i;
        i.codEmpresa = S("01");
        i.codCliente = S("00000007");
        i.codProd = S("000800");
        i.quantidade = 3;
        i.codEmpresaPedido = S("01");
        i.codPedido = S("00000001");
        i.tipoMov = S("51");
        return i;
    }
    static void cabeNaTela(QDialog &d)
    {
        d.show();
        d.move(0, 0);
        EXPECT_LE(d.frameGeometry().width(), 1366) << d.objectName().toStdString();
        EXPECT_LE(d.frameGeometry().height(), 768) << d.objectName().toStdString();
        EXPECT_EQ(teste::problemasDeArea(&d, &d), QStringList()) << d.objectName().toStdString();
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(DialogosItens, ComponentesDoKitSomenteLeituraOuEditaveis)
{
    TFAlteraKit leitura(*cx, S("000500"), componentes(), false);
    cabeNaTela(leitura);
    EXPECT_EQ(leitura.DescricaoKit->text(), S("KIT FERRAMENTAS"));
    EXPECT_EQ(leitura.GridItens->rowCount(), 2);
    EXPECT_FALSE(leitura.BtSalvar->isEnabled());
    EXPECT_FALSE(leitura.LbExclui->isVisible());
    TFAlteraKit edita(*cx, S("000500"), componentes(), true);
    cabeNaTela(edita);
    EXPECT_TRUE(edita.BtSalvar->isEnabled());
    EXPECT_TRUE(edita.LbInclui->isVisible());
    // Insert in the grid adds a row; OK with it blank gives the two components.
    edita.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edita));
    edita.GridItens->setFocus();
    QTest::keyClick(edita.GridItens, Qt::Key_Insert);
    EXPECT_EQ(edita.GridItens->rowCount(), 3);
    edita.BtSalvar->click();
    EXPECT_EQ(edita.result(), QDialog::Accepted);
    EXPECT_EQ(edita.resultado().size(), 2u);
    // Left with Cancel (Esc): the components as they came.
    teste::quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    const auto r = TFAlteraKit::FAlteraComponentes(*cx, S("000500"), {componentes()[0]}, true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].codProd, S("000501"));
}

TEST_F(DialogosItens, BaixaDeLotesNaConsignacao)
{
    TFLoteConsig d(*cx, item(), true);
    ASSERT_TRUE(d.prepara({}));
    cabeNaTela(d);
    EXPECT_EQ(d.windowTitle(), S("Baixa de Lotes na Consignação"));
    EXPECT_EQ(d.LProduto->text(), S("Produto 000800 - VACINA"));
    ASSERT_EQ(d.GridLotes->rowCount(), 2);
    EXPECT_EQ(d.GridLotes->item(0, 4)->text(), S("10,00"));
    d.GridLotes->item(0, 5)->setText(S("2"));
    d.GridLotes->item(1, 5)->setText(S("1"));
    // F12 confirms what the cells hold.
    QTest::keyClick(&d, Qt::Key_F12);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(d.modelo().resultado().size(), 2u);
    // Esc first clears the quantities, then closes.
    TFLoteConsig outro(*cx, item(), true);
    ASSERT_TRUE(outro.prepara(d.modelo().resultado()));
    outro.show();
    EXPECT_EQ(outro.GridLotes->item(0, 5)->text(), S("2,00"));
    QTest::keyClick(&outro, Qt::Key_Escape);
    EXPECT_TRUE(outro.isVisible());
    EXPECT_TRUE(outro.GridLotes->item(0, 5)->text().isEmpty());
    QTest::keyClick(&outro, Qt::Key_Escape);
    EXPECT_FALSE(outro.isVisible());
    // Without an item option the window only shows.
    TFLoteConsig consulta(*cx, item(), false);
    ASSERT_TRUE(consulta.prepara({}));
    EXPECT_FALSE(consulta.btOk->isEnabled());
    EXPECT_FALSE(consulta.btLimpar->isEnabled());
}

// Not a check: both dialogs in a real window for a person to look at them at 1366x768. Runs only
// with CORVANE_OLHAR_TELA=1; each waits until it is closed.
TEST_F(DialogosItens, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    TFAlteraKit::FAlteraComponentes(*cx, S("000500"), componentes(), true);
    TFLoteConsig d(*cx, item(), true);
    if (d.prepara({}))
        d.exec();
}

} // namespace
