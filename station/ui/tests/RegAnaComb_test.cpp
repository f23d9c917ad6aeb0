// "Registro das Análises de Qualidade" driven as a clerk uses it: a receipt typed with its items and
// saved under the next number, consulted, searched by period, altered and deleted; the period
// dialog's blank dates refused; leaving the model dialog prints nothing.
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "registers/ui/PesquisaTransportadora.h"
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
#include <QStackedWidget>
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
    ASSERT_EQ(QApplication::focusWidget(), form->DataEmissao);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->BtIncItem) << "the date given: on to the first item";
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhum Ítem informado !")});
    mensagens.limpa();
    itemNovo("1", "12A");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O número da nota deve ser números!!")});
    EXPECT_EQ(form->PaginasItem->currentWidget(), form->EditorItem) << "the item typed in the grid's place";
    form->NFProd->setText(S("123"));
    form->BtOkItem->click();
    EXPECT_EQ(form->PaginasItem->currentWidget(), form->GridAnaComb);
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

    // Imprimir with no receipt shown asks its number as a consultation, then prints it.
    form->BtCancelar->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->BtImprime->click();
    EXPECT_EQ(form->Modo(), shell::ModoTela::Consulta);
    EXPECT_FALSE(form->BtImprime->isEnabled()) << "the number awaited";
    ASSERT_EQ(QApplication::focusWidget(), form->NFRecebe);
    bool modeloPedido = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFRelRecebe *>(w);
        ASSERT_NE(d, nullptr);
        modeloPedido = true;
        d->BtSair->click();
    });
    form->NFRecebe->setText(S("1"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(modeloPedido);
    EXPECT_EQ(form->GridAnaComb->rowCount(), 2);

    // Altered: an item removed is deleted.
    form->BtCancelar->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->BtAlterar->click();
    EXPECT_EQ(form->painelStatus(1)->text(),
              S("Para alterar dados do Registo. Informe o número no campo especificado."));
    form->NFRecebe->setText(S("1"));
    ASSERT_EQ(QApplication::focusWidget(), form->NFRecebe);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(form->painelStatus(1)->text().isEmpty()) << "the number given: no more to ask";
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
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->NFRecebe) << "refused: the number typed again";
    form->NFRecebe->setText(S("1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().last(), S("Confirma a Exclusão do Registro: 00000001 ?"));
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT COUNT(*) FROM ANALISC")), QStringList{S("0")});
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
}

} // namespace

namespace {

// The item's codes from the keyboard: a blank product, supplier or carrier opens its search; typed
// codes are padded and named, unknown ones refused and cleared; the invoice is a number, padded.
TEST_F(RegAnaCombFormTest, CodigosDoItemComSuasPesquisas)
{
    for (const char *sql : {
             "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0003', 'TRANSPORTES RAPIDO')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0004', 'ALFA CARGAS')",
         })
        conexao->executar(QString::fromUtf8(sql));
    delete form.data();
    abre(new TFRegAnaComb);
    EXPECT_FALSE(form->BtIncluiFornec->isEnabled()) << "idle";
    tecla(Qt::Key_F2);
    EXPECT_TRUE(form->BtIncluiFornec->isEnabled());
    EXPECT_TRUE(form->BtIncluiTransp->isEnabled());
    form->BtIncluiTransp->click();
    QWidget *transp = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<cadastros::TFCadTrans *>(w) && w->isVisible())
            transp = w;
    EXPECT_NE(transp, nullptr) << "the carrier register opens beside the form";
    delete transp;
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->BtIncItem->click();
    ASSERT_TRUE(form->CodProd->isEnabled());

    const auto buscaAberta = [&](QLineEdit *campo) {
        QString busca;
        teste::quandoModal([&](QWidget *m) {
            busca = QString::fromLatin1(m->metaObject()->className());
            m->close();
        });
        campo->setFocus();
        tecla(Qt::Key_Return);
        return busca;
    };
    EXPECT_EQ(buscaAberta(form->CodProd), S("produtos::TFPesqProduto"));
    EXPECT_EQ(QApplication::focusWidget(), form->CodProd) << "left without a choice: the code stays";
    EXPECT_EQ(buscaAberta(form->CodFornec), S("cadastros::TFPesqFornece"));
    EXPECT_EQ(QApplication::focusWidget(), form->CodFornec);
    EXPECT_EQ(buscaAberta(form->CodTrans), S("cadastros::TFPesqTransportadora"));
    EXPECT_EQ(QApplication::focusWidget(), form->CodTrans);

    const struct
    {
        QLineEdit *campo;
        const char *digitado, *guardado;
        QString nome;
        const char *recusa;
    } casos[] = {
        {form->CodProd, "1", "000001", S("GASOLINA COMUM"), nullptr},
        {form->CodProd, "77", "", {}, "Produto não Cadastrado!"},
        {form->NFProd, "123", "00000123", S("00000123"), nullptr},
        {form->NFProd, "12A", "", {}, "O número da nota deve ser números!!"},
        {form->NFProd, "", "", {}, "Número da Nota Fiscal deve ser preenchido! "},
        {form->CodFornec, "12", "000012", S("DISTRIBUIDORA SUL"), nullptr},
        {form->CodFornec, "99", "", {}, "Não existe fornecedor com o código informado!"},
        {form->CodTrans, "3", "0003", S("TRANSPORTES RAPIDO"), nullptr},
        {form->CodTrans, "9", "", {}, "Não existe transportadora com o código informado!"},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        c.campo->setFocus();
        c.campo->setText(S(c.digitado));
        tecla(Qt::Key_Return);
        EXPECT_EQ(c.campo->text(), S(c.guardado)) << c.digitado;
        EXPECT_EQ(mensagens.textos(), c.recusa ? QStringList{S(c.recusa)} : QStringList{}) << c.digitado;
        EXPECT_EQ(QApplication::focusWidget() == c.campo, c.recusa != nullptr) << c.digitado;
        if (!c.recusa) {
            const QString mostrado = c.campo == form->NFProd      ? form->NFProd->text()
                                     : c.campo == form->CodProd   ? form->MostraProd->text()
                                     : c.campo == form->CodFornec ? form->MostraFornec->text()
                                                                  : form->MostraTrans->text();
            EXPECT_EQ(mostrado, c.nome) << c.digitado;
        }
    }

    // Enter past the registers' "+" beside the codes, field to field.
    for (const auto &[campo, digitado, seguinte] :
         {std::tuple{form->CodFornec, "12", form->CodTrans}, std::tuple{form->CodTrans, "3", form->Placa}}) {
        campo->setFocus();
        campo->setText(S(digitado));
        tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), seguinte) << digitado;
    }

    // A blank carrier: the carriers' search by name; the one chosen fills the code and its name.
    form->CodTrans->clear();
    form->CodTrans->setFocus();
    teste::quandoModal([](QWidget *m) {
        auto *d = qobject_cast<cadastros::TFPesqTransportadora *>(m);
        ASSERT_NE(d, nullptr);
        d->btPesquisarClick();
        ASSERT_EQ(d->GridPesquisa->rowCount(), 2);
        EXPECT_EQ(d->GridPesquisa->item(0, 0)->text(), S("ALFA CARGAS"));
        d->GridPesquisa->setCurrentCell(0, 0);
        Q_EMIT d->GridPesquisa->cellDoubleClicked(0, 0);
    });
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->CodTrans->text(), S("0004"));
    EXPECT_EQ(form->MostraTrans->text(), S("ALFA CARGAS"));
    EXPECT_NE(QApplication::focusWidget(), form->CodTrans) << "a carrier chosen: Enter goes on";

    form->NFProd->setText(S("5"));
    form->CodProd->setText(S("1"));
    form->CodFornec->setText(S("12"));
    form->BtOkItem->click();
    ASSERT_EQ(form->recibo().itens.size(), 1u);
    EXPECT_EQ(form->recibo().itens[0].codFornec, S("000012"));
    EXPECT_EQ(form->recibo().itens[0].codTransp, S("0004"));
}

} // namespace
