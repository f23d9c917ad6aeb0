#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelConvenio.h"

#include "pdv/ui/tests/support/FormEncerramento.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// A 90,00 sale on the closing form with agreement 0001 "CONVENIO A" registered.
class ConvenioTelaTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        mensagens.resposta = true;
        exec("INSERT INTO CARTCON (CODIGO, NOME, CODPRAZO, CONTACXA) VALUES ('0001', 'CONVENIO A', '000', "
             "'1003')");
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("90");
        dados.codCliente = S("00000000");
        abre();
    }
};

// Keyboard only: F6 proposes the remaining 90,00; an amount above it is cut with its message; OK
// takes the amount and comes back to the cash field with the sale paid.
TEST_F(ConvenioTelaTest, F6DigitaERecusaAcimaDoRestante)
{
    PainelConvenio *p = form->PainelConv;
    tecla(Qt::Key_F6);
    ASSERT_EQ(aba(), form->TabConvenio);
    EXPECT_EQ(form->PageEnc->tabText(form->PageEnc->currentIndex()), S("Convênios"));
    EXPECT_EQ(QApplication::focusWidget(), p->Codigo);
    EXPECT_EQ(p->ValorConv->text(), S("90,00"));
    digita("1");
    EXPECT_EQ(p->Codigo->text(), S("0001"));
    EXPECT_EQ(p->MostraConvenio->currentText(), S("CONVENIO A"));
    ASSERT_EQ(QApplication::focusWidget(), p->Matricula);
    digita("123");
    digita("MARIA");
    ASSERT_EQ(QApplication::focusWidget(), p->ValorConv);
    p->ValorConv->selectAll();
    digita("95");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Valor para convênio não pode ser maior que o valor restante (90,00).")});
    EXPECT_EQ(p->ValorConv->text(), S("90,00"));
    EXPECT_EQ(QApplication::focusWidget(), p->ValorConv);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), p->BtOkConv);
    EXPECT_FALSE(p->pagamentoAposGravar());
    // A closing of this order already committed: the amount is noted as taken after it.
    form->estado().PedidoGravado = true;
    tecla(Qt::Key_Return);
    EXPECT_TRUE(p->pagamentoAposGravar());
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);
    EXPECT_EQ(form->ValorPago->text(), S("90,00"));
    EXPECT_EQ(form->TotalRestante->text(), S("0,00"));
    ASSERT_EQ(form->estado().ArrayConvenio.tamanho(), 1);
    EXPECT_EQ(form->estado().ArrayConvenio[0].Matricula, S("123"));
    // Paid: F6 refuses.
    mensagens.limpa();
    tecla(Qt::Key_F6);
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago maior ou igual ao total da venda!")});
}

// Esc on the tab clears the code and the amount and takes nothing.
TEST_F(ConvenioTelaTest, EscLimpaCodigoEValor)
{
    PainelConvenio *p = form->PainelConv;
    tecla(Qt::Key_F6);
    digita("1");
    teclas("123");
    tecla(Qt::Key_Escape);
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_TRUE(p->Codigo->text().isEmpty());
    EXPECT_EQ(p->ValorConv->text(), S("0,00"));
    EXPECT_TRUE(form->estado().ArrayConvenio.vazia());
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    EXPECT_TRUE(form->isVisible());
}

// Enter on an empty code drops the agreements' list down on its first row.
TEST_F(ConvenioTelaTest, CodigoVazioAbreALista)
{
    PainelConvenio *p = form->PainelConv;
    tecla(Qt::Key_F6);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(p->MostraConvenio->view()->isVisible());
    EXPECT_EQ(p->MostraConvenio->currentText(), S("CONVENIO A"));
    p->MostraConvenio->hidePopup();
}

} // namespace
