#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelCheque.h"

#include "pdv/closing/ChequesEncerramento.h"
#include "pdv/ui/tests/support/FormEncerramento.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pdv;

namespace {

// A 150,00 sale of client 00000007 on the closing form (movement 10/03/2026).
class ChequeTelaTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        mensagens.resposta = true;
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CLIBLOQUEADO) VALUES ('00000007', 'ANA', "
             "'12345678901', 'N')");
    }
    void abre(const char *cliente = "00000007")
    {
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("150");
        dados.codCliente = QString::fromLatin1(cliente);
        FormEncerramento::abre({}, {}, {1366, 700});
    }
    // F8, then every field with Enter, OK with Enter.
    void cheque(const char *entrada, const char *numero, const char *valor)
    {
        tecla(Qt::Key_F8);
        PainelCheque *p = form->PainelCh;
        ASSERT_EQ(QApplication::focusWidget(), p->Dt_Emissao);
        tecla(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), p->Dt_Entrada);
        p->Dt_Entrada->selectAll();
        digita(entrada);
        ASSERT_EQ(QApplication::focusWidget(), p->CGCCPFcli);
        tecla(Qt::Key_Return);
        for (const char *t : {"ANA", "341", "BANCO A", "123", "4567"})
            digita(t);
        ASSERT_EQ(QApplication::focusWidget(), p->NumCheque);
        digita(numero);
        ASSERT_EQ(QApplication::focusWidget(), p->ValorCh);
        p->ValorCh->selectAll();
        digita(valor);
        ASSERT_EQ(QApplication::focusWidget(), p->BtOkCh);
        tecla(Qt::Key_Return);
    }
};

// Keyboard only: F8 proposes what is missing and the client; a cheque for today is à vista and one
// a month later pre-dated; the same cheque again asks to overwrite and the old one stops counting.
TEST_F(ChequeTelaTest, F8DigitaDoisChequesESobregrava)
{
    abre();
    tecla(Qt::Key_F8);
    PainelCheque *p = form->PainelCh;
    ASSERT_EQ(aba(), form->TabCheque);
    EXPECT_EQ(form->PageEnc->tabText(form->PageEnc->currentIndex()), S("Dados do Cheque"));
    EXPECT_EQ(p->ValorCh->text(), S("150,00"));
    EXPECT_EQ(p->MostraCliente1->text(), S("ANA"));
    EXPECT_EQ(p->CGCCPFcli->text(), S("123.456.789-01"));
    EXPECT_EQ(p->Dt_Emissao->text(), S("10/03/2026"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(aba(), form->TabEncerra);

    cheque("10/03/2026", "1", "100");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(QApplication::focusWidget(), form->Entrada);
    EXPECT_EQ(form->ValorPago->text(), S("100,00"));
    EXPECT_EQ(form->estado().TotalChVista, D("100"));

    cheque("09/04/2026", "2", "50");
    EXPECT_EQ(form->estado().TotalChPreDatado, D("50"));
    EXPECT_EQ(form->TotalRestante->text(), S("0,00"));
    ASSERT_EQ(form->estado().ArrayCh.tamanho(), 2);
    EXPECT_EQ(form->estado().ArrayCh[1].CodBanco, S("341"));
    EXPECT_EQ(form->estado().ArrayCh[1].CGCCPF, S("12345678901"));

    // Paid: F8 refuses.
    mensagens.limpa();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor pago maior ou igual ao total da venda.")});
    EXPECT_EQ(aba(), form->TabEncerra);
}

TEST_F(ChequeTelaTest, MesmoChequeSobregravaNoSim)
{
    abre();
    cheque("10/03/2026", "1", "100");
    mensagens.limpa();
    cheque("10/03/2026", "1", "30");
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgChequeDuplicadoLista});
    EXPECT_EQ(aba(), form->TabCheque);
    EXPECT_EQ(QApplication::focusWidget(), form->PainelCh->Dt_Emissao);
    EXPECT_EQ(form->ValorPago->text(), S("0,00"));
    form->PainelCh->BtOkCh->click();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(form->ValorPago->text(), S("30,00"));
    EXPECT_EQ(form->estado().TotalChVista, D("30"));
}

// A blocked client cannot pay by cheque.
TEST_F(ChequeTelaTest, ClienteBloqueado)
{
    exec("UPDATE CLIENTE SET CLIBLOQUEADO = 'S'");
    abre();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Esta forma de pagamento não pode ser usada para cliente bloqueado!")});
    EXPECT_EQ(aba(), form->TabEncerra);
}

} // namespace
