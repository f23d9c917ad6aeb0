#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/AlteraCFOPCSTnaNF.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/digitacao/ui/MedProd.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using faturamento::TFDigEmNf;
using shell::ModoTela;

namespace {

// The entry with order 00000012 consulted and its items half open by Page Down; products 000010
// CAMISA (10.00) and the generic line P00012.
class TelaItensNf : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoEntrada::SetUp();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        TFDigEmNf::pastaAtual() = pasta.path();
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FDigEmNf"), S("3"));
        for (const char *p : {"000010", "P00012"})
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES (:C, "
                   ":D, "
                   "'UN', 10, 'S', 0)"),
                 {{S("C"), QString::fromLatin1(p)},
                  {S("D"), QString::fromLatin1(p[0] == 'P' ? "PRODUTO AVULSO" : "CAMISA")}});
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', "
             "50)");
        pedido("00000012");
    }
    void TearDown() override
    {
        delete form.data();
        mensagens.limpa();
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void abreItens()
    {
        form = new TFDigEmNf(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        tecla(Qt::Key_F5);
        digitaEm(form->CodPedido, S("12"));
        tecla(Qt::Key_PageDown);
        semMensagens();
        ASSERT_TRUE(form->entrada()->ModoItens);
    }
    void semMensagens()
    {
        for (const auto &m : mensagens.mensagens())
            ADD_FAILURE() << m.texto.toStdString();
        mensagens.limpa();
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { teste::teclaNoForm(form, k, m); }
    void digitaEm(QLineEdit *campo, const QString &texto)
    {
        ASSERT_TRUE(campo->hasFocus())
            << campo->objectName().toStdString() << " sem o foco; foco em "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : std::string("nada"));
        campo->setText(texto);
        tecla(Qt::Key_Return);
    }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    QPointer<TFDigEmNf> form;
};

// An order without items opens on the inclusion; Enter walks product, quantity, price, discounts,
// ICMS, CST and reaches "&OK", whose Enter saves the item.
TEST_F(TelaItensNf, EnterPercorreOItemESalva)
{
    abreItens();
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Inclusao);
    EXPECT_EQ(form->Status1->text(), S("Inclusão"));
    digitaEm(form->CodProd, S("10"));
    semMensagens();
    EXPECT_EQ(form->MostraProduto->text(), S("CAMISA"));
    EXPECT_FALSE(form->CodProd->isEnabled());
    EXPECT_EQ(form->PrecoNf->text(), S("10,00"));
    EXPECT_TRUE(form->Status1->text().endsWith(S("Tecle F11 para informar medidas.")));
    digitaEm(form->Quantidade, S("3"));
    QStringList caminho;
    for (int i = 0; i < 10 && foco() != QLatin1String("BtOkItem"); ++i) {
        caminho << foco();
        if (form->CT->hasFocus())
            form->CT->setText(S("0"));
        tecla(Qt::Key_Return);
        semMensagens();
    }
    EXPECT_EQ(caminho,
              (QStringList{S("PrecoNf"), S("DescVlr"), S("DescPerc"), S("AliqIcm"), S("BaseIcm"), S("CT")}));
    EXPECT_EQ(form->CT->text(), S("000"));
    ASSERT_EQ(foco(), S("BtOkItem"));
    tecla(Qt::Key_Return);
    semMensagens();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOI")),
              QStringList{S("000010|3.0000|10.0000")});
    EXPECT_EQ(form->GridPedidoI->rowCount(), 1);
    EXPECT_EQ(form->ValorTotal->text(), S("30,00"));
    EXPECT_TRUE(form->BtIncItem->hasFocus());
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Nenhum);
}

// The price field hints the Down key; Down shows the level's price and hint; leaving puts the status back.
TEST_F(TelaItensNf, SetaParaBaixoNoPreco)
{
    exec("UPDATE PRODUTO SET PRECO2 = 11 WHERE CODPROD = '000010'");
    abreItens();
    digitaEm(form->CodProd, S("10"));
    const QString antes = form->Status1->text();
    digitaEm(form->Quantidade, S("3"));
    semMensagens();
    ASSERT_EQ(foco(), S("PrecoNf"));
    EXPECT_EQ(form->Status1->text(), antes + S(" - Pressione <Seta para Baixo> para selecionar preço"));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Down);
    EXPECT_EQ(form->PrecoNf->text(), S("11,00"));
    EXPECT_EQ(form->Status1->text(),
              antes + S(" - (Preço 2) - Pressione <Seta p/ Baixo> p/ visualizar Preço 3"));
    tecla(Qt::Key_Return);
    semMensagens();
    EXPECT_EQ(foco(), S("DescVlr"));
    EXPECT_EQ(form->Status1->text(), antes);
}

// The composite grade's lists: Esc closes the panel back on the grade as it was; Enter takes the first
// list's entry to the second list, the grade field showing the composition so far, and the second's
// Enter sets the grade.
TEST_F(TelaItensNf, ListasDaGradeCompostaPeloTeclado)
{
    for (const char *sql :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES ('000020', "
          "'CALCA', 'UN', 10, 'S', 3)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 2)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'G', 2)",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0102')",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0103')"})
        exec(sql);
    abreItens();
    digitaEm(form->CodProd, S("20"));
    semMensagens();
    const QString antes = form->ComboGrade->currentText();
    form->btGradeSub->click();
    ASSERT_TRUE(form->gbGrade->isVisible());
    ASSERT_EQ(foco(), S("Lista1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->ComboGrade->currentText(), S("01 - AZUL "));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->gbGrade->isVisible());
    EXPECT_EQ(foco(), S("ComboGrade"));
    EXPECT_EQ(form->ComboGrade->currentText(), antes);
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Inclusao); // the item is still being keyed

    form->btGradeSub->click();
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), S("Lista2"));
    EXPECT_EQ(form->ComboGrade->currentText(), S("01 - AZUL "));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    semMensagens();
    EXPECT_FALSE(form->gbGrade->isVisible());
    EXPECT_EQ(form->ComboGrade->currentText(), S("0103 - AZUL G"));
}

// A refused check keeps the walk on its field with the message.
TEST_F(TelaItensNf, ProdutoRecusadoVoltaAoCodigo)
{
    abreItens();
    digitaEm(form->CodProd, S("P99"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens().front().texto, S("Código de produto avulso inválido!"));
    mensagens.limpa();
    EXPECT_TRUE(form->CodProd->hasFocus());
    EXPECT_TRUE(form->CodProd->text().isEmpty());
}

// With two CFOPs in the header the item asks its own: Enter walks CST, then the CFOP, then on to
// "&OK", never back to the CST.
TEST_F(TelaItensNf, EnterNoCfopDoItemSegueEmFrente)
{
    exec("UPDATE CDOPERC SET NOP = '5102/5405' WHERE CODOPER = '001'");
    abreItens();
    ASSERT_TRUE(form->entrada()->CFOPItemObrigatorio);
    digitaEm(form->CodProd, S("10"));
    digitaEm(form->Quantidade, S("3"));
    QStringList caminho;
    for (int i = 0; i < 12 && foco() != QLatin1String("BtOkItem"); ++i) {
        caminho << foco();
        if (form->CT->hasFocus())
            form->CT->setText(S("0"));
        if (form->CFOPItens->hasFocus())
            form->CFOPItens->setText(S("5102"));
        tecla(Qt::Key_Return);
        semMensagens();
    }
    EXPECT_EQ(caminho, (QStringList{S("PrecoNf"), S("DescVlr"), S("DescPerc"), S("AliqIcm"), S("BaseIcm"),
                                    S("CT"), S("CFOPItens")}));
    EXPECT_EQ(foco(), S("BtOkItem"));
}

// Page Up back to the header: the bar names the half and the header's option again.
TEST_F(TelaItensNf, PageUpDevolveABarraDoCabecalho)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    abreItens();
    EXPECT_EQ(form->Status0->text(), S("Itens"));
    tecla(Qt::Key_PageUp);
    semMensagens();
    EXPECT_FALSE(form->entrada()->ModoItens);
    EXPECT_EQ(form->Status0->text(), S("Cabeçalho"));
    EXPECT_EQ(form->Status1->text(), S("Consulta"));
}

// The item's "Valor IPI" is the IPI itself, shown as the quantity and the price are typed and for an
// item stored; an item without IPI shows none.
TEST_F(TelaItensNf, ValorIpiDoItem)
{
    exec("UPDATE PRODUTO SET ALIQIPI = 10 WHERE CODPROD = '000010'");
    abreItens();
    ASSERT_TRUE(form->AliqIpi->isEnabled());
    digitaEm(form->CodProd, S("10"));
    EXPECT_EQ(form->AliqIpi->text(), S("10,000000"));
    digitaEm(form->Quantidade, S("3"));
    EXPECT_EQ(form->ValorIPI->text(), S("3,00"));
    form->PrecoNf->setText(S("20"));
    tecla(Qt::Key_Return);
    semMensagens();
    EXPECT_EQ(form->ValorIPI->text(), S("6,00"));
    // Left by the mouse or Tab, the value follows too.
    form->Quantidade->setFocus();
    form->Quantidade->selectAll();
    QTest::keyClicks(form->Quantidade, S("4"));
    form->CT->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ValorIPI->text(), S("8,00"));
    delete form.data();
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("3"), D("10"));
    teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("3"), D("5.55"));
    exec("UPDATE PEDIDOI SET ALIQIPI = IIF(CODPROD = '000010', 10, 0)");
    abreItens();
    EXPECT_EQ(form->CodProd->text(), S("000010"));
    EXPECT_EQ(form->ValorIPI->text(), S("3,00"));
    form->BtRightItem->click();
    EXPECT_EQ(form->CodProd->text(), S("P00012"));
    EXPECT_EQ(form->ValorIPI->text(), S("0,00"));
}

// Esc cancels the item being keyed, nothing saved; a second Esc goes back to the header.
TEST_F(TelaItensNf, EscCancelaOItemEDepoisVoltaAoCabecalho)
{
    abreItens();
    digitaEm(form->CodProd, S("10"));
    tecla(Qt::Key_Escape);
    semMensagens();
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Nenhum);
    EXPECT_TRUE(form->CodProd->text().isEmpty());
    EXPECT_FALSE(form->Quantidade->isEnabled());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI")).isEmpty());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->entrada()->ModoItens);
    ASSERT_FALSE(form.isNull());
}

// F2 includes, F8 lists the items, F4 deletes the one shown after "Confirma exclusão?".
TEST_F(TelaItensNf, TeclasDeFuncaoDosItens)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("2"), D("5"));
    abreItens();
    EXPECT_EQ(form->CodProd->text(), S("000010")); // the first item shown
    tecla(Qt::Key_F2);
    EXPECT_TRUE(form->CodProd->hasFocus());
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Inclusao);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    semMensagens();
    EXPECT_TRUE(form->GridPedidoI->hasFocus());
    EXPECT_EQ(
        form->Status1->text(),
        S("Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o registro a ser trabalhado."));
    form->GridPedidoI->selectRow(1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->CodProd->text(), S("P00012"));
    mensagens.resposta = true;
    tecla(Qt::Key_F4);
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens().front().texto, S("Confirma exclusão?"));
    mensagens.limpa();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI")), QStringList{S("000010")});
    EXPECT_EQ(form->GridPedidoI->rowCount(), 1);
}

// A generic line opens its free description over the product's name; Tab closes it into one line.
TEST_F(TelaItensNf, DescricaoLivreDoAvulso)
{
    abreItens();
    digitaEm(form->CodProd, S("p12"));
    semMensagens();
    EXPECT_EQ(form->CodProd->text(), S("P00012"));
    ASSERT_TRUE(form->PanelProdSemCodigo->isVisible());
    EXPECT_TRUE(form->DescLivre->hasFocus());
    form->DescLivre->setPlainText(S("PORTA\nMADEIRA"));
    tecla(Qt::Key_Tab);
    EXPECT_FALSE(form->PanelProdSemCodigo->isVisible());
    EXPECT_TRUE(form->PrimLinhaProdNaoCad->isVisible());
    EXPECT_EQ(form->PrimLinhaProdNaoCad->text(), S("PORTA / MADEIRA"));
    EXPECT_TRUE(form->Quantidade->hasFocus());
    digitaEm(form->Quantidade, S("2"));
    semMensagens();
    EXPECT_EQ(foco(), S("PrecoNf"));
    EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Inclusao);
    EXPECT_EQ(form->CodProd->text(), S("P00012"));
}

// F11 with a product typed: "Medidas (cm)", whose OK puts pieces × sizes into the quantity.
TEST_F(TelaItensNf, F11InformaAsMedidas)
{
    abreItens();
    digitaEm(form->CodProd, S("10"));
    QString titulo;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<faturamento::TFMedProd *>(w);
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        d->NumPecas->setText(S("2"));
        d->Comprimento->setText(S("3"));
        d->Expessura->setText(S("1"));
        d->Largura->setText(S("4"));
        d->BtOk->click();
    });
    tecla(Qt::Key_F11);
    semMensagens();
    EXPECT_EQ(titulo, S("Medidas (cm)"));
    EXPECT_EQ(form->Quantidade->text(), S("24,000"));
    EXPECT_EQ(form->focusWidget(), form->Quantidade);
}

// The CFOP confirmation refuses a CFOP outside the operation's and writes the one that belongs.
TEST_F(TelaItensNf, ConfirmacaoDosCfopsDosItens)
{
    for (const char *cfop : {"5102", "5405", "5949"})
        exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'X') MATCHING (CFOP)"),
             {{S("C"), QString::fromLatin1(cfop)}});
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
    QPointer<faturamento::TFAlteraCFOPCSTnaNF> d =
        new faturamento::TFAlteraCFOPCSTnaNF(*cx, S("5102/5405"), S(""));
    d->PCarregaItens(S("01"), S("51"), S("00000007"), S("00000012"));
    ASSERT_EQ(d->Grid->rowCount(), 2); // the item and the empty row
    EXPECT_EQ(d->Grid->item(0, 1)->text(), S("CAMISA"));
    EXPECT_FALSE(d->Grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    d->Grid->item(0, 3)->setText(S("5949"));
    d->BtOk->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_TRUE(mensagens.mensagens().front().texto.contains(S("não consta nos Cfops do tipo de operação")));
    mensagens.limpa();
    d->Grid->item(0, 3)->setText(S("5405"));
    d->BtOk->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens().front().texto, S("Alteração realizada com sucesso."));
    mensagens.limpa();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CFOP FROM PEDIDOI")), QStringList{S("5405")});
    delete d.data();
}

// Before an import writes: the rows are confirmed as shown, a refused CFOP keeps the rows confirmed
// last, and nothing reaches the database.
TEST_F(TelaItensNf, ConfirmacaoDosCfopsAntesDaImportacao)
{
    for (const char *cfop : {"5102", "5405", "5949"})
        exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'X') MATCHING (CFOP)"),
             {{S("C"), QString::fromLatin1(cfop)}});
    std::vector<faturamento::ItemCfop> linhas{{S("000010"), S("CAMISA"), S("000"), S("5102")}};
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<faturamento::TFAlteraCFOPCSTnaNF *>(w);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->Grid->rowCount(), 2);
        d->Grid->item(0, 3)->setText(S("5405"));
        d->Grid->item(0, 2)->setText(S("060"));
        d->BtOk->click();
        d->Grid->item(0, 3)->setText(S("5949"));
        d->BtOk->click();
        d->BtSair->click();
    });
    faturamento::TFAlteraCFOPCSTnaNF::FConfirmaLinhas(*cx, linhas, S("5102/5405"), S(""), nullptr);
    ASSERT_EQ(mensagens.mensagens().size(), 2u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Alteração realizada com sucesso."));
    EXPECT_TRUE(mensagens.mensagens()[1].texto.contains(S("não consta nos Cfops do tipo de operação")));
    mensagens.limpa();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].cst + S("|") + linhas[0].cfop, S("060|5405"));
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CFOP FROM PEDIDOI")).isEmpty());
}

// Not a check: the items half in a real window, to be looked at.
TEST_F(TelaItensNf, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    for (int i = 1; i <= 8; ++i) {
        const QString cod = QStringLiteral("%1").arg(i + 20, 6, 10, QLatin1Char('0'));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES (:C, :D, "
               "'UN', "
               "5.25, 'S', 0)"),
             {{S("C"), cod}, {S("D"), S("PRODUTO DE TESTE ") + cod}});
        teste::insereItemNF(*cx, chave("00000012"), cod, D("2"), D("5.25"));
    }
    abreItens();
    form->move(0, 0);
    form->resize(1360, 700);
    while (form && form->isVisible())
        QTest::qWait(200);
}

} // namespace
