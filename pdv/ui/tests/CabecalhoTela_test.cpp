#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/PDVNFisc.h"

#include "pdv/tests/support/BancoPdv.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

// The order screen in an inclusion, its header fields left with Tab or with Enter.
class CabecalhoTelaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
        cliente("00000007", "ANA");
        cliente("00000002", "INATIVO", "N");
        vendedor("0007");
        prazo("001");
        parametro("PARAFAT", "INFCLIENTE", "S");
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FPDVNFisc"), S("3"));
        servicosPdv() = {};
        form = new TFPDVNFisc(*cx);
        form->resize(1100, 600);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        QWidget *alvo = QApplication::focusWidget();
        QTest::keyClick(alvo && form->isAncestorOf(alvo) ? alvo : form.data(), Qt::Key_F2);
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void TearDown() override
    {
        delete form.data();
        servicosPdv() = {};
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void sai(QLineEdit *campo, const char *texto, Qt::Key tecla)
    {
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(form);
        campo->setFocus();
        campo->setText(QString::fromLatin1(texto));
        QTest::keyClick(campo, tecla);
        QCoreApplication::processEvents();
    }

    shell::Sessao anterior;
    shell::MensageiroGravador mensagens{true};
    QPointer<TFPDVNFisc> form;
};

TEST_F(CabecalhoTelaTest, TabNaoConfereEnterConfereESegue)
{
    ASSERT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    ASSERT_TRUE(form->CodVendedor->isEnabled());
    struct Caso
    {
        QLineEdit *TFPDVNFisc::*campo;
        const char *digitado, *depois, *mensagem;
    } casos[] = {
        {&TFPDVNFisc::CodVendedor, "7", "0007", ""},
        {&TFPDVNFisc::CodPrazo, "1", "001", ""},
        {&TFPDVNFisc::CodCliente2, "7", "00000007", ""},
        {&TFPDVNFisc::CodCliente2, "2", "", "Cliente não cadastrado."},
        {&TFPDVNFisc::CodVendedor, "9", "", "Código não cadastrado."},
    };
    for (const Caso &k : casos) {
        QLineEdit *campo = form->*k.campo;
        SCOPED_TRACE(campo->objectName().toStdString() + " " + k.digitado);
        ASSERT_TRUE(campo->isVisible() && campo->isEnabled());
        sai(campo, k.digitado, Qt::Key_Tab);
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.digitado)) << "Tab runs no check";
        EXPECT_TRUE(mensagens.textos().isEmpty());
        sai(campo, k.digitado, Qt::Key_Return);
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.depois));
        EXPECT_EQ(mensagens.textos(),
                  *k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget() == campo, *k.mensagem != 0) << "passed: the focus moves on";
        mensagens.limpa();
    }
    EXPECT_EQ(form->MostraCliente2->text(), S("")) << "the refused client leaves no name";
}

TEST_F(CabecalhoTelaTest, CamposDaTelaComoAsChecagensOsVeem)
{
    form->CodVendedor->setText(S("0007"));
    const CamposCabecalho cab = FCamposDaTela(*form);
    EXPECT_EQ(cab.opcao, S("I"));
    EXPECT_EQ(cab.vendedor.texto, S("0007"));
    EXPECT_TRUE(cab.vendedor.habilitado);
    EXPECT_FALSE(cab.operacao.ativo()) << "a field the screen does not show passes";
}

TEST_F(CabecalhoTelaTest, ClienteVazioComEnterAbreAPesquisa)
{
    for (bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe);
        bool abriu = false;
        teste::quandoModal([&abriu, escolhe](QWidget *w) {
            auto *p = qobject_cast<cadastros::TFPesqCliente *>(w);
            if (!p)
                return;
            abriu = true;
            if (!escolhe) {
                p->reject();
                return;
            }
            p->EPesquisa->setText(S("ANA"));
            p->PPesquisa();
            p->Grid->setFocus();
            QTest::keyClick(p->Grid, Qt::Key_Return);
        });
        sai(form->CodCliente2, "", Qt::Key_Return);
        EXPECT_TRUE(abriu);
        EXPECT_EQ(form->CodCliente2->text(), escolhe ? S("00000007") : S(""));
        EXPECT_EQ(form->MostraCliente2->text(), escolhe ? S("ANA") : S(""));
        EXPECT_EQ(form->focusWidget() == form->CodCliente2, !escolhe);
    }
}

} // namespace
