// The sales closing report's form, offscreen on the report's day: its field checks and its printout.
#include "pdv/ui/RelFechaVd.h"

#include "pdv/tests/support/DiaFechamentoVendas.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class RelFechaVdTest : public teste::TelaPedidoSobre<teste::DiaFechamentoVendas>
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        TelaPedidoSobre::SetUp();
        instala(sessao);
        // The report's printer settings, so that the prompt goes on to the printout.
        cx->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, IMPRESSORA, TAMANHOFORM) VALUES "
              "(:S, :O, :L, 'pfEpson9pinos', 66)"),
            {{S("S"), sessao.CodSistema},
             {S("O"),
              impressao::FConfigLocalImpressora(*cx, sessao, impressao::FChaveRelatorio(kRelatorioFechaVd))},
             {S("L"), impressao::ConfigPadrao}});
        impressao::conexaoImpressao() = [this] { return cx.get(); };
        impressao::TelaImp(); // the prompt installs the program's preview when it is made
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                paginas << d.texto.join(u'\n');
            });
    }
    void TearDown() override
    {
        delete rel.data();
        impressao::defineApresentadorPreview(anterior);
        impressao::conexaoImpressao() = {};
        TelaPedidoSobre::TearDown();
    }

    void abreRelatorio()
    {
        rel = TFRelFechaVd::abre(*cx);
        QApplication::setActiveWindow(rel);
        QCoreApplication::processEvents();
    }
    // Typed in the focused field, then Enter.
    void digitaEnter(QLineEdit *campo, const QString &texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Imprimir with the prompt answered by `botao`.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        teste::quandoModal([botao](QWidget *w) {
            auto *tela = qobject_cast<impressao::TTelaImp *>(w);
            EXPECT_TRUE(tela) << w->metaObject()->className();
            if (!tela) {
                w->close();
                return;
            }
            (tela->*botao)->click();
        });
        rel->BtImp->click();
        QCoreApplication::processEvents();
    }

    QPointer<TFRelFechaVd> rel;
    QStringList paginas;
    impressao::ApresentadorPreview anterior;
};

TEST_F(RelFechaVdTest, SegundaFilialInferior)
{
    abreRelatorio();
    digitaEnter(rel->CodEmpresa1, S("2"));
    EXPECT_EQ(rel->CodEmpresa1->text(), S("02"));
    EXPECT_EQ(rel->MostraEmpresa1->currentText(), S("BAIRRO"));
    digitaEnter(rel->CodEmpresa2, S("1"));
    ASSERT_EQ(mensagens.textos(), QStringList{S("A 2ª empresa ou filial não pode ser inferior a 1ª!")});
    EXPECT_TRUE(rel->CodEmpresa2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), rel->CodEmpresa2);
    mensagens.limpa();
    digitaEnter(rel->CodEmpresa2, S("9"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Empresa não Cadastrada!")});
}

TEST_F(RelFechaVdTest, SemDadosNoPeriodo)
{
    abreRelatorio();
    rel->Dataini->setText(S("01/01/2025"));
    rel->DataFim->setText(S("31/01/2025"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(mensagens.textos(), QStringList{S("Não foram encontrados dados para serem exibidos!")});
    EXPECT_EQ(mensagens.mensagens().front().titulo, S("Informação"));
    EXPECT_TRUE(paginas.isEmpty());
}

TEST_F(RelFechaVdTest, DataInvalidaNaoImprime)
{
    abreRelatorio();
    rel->Dataini->setText(S("01/03/2026"));
    rel->DataFim->setText(S("31/02/2026"));
    rel->BtImp->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), rel->DataFim);
    EXPECT_TRUE(paginas.isEmpty());
}

TEST_F(RelFechaVdTest, VisualizaELimpa)
{
    abreRelatorio();
    rel->Dataini->setText(S("10/03/2026"));
    rel->DataFim->setText(S("10/03/2026"));
    rel->Usuario->setText(S("JOAO"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    semMensagens();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(S("PERIODO: 10/03/2026 A 10/03/2026")));
    EXPECT_TRUE(paginas[0].contains(S("100,00 Dinheiro  10,00 Troco  ")));
    EXPECT_FALSE(paginas[0].contains(S("10/03/2026  55         00000002")));
    for (QLineEdit *e : {rel->Dataini, rel->DataFim, rel->Usuario})
        EXPECT_TRUE(e->text().remove(u'/').trimmed().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(rel->focusWidget(), rel->CodEmpresa1);
    // Esc with the first branch filled clears the form; with it empty, closes it. The keyboard back
    // from the preview first (a late activation of the closed preview's parent may still be queued).
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(rel);
    QCoreApplication::processEvents();
    rel->CodEmpresa1->setText(S("01"));
    QTest::keyClick(rel->CodEmpresa1, Qt::Key_Escape);
    EXPECT_TRUE(rel->CodEmpresa1->text().isEmpty());
    ASSERT_TRUE(rel);
    QTest::keyClick(rel->CodEmpresa1, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rel);
}

TEST_F(RelFechaVdTest, FilialUnicaMostraORotulo)
{
    exec("DELETE FROM FILIAIS WHERE CODEMPRESA = '02'");
    abreRelatorio();
    EXPECT_TRUE(rel->LbEmpresaUnica->isVisible());
    EXPECT_EQ(rel->LbEmpresaUnica->text(), S("Empresa 01 - CENTRO"));
    EXPECT_FALSE(rel->CodEmpresa1->isVisible());
    EXPECT_FALSE(rel->CodEmpresa2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), rel->Dataini);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_FALSE(paginas[0].contains(S("00000006")));
}

} // namespace
