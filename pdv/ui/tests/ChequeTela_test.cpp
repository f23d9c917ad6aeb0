#include "pdv/ui/PDVEnc.h"
#include "pdv/ui/PainelCheque.h"

#include "pdv/closing/ChequesEncerramento.h"
#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace pdv;

namespace {

// A 150,00 sale of client 00000007 on the closing form (movement 10/03/2026).
class ChequeTelaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CLIBLOQUEADO) VALUES ('00000007', 'ANA', "
             "'12345678901', 'N')");
    }
    void abre(const char *cliente = "00000007")
    {
        DadosEncerramento dados;
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D("150");
        dados.codCliente = QString::fromLatin1(cliente);
        form = std::make_unique<TFPDVEnc>(*cx, dados, FechaVenda{}, ParametrosFormEncerramento{});
        form->resize(1366, 700);
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void tecla(int k)
    {
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !form->isAncestorOf(alvo))
            alvo = form.get();
        QTest::keyClick(alvo, Qt::Key(k));
        QCoreApplication::processEvents();
    }
    void digita(const QString &texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        tecla(Qt::Key_Return);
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
        digita(QString::fromLatin1(entrada));
        ASSERT_EQ(QApplication::focusWidget(), p->CGCCPFcli);
        tecla(Qt::Key_Return);
        for (const char *t : {"ANA", "341", "BANCO A", "123", "4567"})
            digita(QString::fromLatin1(t));
        ASSERT_EQ(QApplication::focusWidget(), p->NumCheque);
        digita(QString::fromLatin1(numero));
        ASSERT_EQ(QApplication::focusWidget(), p->ValorCh);
        p->ValorCh->selectAll();
        digita(QString::fromLatin1(valor));
        ASSERT_EQ(QApplication::focusWidget(), p->BtOkCh);
        tecla(Qt::Key_Return);
    }
    QWidget *aba() const { return form->PageEnc->currentWidget(); }

    shell::MensageiroGravador mensagens{true};
    shell::Sessao anterior;
    std::unique_ptr<TFPDVEnc> form;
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
