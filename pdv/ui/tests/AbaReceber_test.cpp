#include "pdv/ui/AbaReceber.h"
#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/tests/support/FormEncerramento.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// A sale of 100,00 to client 00000007; terms 030 (30 days) and 095 (5 % off).
class AbaReceberTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        cliente("00000007");
        prazo("030", 30);
        prazo("095", 30, "-5");
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("100");
        dados.codCliente = S("00000007");
        dados.nomeCliente = S("ANA");
        abre();
        ASSERT_TRUE(ativado());
    }
    // F9, the term typed with Enter, Ok.
    void recebePorPrazo(const char *prazo)
    {
        tecla(Qt::Key_F9);
        ASSERT_EQ(QApplication::focusWidget(), form->receber->CodPrazo);
        digita(prazo);
        form->receber->BtOkRec->click();
        QCoreApplication::processEvents();
    }
};

// A discount term: 5,00 to the discount and 95,00 on credit; the sale is paid.
TEST_F(AbaReceberTest, PrazoComDesconto)
{
    recebePorPrazo("95");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const ClosingState &e = form->estado();
    EXPECT_TRUE(e.ReceberInformado);
    EXPECT_EQ(e.Desconto, D("5"));
    EXPECT_EQ(e.TotalReceber, D("95"));
    EXPECT_EQ(e.TotalVenda, D("95"));
    EXPECT_TRUE(e.TotalRestante.zero());
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
    EXPECT_EQ(form->receber->CodPrazo->text(), S("095"));
}

// Cash first, then the receivable cancelled: the full total stays, the rest is total less cash.
TEST_F(AbaReceberTest, CancelarMantemOTotal)
{
    form->Entrada->setFocus();
    digita("30");
    recebePorPrazo("95");
    ASSERT_TRUE(form->estado().ReceberInformado);
    tecla(Qt::Key_F9);
    EXPECT_EQ(form->receber->ValorRec->text(), S("66,50"));
    form->receber->BtCancRec->click();
    const ClosingState &e = form->estado();
    EXPECT_FALSE(e.ReceberInformado);
    EXPECT_EQ(e.TotalVenda, D("100"));
    EXPECT_EQ(e.TotalRestante, D("70"));
    EXPECT_TRUE(e.Desconto.zero());
}

// "P": over the limit the document is refused and the tab cancelled.
TEST_F(AbaReceberTest, LimiteSemLiberacao)
{
    parametro("PARAFAT", "CHECALIMITECLIENTE", "P");
    doCliente("00000007", "LIMITECREDITO", D("50"));
    recebePorPrazo("30");
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        S("O valor deste documento ultrapassou o limite de crédito do cliente\"00000007 - ANA\".")));
    EXPECT_FALSE(form->estado().ReceberInformado);
    EXPECT_TRUE(form->estado().TotalReceber.zero());
    EXPECT_EQ(form->PageEnc->currentWidget(), form->TabEncerra);
}

// An unknown term is refused and cleared.
TEST_F(AbaReceberTest, PrazoNaoCadastrado)
{
    tecla(Qt::Key_F9);
    digita("9");
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(mensagens.textos()[0], S("Codigo do prazo não cadastrado."));
    EXPECT_TRUE(form->receber->CodPrazo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->receber->CodPrazo);
}

} // namespace
