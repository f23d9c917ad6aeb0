#include "pdv/ui/PDVNFisc.h"

#include "pdv/PrecosPdv.h"
#include "pdv/ReceitasPedido.h"
#include "pdv/ui/DescFretePDV.h"
#include "pdv/ui/PainelGrade.h"
#include "pdv/ui/ValidaComponentesKit.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/InfSenha.h"
#include "shell/ui/Editores.h"

#include "pdv/tests/support/PortasFalsas.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace pdv;

namespace {

// The order screen's F12 checks, kit lines and grade panel, keyed as a clerk keys them.
class ItensPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        // The number comes at the save: F12 checks a number only while the clerk types it.
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        operacaoPadrao();
        fechamento.aoEncerrar = [this](const DadosEncerramento &) { ++encerrou; };
        servicosPdv().encerramento = &fechamento;
    }
    void produto(const char *cod, const char *preco, int grade = 0)
    {
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES (:C, :D, 'S', 'UN', 'UN', 'M', 1, :P, "
              ":G, 'P')"),
            {{S("C"), QString::fromLatin1(cod)},
             {S("D"), S("ITEM ") + QString::fromLatin1(cod)},
             {S("P"), QString::fromLatin1(preco)},
             {S("G"), grade}});
    }
    void estoque(const char *cod, const char *quantidade, const char *custo = "0", const char *grade = "0000")
    {
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES (:C, "
              "'01', :G, :Q, :PC)"),
            {{S("C"), QString::fromLatin1(cod)},
             {S("G"), QString::fromLatin1(grade)},
             {S("Q"), QString::fromLatin1(quantidade)},
             {S("PC"), QString::fromLatin1(custo)}});
    }
    void digita(const QString &texto)
    {
        QWidget *w = QApplication::focusWidget();
        QTest::keyClicks(w, texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void f12()
    {
        QTest::keyClick(form->GridPDV, Qt::Key_F12);
        QCoreApplication::processEvents();
    }

    int encerrou = 0;
    teste::EncerramentoFalso fechamento;
};

// F12 runs the whole order's stock check as invoicing: "F" lets a short line through while keying
// and refuses it at F12, "A" only informs; a refusal keeps the order with the cursor on the line.
TEST_F(ItensPDVNFiscTest, F12ChecaOEstoqueDoPedidoAntesDoFechamento)
{
    const QString falta = S("Estoque insuficiente para o produto 000008 - 0000 | GRADE PADRÃO.");
    struct Caso
    {
        const char *validar;
        QStringList aoFechar;
        int encerrou;
    } casos[] = {
        {"F", {falta}, 0},
        {"A", {falta}, 1},
        {"S", {}, 1}, // the short line never got in
        {"N", {}, 1},
    };
    produto("000007", "3");
    produto("000008", "3");
    estoque("000007", "5");
    estoque("000008", "1");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.validar);
        parametro("PARAFAT", "VALIDARESTOQUEPDV", c.validar);
        encerrou = 0;
        abreInclusao();
        digita(S("7"));
        digita(S("2"));
        digita(S("8"));
        digita(S("2"));
        if (QString::fromLatin1(c.validar) == u"S") {
            EXPECT_EQ(mensagens.textos(), QStringList{S("Estoque insuficiente.")});
            digita(S("1"));
        } else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        mensagens.limpa();
        form->GridPDV->setCurrentCell(2, ColCodigo);
        f12();
        EXPECT_EQ(mensagens.textos(), c.aoFechar);
        EXPECT_EQ(encerrou, c.encerrou);
        if (!c.encerrou) {
            EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
            EXPECT_EQ(form->GridPDV->currentRow(), 1);
            EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
        }
        delete form.data();
        mensagens.limpa();
    }
}

// Three prescriptions name product 000007; the other calls are not reached here.
struct TresReceitas : IReceitasPedido
{
    bool receitaObrigatoria(db::Conexao &, const QString &) override { return false; }
    int contaReceitas(const QString &codProd, const QString &) override
    {
        return codProd == S("000007") ? 3 : 0;
    }
    QStringList removidos; // product + "/" + grade
    void removeProduto(const QString &codProd, const QString &codGrade) override
    {
        removidos << codProd + u'/' + codGrade;
    }
    void carregaPedido(db::Conexao &, const QString &, const QString &) override {}
    std::optional<QDate> previsaoEntrega() override { return std::nullopt; }
    void grava(const db::EscopoTransacao &, const QString &, const QString &) override {}
    void gravado() override {}
};

// A quantity below the prescriptions that name the line's product warns as it is keyed, and the line
// goes on; only where the order keeps prescriptions.
TEST_F(ItensPDVNFiscTest, QuantidadeAbaixoDasReceitasAvisa)
{
    TresReceitas receitas;
    receitasPedido() = &receitas;
    produto("000007", "3");
    const QString aviso = S("Existem mais receitas que a quantidade do produto. Verifique as receitas.");
    struct Caso
    {
        const char *gravarReceitas, *quantidade;
        QStringList mensagens;
    } casos[] = {{"P", "2", {aviso}}, {"P", "3", {}}, {"N", "2", {}}};
    parametro("PARACAD", "DADOSOFTALMOLOGICOSCLI", "S");
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.gravarReceitas << " " << c.quantidade);
        parametro("PARACAD", "GRAVARRECEITAS", c.gravarReceitas);
        abreInclusao();
        digita(S("7"));
        digita(QString::fromLatin1(c.quantidade));
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        EXPECT_EQ(form->GridPDV->currentRow(), 1);
        delete form.data();
        mensagens.limpa();
    }
    receitasPedido() = nullptr;
}

// A keyed quantity that leaves the stock at or below its minimum warns, in the grid's quantity mask,
// and the line goes on; only under PARAPDV.AVISAESTOQUEMINIMO.
TEST_F(ItensPDVNFiscTest, QuantidadeQueAtingeOEstoqueMinimoAvisa)
{
    const QString aviso = S("O produto \"000007\" atingiu o estoque mínimo.\rEstoque mínimo: 3,000.");
    struct Caso
    {
        const char *avisa, *quantidade;
        QStringList mensagens;
    } casos[] = {{"S", "2", {aviso}}, {"S", "3", {aviso}}, {"S", "1", {}}, {"N", "2", {}}};
    produto("000007", "3");
    estoque("000007", "5");
    cx->executar(S("UPDATE COMPPROD SET ESTMINIMO = 3 WHERE CODPROD = '000007'"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.avisa << " " << c.quantidade);
        parametro("PARAPDV", "AVISAESTOQUEMINIMO", c.avisa);
        abreInclusao();
        digita(S("7"));
        digita(QString::fromLatin1(c.quantidade));
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        EXPECT_EQ(form->GridPDV->currentRow(), 1);
        delete form.data();
        mensagens.limpa();
    }
}

// A discount above PERCMAXDESC asks the discount release at F12; without it the order stays.
TEST_F(ItensPDVNFiscTest, F12DescontoAcimaDoMaximoPedeALiberacao)
{
    produto("000007", "10");
    parametro("PARAFAT", "PERCMAXDESC", "5");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB9"));
    struct Caso
    {
        const char *desconto;
        const char *senha; // null: the release dialog is not expected; empty: Cancelar
        int encerrou;
    } casos[] = {{"5", nullptr, 1}, {"10", "", 0}, {"10", "LIB9", 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desconto);
        encerrou = 0;
        abreInclusao();
        digita(S("7"));
        digita(S("1"));
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFDescFretePDV *>(w);
            ASSERT_NE(d, nullptr);
            d->DescontoPerc->setFocus();
            d->DescontoPerc->selectAll();
            QTest::keyClicks(d->DescontoPerc, QString::fromLatin1(c.desconto));
            d->BtOkDesc->click();
        });
        QTest::keyClick(form->GridPDV, Qt::Key_F9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
        mensagens.limpa();
        bool pediu = false;
        if (c.senha)
            teste::quandoModal([&](QWidget *w) {
                auto *d = qobject_cast<seguranca::TFSenhasDesc *>(w);
                ASSERT_NE(d, nullptr);
                pediu = true;
                if (QString::fromLatin1(c.senha).isEmpty()) {
                    // The remote request tells the manager the discount asked and the one allowed.
                    d->BtLiberacao->click();
                    const QString dados =
                        cx->consultar(S("SELECT DADOS FROM LIBERAPEDIDO")).primeira().texto(u"DADOS");
                    EXPECT_TRUE(dados.contains(S("% Desconto........:             10,00")))
                        << dados.toStdString();
                    EXPECT_TRUE(dados.contains(S("Desc. Configurado.:              5,00")))
                        << dados.toStdString();
                    d->CancelBtn->click();
                } else {
                    d->Password->setText(QString::fromLatin1(c.senha));
                    d->OKBtn->click();
                }
            });
        f12();
        EXPECT_EQ(pediu, c.senha != nullptr);
        EXPECT_EQ(mensagens.textos(), c.senha ? QStringList{kDescontoAcimaMaximo} : QStringList{});
        EXPECT_EQ(encerrou, c.encerrou);
        delete form.data();
        mensagens.limpa();
    }
}

// PARAFAT.BLVDPRCUS at F12: a line below its cost that no release covers keeps the order, with
// the cursor on its price.
TEST_F(ItensPDVNFiscTest, F12RecusaPrecoAbaixoDoCusto)
{
    produto("000007", "3");
    estoque("000007", "5", "4");
    abreInclusao();
    digita(S("7"));
    digita(S("1"));
    ASSERT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    parametro("PARAFAT", "BLVDPRCUS", "S"); // the cost rose while the order was keyed
    f12();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("O preço do produto 000007, R$ 3,00")))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(encerrou, 0);
    EXPECT_EQ(form->GridPDV->currentRow(), 0);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColPreco));
}

class KitPDVNFiscTest : public ItensPDVNFiscTest
{
protected:
    void SetUp() override
    {
        ItensPDVNFiscTest::SetUp();
        produto("000010", "9"); // the kit
        produto("000011", "2");
        produto("000012", "5");
        for (const char *c : {"000010", "000011", "000012"})
            estoque(c, "50");
        cx->executar(S("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000011', 2)"));
        cx->executar(S("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000012', 1)"));
        parametro("PARAPDV", "VALIDACOMPONENTESKIT", "S");
    }
};

// The code step shows the stock of the line's product under the grid with the grid's quantity decimals:
// what is available, the stock in transit beside it, a kit by its components, and a product the branch
// has no stock row of gets one of zeros. A new order hides it.
TEST_F(KitPDVNFiscTest, CodigoMostraOEstoqueDoProduto)
{
    produto("000007", "3");
    estoque("000007", "7.5");
    produto("000008", "3");
    estoque("000008", "7.5");
    exec("UPDATE COMPPROD SET ESTOQUEDISPONIVEL = 5 WHERE CODPROD = '000008'");
    produto("000040", "8"); // no stock row
    parametro("PARAPDV", "VALIDACOMPONENTESKIT", "N");
    struct Caso
    {
        const char *nome, *codigo, *estoque;
    } casos[] = {
        {"com estoque", "7", "7,500"},
        {"com estoque em trânsito", "8", "7,500(5,000 disp.)"},
        {"kit pelos componentes", "10", "25,000"},
        {"sem linha de estoque", "40", "0,000"},
    };
    abreInclusao();
    EXPECT_FALSE(form->LbEstoqProd->isVisible());
    EXPECT_FALSE(form->Label15->isVisible());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        form->GridPDV->setCurrentCell(form->GridPDV->rowCount() - 1, ColCodigo);
        digita(QString::fromLatin1(c.codigo));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(form->LbEstoqProd->isVisible());
        EXPECT_TRUE(form->Label15->isVisible());
        EXPECT_EQ(form->LbEstoqProd->text(), S(c.estoque));
        digita(S("1"));
        mensagens.limpa();
    }
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, PRECOMEDIO FROM "
                                  "COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '000040'")),
        QStringList{S("0000|0.0000|0.0000|0.0000|0.0000")});
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    EXPECT_FALSE(form->LbEstoqProd->isVisible());
    EXPECT_FALSE(form->Label15->isVisible());
    EXPECT_TRUE(form->LbEstoqProd->text().isEmpty());
}

// The completed kit line opens the component dialog; its scans as the kit needs let the line and
// the save through, with the components written with the order.
TEST_F(KitPDVNFiscTest, LinhaDeKitAbreAValidacaoEGravaOsComponentes)
{
    abreInclusao();
    bool aberto = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFValidaComponentesKit *>(w);
        ASSERT_NE(d, nullptr);
        aberto = true;
        for (const char *c : {"11", "11", "11", "11", "12", "12"}) {
            d->edtProduto->setText(QString::fromLatin1(c));
            d->produtoEnter();
        }
        d->btOkClick();
    });
    digita(S("10"));
    digita(S("2"));
    EXPECT_TRUE(aberto);
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    EXPECT_EQ(form->componentesEscaneados().size(), 2u);
    // Saved without the dialog again: the scans already match.
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODKIT, CODPROD, QUANTIDADE FROM PEDIDOIKIT ORDER BY CODPROD")),
        (QStringList{S("000010|000011|4.0000"), S("000010|000012|2.0000")}));
}

// A deleted kit line takes its components with it: the kit keyed again is loaded afresh (the
// component editor asked again, the first edit gone), and the save writes those.
TEST_F(KitPDVNFiscTest, KitExcluidoSaiDoPedido)
{
    struct Editor : IServicosDigitacao
    {
        int chamadas = 0;
        bool alteraComponentes(KitPedido &kit, const Decimal &) override
        {
            if (++chamadas > 1)
                return false;
            kit.componentes[0].precoUnit = Decimal(7);
            return true;
        }
        bool informaReceituarios(std::vector<ReceituarioItem> &) override { return true; }
    } editor;
    servicosPdv().entrada = &editor;
    parametro("PARAPDV", "VALIDACOMPONENTESKIT", "N");
    parametro("PARAPDV", "ALTERACOMPONENTESKIT", "S");
    abreInclusao();
    digita(S("10"));
    digita(S("2"));
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    ASSERT_EQ(editor.chamadas, 1);
    mensagens.resposta = true;
    form->GridPDV->setCurrentCell(0, ColCodigo);
    QTest::keyClick(form->GridPDV, Qt::Key_Delete);
    ASSERT_TRUE(celula(0, ColCodigo).isEmpty());
    mensagens.limpa();
    form->GridPDV->setCurrentCell(0, ColCodigo);
    digita(S("10"));
    digita(S("1"));
    EXPECT_EQ(editor.chamadas, 2);
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODKIT, CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT ORDER BY CODPROD")),
              (QStringList{S("000010|000011|2.0000|2.0000"), S("000010|000012|1.0000|5.0000")}));
}

// "&Sair" answered Yes drops the kit's scans and the cursor goes back to the kit's quantity; F12
// opens the dialog again for the kit line not yet checked.
TEST_F(KitPDVNFiscTest, SairDaValidacaoRemoveOsComponentesEVoltaAQuantidade)
{
    abreInclusao();
    mensagens.resposta = true;
    int aberturas = 0;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFValidaComponentesKit *>(w);
        ASSERT_NE(d, nullptr);
        ++aberturas;
        d->edtProduto->setText(S("11"));
        d->produtoEnter();
        d->btSairClick();
    });
    digita(S("10"));
    digita(S("1"));
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(form->componentesEscaneados().empty());
    EXPECT_EQ(form->GridPDV->currentRow(), 0);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
    EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaSairKit});

    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFValidaComponentesKit *>(w);
        ASSERT_NE(d, nullptr);
        ++aberturas;
        d->btSairClick();
    });
    f12();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(encerrou, 0);
}

class GradeTelaTest : public ItensPDVNFiscTest
{
protected:
    void SetUp() override
    {
        ItensPDVNFiscTest::SetUp();
        parametro("PARAFAT", "CONTROLEGRADE", "S");
        produto("000001", "3", 1);
        produto("000002", "3", 3);
        cx->executar(S("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')"));
        cx->executar(S("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')"));
        cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000001', '0001', 0)"));
        cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000001', '0002', 7)"));
        cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0103')"));
        cx->executar(
            S("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (1, '01', 'P')"));
        cx->executar(
            S("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (2, '02', 'AZUL')"));
        cx->executar(
            S("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (2, '03', 'VERDE')"));
        estoque("000001", "4", "0", "0002");
    }
    TFPainelGrade *painel() const { return form->gbGrade; }
    bool aberto() const { return painel() && painel()->isVisible(); }
};

// A line's grade changed takes the prescriptions off the old grade (the code of a keyed line is locked);
// the same grade keyed again keeps them.
TEST_F(GradeTelaTest, GradeTrocadaNaLinhaTiraAsReceitasDaAnterior)
{
    TresReceitas receitas;
    receitasPedido() = &receitas;
    abreInclusao();
    digita(S("1"));
    ASSERT_TRUE(aberto());
    painel()->ComboGrade->setCurrentIndex(0);
    QTest::keyClick(painel()->ComboGrade, Qt::Key_Return);
    QCoreApplication::processEvents();
    digita(S("3"));
    ASSERT_EQ(form->GridPDV->item(0, ColGrade)->text().left(4), S("0001"));
    for (const char *grade : {"0001", "0002"}) {
        form->GridPDV->setFocus();
        form->GridPDV->setCurrentCell(0, ColGrade);
        digita(QString::fromLatin1(grade));
    }
    EXPECT_EQ(form->GridPDV->item(0, ColGrade)->text().left(4), S("0002"));
    EXPECT_EQ(receitas.removidos, QStringList{S("000001/0001")});
    delete form.data();
    receitasPedido() = nullptr;
}

// A product with grades shows no stock before its grade is chosen; the chosen grade's stock then, and
// a grade the branch has no stock row of gets one of zeros.
TEST_F(GradeTelaTest, EstoqueDaGradeEscolhida)
{
    struct Caso
    {
        int item;
        const char *estoque;
    } casos[] = {{1, "4,000"}, {0, "0,000"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.estoque);
        abreInclusao();
        digita(S("1"));
        ASSERT_TRUE(aberto());
        EXPECT_FALSE(form->LbEstoqProd->isVisible());
        painel()->ComboGrade->setCurrentIndex(c.item);
        QTest::keyClick(painel()->ComboGrade, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->LbEstoqProd->isVisible());
        EXPECT_EQ(form->LbEstoqProd->text(), S(c.estoque));
        delete form.data();
        mensagens.limpa();
    }
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODGRADE, ESTOQUE FROM COMPPROD WHERE CODPROD = '000001' ORDER BY "
                                  "CODGRADE")),
        (QStringList{S("0001|0.0000"), S("0002|4.0000")}));
}

// A product with grades opens the panel on its grade; the confirmed grade goes into the cell with
// its own price, and the cursor to the quantity.
TEST_F(GradeTelaTest, GradeEscolhidaNoPainelComOPrecoDaGrade)
{
    struct Caso
    {
        int item;
        QString celula, preco;
    } casos[] = {{0, S("0001 | AZUL"), S("3,00")}, {1, S("0002 | VERDE"), S("7,00")}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.celula.toStdString());
        abreInclusao();
        digita(S("1"));
        ASSERT_TRUE(aberto());
        EXPECT_EQ(QApplication::focusWidget(), painel()->ComboGrade);
        ASSERT_EQ(painel()->ComboGrade->count(), 2);
        EXPECT_TRUE(painel()->ComboGrade->itemText(1).startsWith(S("0002 | VERDE")));
        EXPECT_TRUE(painel()->ComboGrade->itemText(1).endsWith(S("| 4,000")))
            << painel()->ComboGrade->itemText(1).toStdString();
        EXPECT_FALSE(painel()->btGradeSub->isEnabled());
        painel()->ComboGrade->setCurrentIndex(c.item);
        QTest::keyClick(painel()->ComboGrade, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(aberto());
        EXPECT_EQ(celula(0, ColGrade), c.celula);
        EXPECT_EQ(celula(0, ColPreco), c.preco);
        EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
        digita(S("2"));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(form->GridPDV->currentRow(), 1);
        delete form.data();
        mensagens.limpa();
    }
}

// F7 composes a sub-divided grade from its two divisions; a composition the product lacks is
// refused and the panel stays; Esc leaves it with the cursor on the grade.
TEST_F(GradeTelaTest, GradeSubDivididaConfereAComposicao)
{
    abreInclusao();
    digita(S("2"));
    ASSERT_TRUE(aberto());
    EXPECT_TRUE(painel()->btGradeSub->isEnabled());
    QTest::keyClick(painel()->ComboGrade, Qt::Key_F7);
    ASSERT_TRUE(painel()->gbGradeSub->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), painel()->Lista1);
    ASSERT_EQ(painel()->Lista1->count(), 1);
    EXPECT_EQ(painel()->Lista1->item(0)->text(), S("P | 01"));
    ASSERT_EQ(painel()->Lista2->count(), 1); // only the division-2 codes the product has
    EXPECT_EQ(painel()->Lista2->item(0)->text(), S("VERDE - 03"));

    // "0102" was never stored: typed over the combo as the divisions would compose it.
    painel()->Lista1->setCurrentRow(0);
    QTest::keyClick(painel()->Lista1, Qt::Key_Return);
    painel()->ComboGrade->setEditText(S("0102 | P AZUL"));
    painel()->btOkSub->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Esta composição de grade não existe.")});
    EXPECT_TRUE(aberto());
    EXPECT_EQ(QApplication::focusWidget(), painel()->Lista1);
    mensagens.limpa();

    painel()->Lista2->setCurrentRow(0);
    QTest::keyClick(painel()->Lista1, Qt::Key_Return);
    QTest::keyClick(painel()->Lista2, Qt::Key_Return);
    EXPECT_TRUE(painel()->ComboGrade->currentText().startsWith(S("0103")))
        << painel()->ComboGrade->currentText().toStdString();
    painel()->btOkSub->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(aberto());
    EXPECT_EQ(celula(0, ColGrade), S("0103 | P VERDE"));

    // Another line of the product, left with Esc.
    digita(S("1")); // the quantity ends the line
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    digita(S("2"));
    ASSERT_TRUE(aberto());
    QTest::keyClick(painel()->ComboGrade, Qt::Key_Escape);
    EXPECT_FALSE(aberto());
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColGrade));
}

// F9 searches the product's grades by description; a grade's bar code scanned into the combo
// picks that grade.
TEST_F(GradeTelaTest, LocalizaGradeEPorCodigoDeBarras)
{
    cx->executar(
        S("UPDATE PRODGRADE SET CODBARRA = '789000000002' WHERE CODPROD = '000001' AND CODGRADE = '0002'"));
    abreInclusao();
    digita(S("1"));
    ASSERT_TRUE(aberto());
    QTest::keyClick(painel()->ComboGrade, Qt::Key_F9);
    ASSERT_TRUE(painel()->PnPesquisaGrade->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), painel()->PesquisaGrade);
    QTest::keyClicks(painel()->PesquisaGrade, S("XYZ"));
    QTest::keyClick(painel()->PesquisaGrade, Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhuma grade encontrada.")});
    mensagens.limpa();
    painel()->PesquisaGrade->setText(S("ERD"));
    QTest::keyClick(painel()->PesquisaGrade, Qt::Key_Return);
    ASSERT_EQ(painel()->ListBoxGrades->count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), painel()->ListBoxGrades);
    QTest::keyClick(painel()->ListBoxGrades, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), painel()->btOkSub);
    painel()->btOkSub->click();
    EXPECT_FALSE(aberto());
    EXPECT_EQ(celula(0, ColGrade), S("0002 | VERDE"));

    digita(S("1"));
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    digita(S("1"));
    ASSERT_TRUE(aberto());
    painel()->ComboGrade->setEditText(S("789000000002"));
    QTest::keyClick(painel()->ComboGrade, Qt::Key_Return);
    EXPECT_FALSE(aberto());
    EXPECT_EQ(celula(1, ColGrade), S("0002 | VERDE"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// The code step with what the screen knows of the order: the fuel group of the session, the type of
// the order's operation, the kits measured by their components and a product with grades checked
// once its grade is chosen; VALIDARESTOQUEPDV "S" throughout.
TEST_F(GradeTelaTest, PassoDoCodigoComOContextoDaTela)
{
    const QString combustivel =
        S("Para esta operação só podem ser lançado produtos que não sejam do grupo de combustíveis.");
    const QString servico = S("Tipo de operação inválida para um produto de serviço.");
    const QString semEstoque = S("Estoque insuficiente.");
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    for (const char *tipo : {"1", "2", "3", "4", "A"})
        cx->executar(S("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES (:C, "
                       "'OPERACAO', :T, 'S') MATCHING (CODOPER)"),
                     {{S("C"), S("00") + QString::fromLatin1(tipo)}, {S("T"), QString::fromLatin1(tipo)}});
    produto("000020", "5"); // fuel, in stock
    cx->executar(S("UPDATE PRODUTO SET CODGRUPO = '007' WHERE CODPROD = '000020'"));
    estoque("000020", "1000");
    produto("000021", "30"); // a service, never stocked
    cx->executar(S("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000021'"));
    // Two kits without rows of their own: one whose components are there, one short of a component.
    for (const char *c : {"000010", "000011", "000012", "000013", "000014"})
        produto(c, "2");
    estoque("000011", "50");
    estoque("000012", "50");
    estoque("000014", "0");
    for (const char *k :
         {"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000011', 2)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000012', 1)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000013', '000011', 1)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000013', '000014', 1)"})
        exec(k);
    produto("000040", "8"); // no stock row

    struct Caso
    {
        const char *nome, *codigo, *tpOperacao;
        int grade; // the grade picked in the panel; -1 none
        QStringList mensagens;
        int coluna;
    } casos[] = {
        {"combustível", "20", "2", -1, {combustivel}, ColCodigo},
        {"serviço em operação 1", "21", "1", -1, {}, ColQuantidade},
        {"serviço em venda", "21", "2", -1, {servico}, ColCodigo},
        {"serviço em revenda", "21", "3", -1, {servico}, ColCodigo},
        {"serviço em operação 4", "21", "4", -1, {}, ColQuantidade},
        {"serviço em operação A", "21", "A", -1, {}, ColQuantidade},
        {"kit com os componentes", "10", "2", -1, {}, ColQuantidade},
        {"kit sem um componente", "13", "2", -1, {semEstoque}, ColCodigo},
        {"grade ainda vazia", "1", "2", -1, {}, ColGrade},
        {"grade sem estoque", "1", "2", 0, {semEstoque}, ColCodigo},
        {"grade com estoque", "1", "2", 1, {}, ColQuantidade},
        {"sem estoque em venda", "40", "2", -1, {semEstoque}, ColCodigo},
        {"sem estoque em operação A", "40", "A", -1, {}, ColQuantidade},
    };
    shell::globais().GrupoCombustivelEcf = S("007");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(S("UPDATE PARAFAT SET TPOPPAD = :T"),
                     {{S("T"), S("00") + QString::fromLatin1(c.tpOperacao)}});
        abreInclusao();
        digita(QString::fromLatin1(c.codigo));
        if (c.grade >= 0) {
            ASSERT_TRUE(aberto());
            painel()->ComboGrade->setCurrentIndex(c.grade);
            QTest::keyClick(painel()->ComboGrade, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        EXPECT_EQ(form->GridPDV->currentRow(), 0);
        EXPECT_EQ(form->GridPDV->currentColumn(), c.coluna);
        if (c.grade < 0) { // the grade column's refusal keeps the code
            EXPECT_EQ(celula(0, ColCodigo).isEmpty(), c.coluna == ColCodigo);
        }
        delete form.data();
        mensagens.limpa();
    }
}

} // namespace

// F12 from the grid hands the order to the closing through its port: 2 × 50,00 with 10 % off and
// 10,00 of freight is 100,00 to pay, 110,00 before the discount.
TEST_F(ItensPDVNFiscTest, F12EntregaOPedidoAoFechamento)
{
    produto("000007", "50");
    estoque("000007", "5");
    abreInclusao();
    digita(S("7"));
    digita(S("2"));
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFDescFretePDV *>(w);
        ASSERT_NE(d, nullptr);
        d->DescontoPerc->setFocus();
        d->DescontoPerc->selectAll();
        QTest::keyClicks(d->DescontoPerc, S("10"));
        d->Frete->setFocus();
        d->Frete->selectAll();
        QTest::keyClicks(d->Frete, S("10"));
        d->BtOkDesc->click();
    });
    QTest::keyClick(form->GridPDV, Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
    mensagens.limpa();
    EstadoPedido durante{};
    fechamento.aoEncerrar = [&](const DadosEncerramento &) { durante = form->modelo().estado(); };
    f12();
    semMensagens();
    ASSERT_EQ(fechamento.recebidos.size(), 1u);
    const DadosEncerramento &d = fechamento.recebidos.front();
    EXPECT_EQ(d.desconto.texto(2), "10.00");
    EXPECT_EQ(d.totalVenda.texto(2), "100.00");
    EXPECT_EQ(d.totalGeral.texto(2), "110.00");
    EXPECT_EQ(d.codPrazoAVista, S("000"));
    EXPECT_EQ(d.chave.codCliente, S("00000000"));
    ASSERT_EQ(d.pedido.itens.size(), 1u);
    EXPECT_EQ(d.pedido.itens.front().codProd, S("000007"));
    EXPECT_EQ(d.gravacao.botao, BotaoGravacao::Faturar);
    EXPECT_EQ(d.gravacao.opcao, S("I"));
    EXPECT_EQ(durante, EstadoPedido::Encerrando);
    // Left: the order stays on screen to be closed again.
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_EQ(celula(0, ColCodigo), S("000007"));
    EXPECT_TRUE(form->BtFaturar->isEnabled());

    // Closed: the next order starts empty.
    fechamento.resultado.vendaEncerrada = true;
    f12();
    EXPECT_EQ(fechamento.recebidos.size(), 2u);
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_EQ(celula(0, ColCodigo), QString());
}

// The credit limit of a sale on credit under CHECALIMITECLIENTE "P": over the available credit the
// order is abandoned without reaching the closing.
TEST_F(ItensPDVNFiscTest, F12LimiteDeCreditoPAbandonaOPedido)
{
    produto("000007", "100");
    estoque("000007", "5");
    exec(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, LIMITECREDITO) VALUES ('00000007', 'ANA', 'S', 1000)");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)");
    exec("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE) "
         "VALUES ('01', '001', '0001', '1', '1', '00000007', 850)");
    parametro("PARAFAT", "CHECALIMITECLIENTE", "P");
    parametro("PARAFAT", "INFCLIENTE", "S");
    abreInclusao();
    form->CodCliente2->setText(S("00000007"));
    form->MostraCliente2->setText(S("ANA"));
    form->CodPrazo->setText(S("030"));
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, ColCodigo);
    digita(S("7"));
    digita(S("2"));
    mensagens.limpa();
    f12();
    EXPECT_EQ(fechamento.recebidos.size(), 0u);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(
        mensagens.textos().front(),
        S("O valor deste documento ultrapassou o limite de crédito do cliente\"00000007 - ANA\".\rSeu "
          "limite total é de R$ 1000,00.\rSeu limite disponível é de R$ 150,00.\rO sistema não irá gerar "
          "este documento."));
    EXPECT_NE(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_EQ(celula(0, ColCodigo), QString());
}

// F12's header checks each keep the order with their own message: the sale type, the order's number
// while it is typed, and its date.
TEST_F(ItensPDVNFiscTest, F12RecusadoPeloCabecalho)
{
    produto("000007", "50");
    estoque("000007", "5");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000123')");
    exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0001', 'BALCAO')");
    struct Caso
    {
        const char *numeracaoAutomatica, *infTVenda;
        std::function<void()> prepara;
        const char *mensagem;
    } casos[] = {
        {"S", "S", [&] { form->CodTVenda->setText(S("9999")); }, "Tipo de venda não cadastrado."},
        {"N", "N", [&] { form->CodPedido->clear(); }, "Número do PDV não pode ficar em branco."},
        {"N", "N", [&] { form->CodPedido->setText(S("123")); }, "Número de Pdv já cadastrado."},
        {"S", "N",
         [&] {
             form->DataPedido->setEnabled(true);
             form->DataPedido->clear();
         },
         "Data do PDV não pode ficar em branco."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        parametro("PARAFAT", "NUMERARPDVAUTO", c.numeracaoAutomatica);
        parametro("PARAFAT", "INFTVENDA", c.infTVenda);
        abreInclusao();
        digita(S("7"));
        digita(S("2"));
        c.prepara();
        mensagens.limpa();
        f12();
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(fechamento.recebidos.empty());
        EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    }
}

// A line whose total shown is not its quantity times its price is worked out again before the closing.
TEST_F(ItensPDVNFiscTest, F12RefazTotaisDeLinhaQueNaoConferem)
{
    produto("000007", "50");
    estoque("000007", "5");
    abreInclusao();
    digita(S("7"));
    digita(S("2"));
    form->GridPDV->setItem(0, ColTotal, new QTableWidgetItem(S("999,99")));
    mensagens.limpa();
    f12();
    semMensagens();
    EXPECT_EQ(celula(0, ColTotal), S("100,00"));
    ASSERT_EQ(fechamento.recebidos.size(), 1u);
    EXPECT_EQ(fechamento.recebidos.front().totalVenda.texto(2), "100.00");
}
