// "Registro das Análises de Qualidade" driven as a clerk uses it: a receipt typed with its items and
// saved under the next number, consulted, searched by period, altered and deleted; the period
// dialog's blank dates refused; leaving the model dialog prints nothing.
#include "shell/ui/Editores.h"
#include "station/ui/RegAnaComb.h"
#include "station/ui/RelRecebe.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

class RegAnaCombFormTest : public teste::FormTeste<TFRegAnaComb>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2026");
        for (const char *sql : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'GASOLINA COMUM')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'ETANOL HIDRATADO')",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFRegAnaComb);
    }
    void itemNovo(const char *prod, const char *nota)
    {
        form->BtIncItem->click();
        form->CodProd->setText(S(prod));
        form->NFProd->setText(S(nota));
        form->Quantidade->defineValor(D("5000"));
        form->Placa->setText(S("ABC1234"));
        form->BtOkItem->click();
    }
    shell::MensageiroGravador mensagens{true};
};

TEST_F(RegAnaCombFormTest, IncluiConsultaPesquisaAlteraEExclui)
{
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->NFRecebe->text(), S("00000001"));
    EXPECT_EQ(form->DataEmissao->text(), S("15/03/2026"));
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhum Ítem informado !")});
    mensagens.limpa();
    itemNovo("1", "12A");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O número da nota deve ser números!!")});
    form->NFProd->setText(S("123"));
    form->BtOkItem->click();
    itemNovo("1", "5");
    EXPECT_EQ(mensagens.textos().last(), S("Produto já cadastrado em um Ítem ! "));
    form->BtCancItem->click();
    form->BtIncItem->click();
    form->CodProd->setText(S("2"));
    form->NFProd->setText(S("7"));
    form->CodFornec->setText(S("99"));
    form->BtOkItem->click();
    EXPECT_EQ(mensagens.textos().last(), S("Não existe fornecedor com o código informado!"));
    form->BtCancItem->click();
    itemNovo("2", "7");
    ASSERT_EQ(form->GridAnaComb->rowCount(), 2);
    EXPECT_EQ(form->GridAnaComb->item(0, 1)->text(), S("GASOLINA COMUM"));
    EXPECT_EQ(form->GridAnaComb->item(0, 2)->text(), S("00000123"));
    mensagens.limpa();
    form->BtOk->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(form->NFRecebe->text(), S("00000002")) << "the next inclusion starts";
    EXPECT_EQ(teste::linhasTexto(*conexao,
                                 S("SELECT NFRECBE, CODPROD, NFPROD, PLACA FROM ANALISI ORDER BY CODPROD")),
              (QStringList{S("00000001|000001|00000123|ABC1234"), S("00000001|000002|00000007|ABC1234")}));

    // Searched by period, opened from the results.
    form->BtCancelar->click();
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFPesqAnaComb *>(w);
        ASSERT_NE(d, nullptr);
        d->DataIni->setText(S("  /  /    "));
        d->BtOk->click();
        d->DataIni->setText(S("15/03/2026"));
        d->BtOk->click();
    });
    form->BtPesquisa->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("A Data inicial não pode ficar em branco.")});
    ASSERT_EQ(form->GridRecebe->rowCount(), 1);
    Q_EMIT form->GridRecebe->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->GridAnaComb->rowCount(), 2);
    EXPECT_TRUE(form->BtImprime->isEnabled());
    // The model dialog left: nothing printed, the receipt still shown.
    teste::quandoModal([](QWidget *w) { qobject_cast<TFRelRecebe *>(w)->BtSair->click(); });
    form->BtImprime->click();
    EXPECT_EQ(form->GridAnaComb->rowCount(), 2);

    // Altered: an item removed is deleted.
    form->BtCancelar->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->BtAlterar->click();
    form->NFRecebe->setText(S("1"));
    ASSERT_EQ(QApplication::focusWidget(), form->NFRecebe);
    tecla(Qt::Key_Return);
    ASSERT_EQ(form->GridAnaComb->rowCount(), 2);
    form->GridAnaComb->selectRow(0);
    form->BtExcItem->click();
    form->BtOk->click();
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT CODPROD FROM ANALISI")), QStringList{S("000002")});

    // Deleted after the question; a number not stored is refused.
    tecla(Qt::Key_F4);
    ASSERT_EQ(QApplication::focusWidget(), form->NFRecebe);
    form->NFRecebe->setText(S("9"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().last(), S("Registro com o código referente não cadastrado!"));
    form->NFRecebe->setText(S("1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().last(), S("Confirma a Exclusão do Registro: 00000001 ?"));
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT COUNT(*) FROM ANALISC")), QStringList{S("0")});
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);
}

} // namespace
