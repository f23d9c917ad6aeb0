#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The prices of the keyed lines as the screen shows them and as the order saves them.
class PrecosTelaPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        for (const char *c : {"000007", "000008"}) {
            cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, "
                           "MULTDIVIDE, FATORCONVERSAO, PRECO, PRECO2, PRECO3, PRECO4, GRADE, TIPOPROD) "
                           "VALUES (:C, :C, 'S', 'UN', 'UN', 'M', 1, 3, 4, 5, 6, 0, 'P')"),
                         {{S("C"), QString::fromLatin1(c)}});
            cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                           "(:C, '01', '0000', 50, 1)"),
                         {{S("C"), QString::fromLatin1(c)}});
        }
        parametro("PARAFAT", "TPOPPAD", "001");
    }
    // A line put on the grid as a finished one (the grade chosen in its panel).
    void poeLinha(int r, const char *cod, const char *grade, const char *qtde, const char *preco)
    {
        form->GridPDV->setRowCount(std::max(form->GridPDV->rowCount(), r + 2));
        const std::pair<int, const char *> cels[] = {
            {ColCodigo, cod},      {ColDescricao, cod}, {ColUnidade, "UN"}, {ColGrade, grade},
            {ColQuantidade, qtde}, {ColPreco, preco},   {ColTotal, preco},  {ColTipoPreco, "1"}};
        for (const auto &[c, t] : cels)
            form->GridPDV->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(t)));
    }
};

// A product keyed again with the same grade: refused at its code unless repeats are accepted; when
// accepted, the price keyed on a line goes to the product's other lines, so the one row saved holds
// what the screen shows.
TEST_F(PrecosTelaPDVNFiscTest, ProdutoRepetidoRecusadoOuComUmSoPreco)
{
    parametro("PARAFAT", "ALTERAPRECOPDV", "S");
    parametro("PARAFAT", "USUARIOALTPRECO", "JOSE");
    struct Caso
    {
        const char *aceita;
        QStringList mensagens;
        const char *precoLinha1, *total;
        QStringList gravado;
    };
    const Caso casos[] = {
        {"N",
         {S("Produto já registrado para esta grade neste PDV.")},
         "3,00",
         "6,00",
         {S("000007|2.0000|3.0000")}},
        {"",
         {S("Produto já registrado para esta grade neste PDV.")},
         "3,00",
         "6,00",
         {S("000007|2.0000|3.0000")}},
        {"S", {}, "3,55", "10,65", {S("000007|3.0000|3.5500")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aceita);
        cx->executar(S("DELETE FROM PEDIDOI"));
        cx->executar(S("DELETE FROM PEDIDOC"));
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", c.aceita);
        abreInclusao();
        digita(S("7"));
        digita(S("2"));
        digita(QString()); // the price as it came
        ASSERT_EQ(celula(1, ColCodigo), QString());
        digita(S("7"));
        if (mensagens.textos().isEmpty()) {
            digita(S("1"));
            digita(S("3,55"));
        }
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        mensagens.limpa();
        EXPECT_EQ(celula(0, ColPreco), S(c.precoLinha1));
        EXPECT_EQ(form->TotalGeral->text(), S(c.total));
        EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
        EXPECT_EQ(mensagens.textos(), QStringList());
        EXPECT_EQ(linhas("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOI"), c.gravado);
        mensagens.limpa();
        delete form.data();
    }
}

// However a product's lines came to differ (repeats not accepted, or two prices), the save refuses
// with the line focused and writes nothing: one row per product could not keep what is shown.
TEST_F(PrecosTelaPDVNFiscTest, RepetidosNaGravacaoRecusadosSemGravar)
{
    struct Caso
    {
        const char *aceita;
        const char *precoLinha3; // put on the third line as another path could leave it
        QString mensagem;
        int coluna;
    };
    const Caso casos[] = {
        {"N", "3,00", S("Existem produtos com códigos repetidos.\rVerifique os produtos informados."),
         ColCodigo},
        {"S", "35,50",
         S("O produto 000007 está em mais de uma linha com preços diferentes (R$ 3,00 e R$ 35,50).\rInforme "
           "o "
           "mesmo preço nas linhas do produto."),
         ColPreco},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aceita);
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S");
        abreInclusao();
        for (const char *cod : {"7", "8", "7"}) {
            digita(QString::fromLatin1(cod));
            digita(S("1"));
        }
        ASSERT_EQ(mensagens.textos(), QStringList());
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", c.aceita);
        form->PCarregaParametros();
        form->GridPDV->item(2, ColPreco)->setText(QString::fromLatin1(c.precoLinha3));
        form->GridPDV->setCurrentCell(3, ColCodigo);
        for (const ComandoPedido comando : {ComandoPedido::Gravar, ComandoPedido::Gravar}) {
            EXPECT_FALSE(form->executa(comando));
            EXPECT_EQ(mensagens.textos(), QStringList{c.mensagem});
            mensagens.limpa();
            EXPECT_EQ(form->GridPDV->currentRow(), 2);
            EXPECT_EQ(form->GridPDV->currentColumn(), c.coluna);
        }
        EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        delete form.data();
    }
}

// The price table the clerk picks prices every line again, a type the user may not use is refused
// and leaves the lines and the combo as they were; a line's grade price stands whatever the table.
TEST_F(PrecosTelaPDVNFiscTest, TabelaDePrecoEscolhidaReprecificaAsLinhas)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, PRECO2, GRADE) "
                   "VALUES ('000009', 'CAMISA', 'S', 'UN', 3, 4, 1)"));
    cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000009', '0001', 7.77)"));
    cx->executar(S("UPDATE CADUSUA SET PRECOSAALTERAR = '1/2/C' WHERE USUARIO = 'JOSE'"));
    abreInclusao();
    EXPECT_TRUE(form->PrecoPadrao->isHidden()) << "without PEDIRTIPOPRECOPDV";
    delete form.data();
    parametro("PARAFAT", "PEDIRTIPOPRECOPDV", "S");
    abreInclusao();
    ASSERT_FALSE(form->PrecoPadrao->isHidden());
    digita(S("7"));
    digita(S("2"));
    ASSERT_EQ(celula(0, ColPreco), S("3,00"));
    EXPECT_EQ(form->LabelPreco->text(), S("* Preço 1 *"));
    poeLinha(1, "000009", "0001 | P", "1", "7,77");
    struct Caso
    {
        int indice;
        const char *preco, *tipo, *rotulo, *total;
        QStringList mensagens;
        int indiceDepois;
    };
    const Caso casos[] = {
        {1, "4,00", "2", "* Preço 2 *", "15,77", {}, 1},
        {4, "1,00", "10", "* Preço Custo *", "9,77", {}, 4},
        {2,
         "1,00",
         "10",
         "* Preço Custo *",
         "9,77",
         {S("Este usuário não tem permissão para utilizar este tipo de preço.")},
         4},
        {0, "3,00", "1", "* Preço 1 *", "13,77", {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.indice);
        form->GridPDV->setCurrentCell(0, ColPreco);
        form->PrecoPadrao->setCurrentIndex(c.indice);
        Q_EMIT form->PrecoPadrao->activated(c.indice);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        mensagens.limpa();
        EXPECT_EQ(form->PrecoPadrao->currentIndex(), c.indiceDepois);
        EXPECT_EQ(celula(0, ColPreco), S(c.preco));
        EXPECT_EQ(celula(0, ColTipoPreco), S(c.tipo));
        EXPECT_EQ(form->LabelPreco->text(), S(c.rotulo));
        EXPECT_EQ(celula(1, ColPreco), S("7,77")) << "the grade's price";
        EXPECT_EQ(form->TotalGeral->text(), S(c.total));
    }

    // The lines are priced on the order's date: a date refused stops before any of them changes.
    form->DataPedido->setEnabled(true);
    form->DataPedido->clear();
    Q_EMIT form->PrecoPadrao->activated(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Data do PDV não pode ficar em branco.")});
    EXPECT_EQ(celula(0, ColPreco), S("3,00"));
    EXPECT_EQ(form->TotalGeral->text(), S("13,77"));
}

// A line in promotion shows the mark while it is priced; the client's last price of the selected
// line shows while the grid has the focus, under PARAPDV.MOSTRAULTIMOPRECO.
TEST_F(PrecosTelaPDVNFiscTest, PromocaoEUltimoPrecoDoCliente)
{
    cx->executar(S("UPDATE PRODUTO SET PRECOPROMO = 2.5, DATAINIPROMO = '2026-03-10', DATAFIMPROMO = "
                   "'2026-03-10' WHERE CODPROD = '000008'"));
    for (const char *pedido : {"00000001|00000007|2.1", "00000002|00000007|2.75", "00000003|00000009|9.99"}) {
        const QStringList v = QString::fromLatin1(pedido).split(u'|');
        cx->executar(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', "
                       "'55', :P, :C)"),
                     {{S("P"), v[0]}, {S("C"), v[1]}});
        cx->executar(
            S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
              "PRECOUNIT) VALUES ('01', '55', :P, :C, '000007', '0000', :U)"),
            {{S("P"), v[0]}, {S("C"), v[1]}, {S("U"), v[2]}});
    }
    for (const bool mostra : {true, false}) {
        SCOPED_TRACE(mostra);
        parametro("PARAPDV", "MOSTRAULTIMOPRECO", mostra ? "S" : "N");
        abreInclusao();
        form->CodCliente2->setText(S("00000007"));
        digita(S("8"));
        EXPECT_EQ(celula(0, ColPreco), S("2,50"));
        EXPECT_FALSE(form->Promocao->isHidden());
        EXPECT_EQ(form->Promocao->text(), S("Produto em Promoção"));
        EXPECT_EQ(form->LabelPreco->text(), S("* Preço Promocional *"));
        digita(S("1"));
        EXPECT_TRUE(form->Promocao->isHidden()) << "the line is done";
        digita(S("7"));
        digita(S("1"));
        EXPECT_EQ(form->LabelPreco->text(), S("* Preço 1 *"));
        ASSERT_TRUE(form->GridPDV->hasFocus());
        EXPECT_EQ(form->lbUltPreco1->isHidden(), !mostra);
        EXPECT_EQ(form->lbUltPreco->isHidden(), !mostra);
        if (mostra) {
            EXPECT_EQ(form->lbUltPreco1->text(), S("Último Preço de Venda:"));
            EXPECT_EQ(form->lbUltPreco->text(), S("0,00")) << "the empty line";
            form->GridPDV->setCurrentCell(1, ColCodigo);
            EXPECT_EQ(form->lbUltPreco->text(), S("2,75")) << "the client's latest order";
            form->GridPDV->setCurrentCell(0, ColCodigo);
            EXPECT_EQ(form->lbUltPreco->text(), S("0,00")) << "never sold to the client";
            EXPECT_EQ(form->LabelPreco->text(), S("* Preço Promocional *"));
        }
        form->CodPrazo->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->lbUltPreco1->isHidden());
        EXPECT_TRUE(form->lbUltPreco->isHidden());
        EXPECT_EQ(mensagens.textos(), QStringList());
        mensagens.limpa();
        delete form.data();
    }
}

// The save refuses a price table the user may not use while the combo can be changed, writing
// nothing; a hidden or disabled combo is not checked, nor one without a selection.
TEST_F(PrecosTelaPDVNFiscTest, GravacaoConfereATabelaDoCombo)
{
    struct Caso
    {
        const char *pedir, *precos;
        bool habilitado;
        int indice;
        ComandoPedido comando;
        bool grava;
    };
    const Caso casos[] = {
        {"S", "1", true, 1, ComandoPedido::Gravar, false},
        {"S", "1", true, 4, ComandoPedido::Gravar, false},
        {"S", "1", true, 1, ComandoPedido::SoGravar, false},
        {"S", "1/C", true, 4, ComandoPedido::Gravar, true},
        {"S", "1/2", true, 1, ComandoPedido::Gravar, true},
        {"S", "", true, 3, ComandoPedido::Gravar, true},
        {"S", "1", true, -1, ComandoPedido::Gravar, true},
        {"S", "1", false, 1, ComandoPedido::Gravar, true},
        {"N", "1", true, 1, ComandoPedido::Gravar, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pedir) + " " + c.precos + " " + std::to_string(c.indice) +
                     (c.habilitado ? "" : " disabled") +
                     (c.comando == ComandoPedido::SoGravar ? " F10" : ""));
        cx->executar(S("DELETE FROM PEDIDOI"));
        cx->executar(S("DELETE FROM PEDIDOC"));
        cx->executar(S("UPDATE CADUSUA SET PRECOSAALTERAR = :P WHERE USUARIO = 'JOSE'"),
                     {{S("P"), QString::fromLatin1(c.precos)}});
        parametro("PARAFAT", "PEDIRTIPOPRECOPDV", c.pedir);
        abreInclusao();
        digita(S("7"));
        digita(S("2"));
        form->PrecoPadrao->setEnabled(c.habilitado);
        form->PrecoPadrao->setCurrentIndex(c.indice);
        EXPECT_EQ(form->executa(c.comando), c.grava);
        EXPECT_EQ(mensagens.textos(), c.grava ? QStringList{} : QStringList{kSemPermissaoTipoPreco});
        mensagens.limpa();
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S(c.grava ? "1" : "0")});
        if (!c.grava) {
            EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
            EXPECT_EQ(QApplication::focusWidget(), form->PrecoPadrao);
        }
        delete form.data();
    }
}

// Enter drops the combo's list; in the list the arrows move its item only, and Enter picks it and
// goes on as Tab does. With the list closed, Up goes back a field and leaves the item.
TEST_F(PrecosTelaPDVNFiscTest, TeclasDoComboDaTabela)
{
    parametro("PARAFAT", "PEDIRTIPOPRECOPDV", "S");
    abreInclusao();
    QComboBox *combo = form->PrecoPadrao;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Tab);
    QWidget *depois = QApplication::focusWidget();
    EXPECT_NE(depois, combo);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(combo->view()->isVisible()) << "Enter drops the list";
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(combo->view(), k);
    QCoreApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible()) << "Up stays in the list";
    EXPECT_EQ(combo->view()->currentIndex().row(), 1);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(form->LabelPreco->text(), S("* Preço 2 *"));
    EXPECT_EQ(QApplication::focusWidget(), depois)
        << "Enter in the list goes on as Tab: " << depois->objectName().toStdString() << " / "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // A pick by the mouse leaves the focus where it is.
    combo->setFocus();
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), combo);

    QTest::keyClick(combo, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), combo);
    EXPECT_EQ(combo->currentIndex(), 0) << "Up on the closed combo does not change its item";
}

} // namespace
