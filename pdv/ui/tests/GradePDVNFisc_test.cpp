#include "pdv/MensagensPdv.h"
#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/DescFretePDV.h"
#include "products/ui/PesqProduto.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/ui/Editores.h"

#include "pdv/tests/support/BalancaFalsa.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The item grid keyed as a scanner does: the code's characters and Enter, on an inclusion.
class GradePDVNFiscTest : public teste::TelaPedido
{
};

TEST_F(GradePDVNFiscTest, AScanOfFiftyCodesEndsEachEnterOnTheNextEmptyCodeCell)
{
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    for (int n = 1; n <= 50; ++n)
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
              "VALUES (:C, :D, :R, 'S', 'UN', 2.5, 0)"),
            {{S("C"), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))},
             {S("D"), QStringLiteral("ITEM %1").arg(n)},
             {S("R"), QStringLiteral("78910000%1").arg(n, 5, 10, QLatin1Char('0'))}});
    abreInclusao();
    mensagens.limpa();
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        digita(QStringLiteral("78910000%1").arg(n, 5, 10, QLatin1Char('0')));
        ASSERT_TRUE(mensagens.mensagens().empty()) << mensagens.mensagens()[0].texto.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->GridPDV);
        EXPECT_EQ(form->GridPDV->currentRow(), n);
        EXPECT_EQ(form->GridPDV->currentColumn(), int(ColCodigo));
        EXPECT_TRUE(celula(n, ColCodigo).isEmpty());
        EXPECT_EQ(celula(n - 1, ColCodigo), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
        EXPECT_EQ(celula(n - 1, ColQuantidade), S("1,000"));
        EXPECT_EQ(celula(n - 1, ColPreco), S("2,50"));
    }
}

// As a clerk keys it: F2, Enter through the header, then the code; nobody puts the grid in focus.
TEST_F(GradePDVNFiscTest, EnterThroughTheHeaderLeavesTheCodeCellReadyForTyping)
{
    operacaoPadrao();
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000001', 'ITEM 1', '7891000000001', 'S', 'UN', 2.5, 0)"));
    form = new TFPDVNFisc(*cx);
    form->resize(1100, 600);
    form->show();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    QWidget *alvo = QApplication::focusWidget();
    QTest::keyClick(alvo && form->isAncestorOf(alvo) ? alvo : form.data(), Qt::Key_F2);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    QStringList caminho;
    for (int n = 0; n < 12 && QApplication::focusWidget() != form->GridPDV; ++n) {
        QWidget *f = QApplication::focusWidget();
        caminho << (f ? f->objectName() : S("-"));
        QTest::keyClick(f ? f : form.data(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    ASSERT_EQ(QApplication::focusWidget(), form->GridPDV) << caminho.join(u' ').toStdString();
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColCodigo)) << caminho.join(u' ').toStdString();
    digita(S("7891000000001"));
    EXPECT_EQ(celula(0, ColCodigo), S("000001"));
    EXPECT_EQ(celula(0, ColQuantidade), S("1,000"));
}

TEST_F(GradePDVNFiscTest, EnterPerColumnRefusalsInsertAndDelete)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    abreInclusao();
    mensagens.limpa();
    digita(S("999"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Código não cadastrado."));
    EXPECT_TRUE(celula(0, ColCodigo).isEmpty());
    mensagens.limpa();

    digita(S("7")); // without the automatic inclusion the quantity comes next
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
    EXPECT_EQ(celula(0, ColDescricao), S("CANETA"));
    digita(S("0"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Quantidade deve ser maior que zero."));
    mensagens.limpa();
    QTest::keyClick(form->GridPDV, Qt::Key_Insert);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
    mensagens.limpa();
    digita(S("2"));
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    EXPECT_EQ(celula(0, ColTotal), S("6,00"));

    form->GridPDV->setCurrentCell(0, ColCodigo);
    mensagens.resposta = true;
    QTest::keyClick(form->GridPDV, Qt::Key_Delete);
    EXPECT_EQ(form->GridPDV->rowCount(), 1); // with the title: two rows
    EXPECT_TRUE(celula(0, ColCodigo).isEmpty());
}

// F11 writes the keyed order and the next order starts on a clean screen; a line the checks refuse writes
// nothing and keeps the order on screen with the message.
TEST_F(GradePDVNFiscTest, F11GravaOPedidoDigitadoERecusaDeLinhaNaoGravaNada)
{
    for (const char *c : {"000007", "000008"})
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES (:C, :C, 'S', 'UN', 'UN', 'M', 1, 3, 0, 'P')"),
            {{S("C"), QString::fromLatin1(c)}});
    for (const char *c : {"000007", "000008"})
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:C, '01', '0000', 5)"),
            {{S("C"), QString::fromLatin1(c)}});
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    parametro("PARAFAT", "TPOPPAD", "001");
    auto keyaPedido = [&] {
        abreInclusao();
        mensagens.limpa();
        digita(S("7"));
        digita(S("2"));
        digita(S("8"));
        digita(S("1"));
        ASSERT_TRUE(mensagens.mensagens().empty()) << mensagens.mensagens()[0].texto.toStdString();
        ASSERT_EQ(celula(1, ColCodigo), S("000008"));
    };
    auto contagem = [&](const char *tabela) {
        return teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela)))
            .value(0);
    };

    // The second product's stock went to another sale while the order was keyed: refused before
    // anything is written.
    keyaPedido();
    cx->executar(S("UPDATE COMPPROD SET ESTOQUE = 0 WHERE CODPROD = '000008'"));
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Estoque insuficiente para o produto 000008 - 0000 | GRADE PADRÃO."));
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_EQ(celula(1, ColCodigo), S("000008"));
    EXPECT_EQ(contagem("PEDIDOC"), S("0"));
    EXPECT_EQ(contagem("PEDIDOI"), S("0"));
    delete form.data();
    mensagens.limpa();

    cx->executar(S("UPDATE COMPPROD SET ESTOQUE = 5 WHERE CODPROD = '000008'"));
    keyaPedido();
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_TRUE(celula(0, ColCodigo).isEmpty());
    EXPECT_EQ(contagem("PEDIDOC"), S("1"));
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOI ORDER BY CODPROD")),
        (QStringList{S("000007|2.0000|3.0000"), S("000008|1.0000|3.0000")}));
    // Without the operation row the order takes the default operation.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODOPER FROM PEDIDOC")), QStringList{S("001")});
}

// A saved alteration returns to the consultation of the order as now stored, its buttons those of a
// loaded order; a saved new order makes way for the next one.
TEST_F(GradePDVNFiscTest, AlteracaoGravadaVoltaAConsultaDoPedido)
{
    cx->executar(S(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
        "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, 0, "
        "'P')"));
    cx->executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', 50)"));
    parametro("PARAFAT", "TPOPPAD", "001");
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("2"));
    ASSERT_TRUE(form->executa(ComandoPedido::Gravar));
    ASSERT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    const QString numero = teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")).value(0);
    ASSERT_FALSE(numero.isEmpty());

    ASSERT_TRUE(form->executa(ComandoPedido::Voltar));
    ASSERT_TRUE(form->executa(ComandoPedido::Alterar));
    form->CodPedido->setFocus();
    digita(numero);
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, ColQuantidade);
    digita(S("5"));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    mensagens.limpa();
    ASSERT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Consulta);
    EXPECT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_EQ(form->CodPedido->text(), S("00") + numero);
    EXPECT_EQ(celula(0, ColCodigo), S("000007"));
    EXPECT_EQ(celula(0, ColQuantidade), S("5,000"));
    EXPECT_EQ(form->textoStatus(0), S("Consulta"));
    EXPECT_TRUE(form->BtAlt->isEnabled());
    EXPECT_FALSE(form->BtInc->isEnabled());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT QUANTIDADE FROM PEDIDOI")), QStringList{S("5.0000")});
}

// F11 with quick billing: without a payment term it is refused with the term focused and nothing
// written; with the cash term the order is billed and its closing record carries the screen's total.
TEST_F(GradePDVNFiscTest, F11FaturamentoRapidoPedePrazoEFatura)
{
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
          "FATORCONVERSAO, "
          "PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, 0, 'P')"));
    cx->executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', 5)"));
    parametro("PARAFAT", "FATURARPDVNOF11", "S");
    parametro("PARACAD", "LIQUIDARDOCAVISTAREC", "2");
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("2"));
    ASSERT_TRUE(mensagens.mensagens().empty()) << mensagens.mensagens()[0].texto.toStdString();
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O pedido não tem condição de pagamento.\rInforme a condição de "
                            "pagamento para o faturamento rápido.")});
    EXPECT_EQ(QApplication::focusWidget(), form->CodPrazo);
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_TRUE(form->BtGravar->isEnabled());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});

    // Without an operation the bill would go without its cash entry: refused, nothing written.
    mensagens.limpa();
    form->CodPrazo->setText(S("000"));
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(kMsgOperacaoVendaNaoCadastrada))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});

    mensagens.limpa();
    operacaoPadrao();
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT FATURADO, TIPOENCERRAMENTO FROM PEDIDOC")),
              QStringList{S("S|1")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPRAZO, VLRDINHEIRO, VLRRECEBER FROM ENCEFAT")),
              QStringList{S("000|6.0000|0.0000")});
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
}

// Above the client's credit limit the save stops with the release password shown and focused; the
// right password typed there saves the order with the button that was pressed.
TEST_F(GradePDVNFiscTest, LimiteDeCreditoPedeSenhaDeLiberacaoQueGrava)
{
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
          "FATORCONVERSAO, "
          "PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, 0, 'P')"));
    cx->executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', 5)"));
    cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000007', 'ANA', 5)"));
    cx->executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, 30)"));
    parametro("PARAFAT", "CHECALIMITECLIENTE", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("2"));
    form->CodCliente2->setText(S("00000007"));
    form->CodPrazo->setText(S("030"));
    mensagens.limpa();
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(
        S("O valor deste documento ultrapassou o limite de crédito do cliente \"00000007 - ANA\".")))
        << mensagens.mensagens()[0].texto.toStdString();
    EXPECT_TRUE(form->SenhaLib->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->SenhaLib);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});

    mensagens.limpa();
    digita(S("LIBERA"));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODCLIENTE, CODPRAZO FROM PEDIDOC")),
              QStringList{S("00000007|030")});
    EXPECT_FALSE(form->SenhaLib->isVisible());
}

// A resolved product's price is the price rules' (its promotion on the working date); Down in the
// price column goes to the next type the user may use, and a later line of the product takes the
// earlier line's price.
TEST_F(GradePDVNFiscTest, PrecoDaLinhaPromocaoTipoSeguinteEPrecoDaLinhaAnterior)
{
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, PRECO2, PRECO3, GRADE) "
          "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 4, 5, 0)"));
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, PRECOPROMO, DATAINIPROMO, "
          "DATAFIMPROMO, GRADE) VALUES ('000008', 'LAPIS', 'S', 'UN', 3, 2, '2026-03-01', '2026-03-31', 0)"));
    cx->executar(S("UPDATE CADUSUA SET PRECOSAALTERAR = '1/2/' WHERE USUARIO = 'JOSE'"));
    parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S"); // the product stands on two lines
    parametro("PARAFAT", "ALTERAPRECOPDV", "M");
    parametro("PARAFAT", "USUARIOALTPRECO", "JOSE");
    abreInclusao();
    mensagens.limpa();
    digita(S("8"));
    digita(S("1"));
    digita(QString()); // the price as filled
    EXPECT_EQ(celula(0, ColPreco), S("2,00"));
    EXPECT_EQ(celula(0, ColTipoPreco), S("5"));
    digita(S("7"));
    digita(S("1"));
    digita(QString());
    EXPECT_EQ(celula(1, ColPreco), S("3,00"));
    EXPECT_EQ(celula(1, ColTipoPreco), S("1"));
    ASSERT_TRUE(mensagens.mensagens().empty()) << mensagens.mensagens()[0].texto.toStdString();

    form->GridPDV->setCurrentCell(1, ColPreco);
    QTest::keyClick(form->GridPDV, Qt::Key_Down);
    EXPECT_EQ(celula(1, ColPreco), S("4,00"));
    EXPECT_EQ(celula(1, ColTipoPreco), S("2"));
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    QTest::keyClick(form->GridPDV, Qt::Key_Down); // type 3 is not the user's
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Este usuário não tem permissão para utilizar este tipo de preço."));
    EXPECT_EQ(celula(1, ColPreco), S("4,00"));
    mensagens.limpa();

    form->GridPDV->setCurrentCell(2, ColCodigo);
    digita(S("7"));
    digita(S("1"));
    EXPECT_EQ(celula(2, ColPreco), S("4,00"));
}

// Down moves the price type only where prices are chosen ("M", "X") by one who may change them; a
// line at cost (type 10) keeps its price.
TEST_F(GradePDVNFiscTest, SetaParaBaixoSoOndeOPrecoEEscolhido)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, PRECO2, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 4, 0)"));
    cx->executar(S("UPDATE CADUSUA SET PRECOSAALTERAR = '1/2/' WHERE USUARIO = 'JOSE'"));
    const struct
    {
        const char *altera;
        bool usuario;
        const char *tipo, *preco, *tipoDepois;
    } casos[] = {
        {"", true, "1", "3,00", "1"},    {"N", true, "1", "3,00", "1"}, {"S", true, "1", "3,00", "1"},
        {"M", false, "1", "3,00", "1"},  {"M", true, "1", "4,00", "2"}, {"X", true, "1", "4,00", "2"},
        {"M", true, "10", "3,00", "10"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.altera) + (c.usuario ? " usuário " : " sem direito ") + c.tipo);
        parametro("PARAFAT", "ALTERAPRECOPDV", c.altera);
        parametro("PARAFAT", "USUARIOALTPRECO", c.usuario ? "JOSE" : "MARIA");
        abreInclusao();
        mensagens.limpa();
        digita(S("7"));
        digita(S("1"));
        if (form->GridPDV->currentRow() == 0)
            digita(QString()); // the price as filled
        ASSERT_EQ(form->GridPDV->currentRow(), 1);
        form->GridPDV->setItem(0, ColTipoPreco, new QTableWidgetItem(QString::fromLatin1(c.tipo)));
        form->GridPDV->setCurrentCell(0, ColPreco);
        QTest::keyClick(form->GridPDV, Qt::Key_Down);
        EXPECT_EQ(celula(0, ColPreco), QString::fromLatin1(c.preco));
        EXPECT_EQ(celula(0, ColTipoPreco), QString::fromLatin1(c.tipoDepois));
        EXPECT_EQ(form->TotalGeral->text(), QString::fromLatin1(c.preco));
        EXPECT_EQ(form->GridPDV->currentRow(), 0) << "the key is taken";
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        delete form.data();
    }
}

// F9 opens the discount and freight dialog; what it gives back comes off the total shown and is
// saved with the order.
TEST_F(GradePDVNFiscTest, F9DescontoEFreteNoTotalEGravadosComOPedido)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("2"));
    EXPECT_EQ(form->TotalGeral->text(), S("6,00"));
    bool aberto = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFDescFretePDV *>(w);
        ASSERT_NE(d, nullptr);
        aberto = true;
        for (auto [campo, texto] : {std::pair{d->DescontoPerc, "10"}, std::pair{d->Frete, "1"}}) {
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(texto));
        }
        d->BtOkDesc->click();
    });
    QTest::keyClick(form->GridPDV, Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aberto && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(form->TotalGeral->text(), S("6,40"));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT DESCONTOPERC, FRETE FROM PEDIDOC")),
              QStringList{S("10.0000|1.0000")});
}

// A completed line runs the line checks: a quantity above the stock is refused on its Enter and
// the cursor stays on the line.
TEST_F(GradePDVNFiscTest, LinhaConcluidaPassaPelasChecagensDaLinha)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    cx->executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', 5)"));
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("6"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Estoque insuficiente.")});
    EXPECT_EQ(form->GridPDV->currentRow(), 0);
    mensagens.limpa();
    digita(S("5"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
}

} // namespace

// Enter on the code looks the text up as an old reference first; a changed code takes the new
// product's price and type, an unchanged one keeps the line's.
TEST_F(GradePDVNFiscTest, CodigoPelaReferenciaAntigaEPrecoDoCodigoMantido)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'CAN-NOVA', 'S', 'UN', 3, 0)"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000008', 'LAPIS', 'S', 'UN', 2, 0)"));
    cx->executar(S("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('CAN-VELHA', "
                   "'CAN-NOVA')"));
    cx->executar(S("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('SUMIU', "
                   "'NAO-HA')"));
    abreInclusao();
    mensagens.limpa();
    struct Caso
    {
        const char *digitado, *codigo, *mensagem;
    };
    for (const Caso &k : {Caso{"SUMIU", "", "Código não cadastrado."}, Caso{"can-velha", "000007", ""}}) {
        SCOPED_TRACE(k.digitado);
        form->GridPDV->setCurrentCell(0, ColCodigo);
        form->GridPDV->setItem(0, ColCodigo, nullptr);
        digita(QString::fromLatin1(k.digitado));
        EXPECT_EQ(celula(0, ColCodigo), QString::fromLatin1(k.codigo));
        EXPECT_EQ(mensagens.textos().join(u'|'), QString::fromUtf8(k.mensagem));
        mensagens.limpa();
    }
    digita(S("1"));
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    // The price typed over is kept on an unchanged code; another code takes its own.
    form->GridPDV->setItem(0, ColPreco, new QTableWidgetItem(S("2,75")));
    form->GridPDV->setCurrentCell(0, ColCodigo);
    digita(S(""));
    EXPECT_EQ(celula(0, ColPreco), S("2,75"));
    form->GridPDV->setItem(0, ColCodigo, new QTableWidgetItem(S("8")));
    form->GridPDV->setCurrentCell(0, ColCodigo);
    digita(S(""));
    EXPECT_EQ(celula(0, ColCodigo), S("000008"));
    EXPECT_EQ(celula(0, ColPreco), S("2,00"));
    EXPECT_EQ(celula(0, ColTipoPreco), S("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// Past the lines the printout holds the seller is asked once per order: No empties the line being
// keyed, Yes is kept until the order ends.
TEST_F(GradePDVNFiscTest, PerguntaDeMaximoDeItensUmaVezPorPedido)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    cx->executar(S("DELETE FROM TABPDV"));
    cx->executar(S("INSERT INTO TABPDV (POSICAO, NOME, TAMANHO) VALUES (1, 'Qtd. De Itens', 2)"));
    parametro("PARAFAT", "AVISAQTEITENSPDV", "S");
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S"); // the product scanned twice
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    digita(S("7"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_EQ(form->GridPDV->currentRow(), 2);
    const QString pergunta = S("A quantidade máxima de itens foi atingida.\rDeseja continuar?");
    mensagens.resposta = false;
    digita(S("7"));
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta});
    EXPECT_TRUE(celula(2, ColCodigo).isEmpty());
    EXPECT_EQ(form->GridPDV->currentRow(), 2);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColCodigo));
    mensagens.limpa();
    mensagens.resposta = true;
    digita(S("7"));
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta}); // refused before: asked again
    EXPECT_EQ(celula(2, ColCodigo), S("000007"));
    mensagens.limpa();
    digita(S("7"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << "once per order";
    EXPECT_EQ(celula(3, ColCodigo), S("000007"));
}

// Enter on an empty code opens the product search; the product chosen is keyed as the code.
TEST_F(GradePDVNFiscTest, CodigoVazioAbreAPesquisaDeProdutos)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA AZUL', 'S', 'UN', 3, 0)"));
    abreInclusao();
    mensagens.limpa();
    bool aberta = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<produtos::TFPesqProduto *>(w);
        ASSERT_NE(d, nullptr);
        aberta = true;
        d->EdtDescProd->setFocus();
        d->EdtDescProd->setText(S("CANETA"));
        QTest::keyClick(d->EdtDescProd, Qt::Key_Return);
        QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Return);
    });
    QTest::keyClick(form->GridPDV, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aberta && !QApplication::activeModalWidget(); }));
    QApplication::setActiveWindow(form);
    EXPECT_EQ(celula(0, ColCodigo), S("000007"));
    EXPECT_EQ(celula(0, ColDescricao), S("CANETA AZUL"));
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

    // Left without a choice: nothing keyed.
    ASSERT_EQ(QApplication::focusWidget(), form->GridPDV);
    digita(S("1"));
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    bool deixada = false;
    teste::quandoModal([&](QWidget *w) {
        deixada = true;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(form->GridPDV, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deixada && !QApplication::activeModalWidget(); }));
    QApplication::setActiveWindow(form);
    EXPECT_TRUE(celula(1, ColCodigo).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->GridPDV);
}

// A product chosen in the search on an order with a second sale number takes the last price
// released for that number.
TEST_F(GradePDVNFiscTest, PesquisaComSegundoNumeroTomaOPrecoLiberado)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA AZUL', 'S', 'UN', 3, 0)"));
    for (const char *r :
         {"('55', '98', '000007', '2026-03-01', 2.5)", "('55', '98', '000007', '2026-03-05', 2.4)",
          "('55', '55', '000007', '2026-03-06', 1)", "('56', '98', '000007', '2026-03-07', 1)"})
        cx->executar(S("INSERT INTO LIBERAPRECODESC (CODVENDA, TIPOVENDA, CODPROD, DATAAUTORIZACAO, PRECO) "
                       "VALUES ") +
                     QString::fromLatin1(r));
    parametro("PARAFAT", "ALTERAPRECOPDV", "N");
    for (const char *numero : {"55", ""}) {
        SCOPED_TRACE(numero);
        abreInclusao();
        form->PedidoCliente->setText(QString::fromLatin1(numero));
        mensagens.limpa();
        bool aberta = false;
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<produtos::TFPesqProduto *>(w);
            ASSERT_NE(d, nullptr);
            aberta = true;
            d->EdtDescProd->setFocus();
            d->EdtDescProd->setText(S("CANETA"));
            QTest::keyClick(d->EdtDescProd, Qt::Key_Return);
            QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Return);
        });
        QTest::keyClick(form->GridPDV, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aberta && !QApplication::activeModalWidget(); }));
        QApplication::setActiveWindow(form);
        EXPECT_EQ(celula(0, ColCodigo), S("000007"));
        EXPECT_EQ(celula(0, ColPreco), *numero ? S("2,40") : S("3,00"));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        delete form.data();
    }
}

// A reference several products share lists them over the screen (where the settings ask for it):
// Enter keys the chosen one, Esc drops the code.
TEST_F(GradePDVNFiscTest, ReferenciaDeVariosProdutosOfereceAEscolha)
{
    for (const char *c : {"000007", "000008"})
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
              "VALUES (:C, :C, 'CAMISA', 'S', 'UN', 3, 0)"),
            {{S("C"), QString::fromLatin1(c)}});
    parametro("PARAPESQ", "GRIDREFREP", "S");
    cx->executar(S("UPDATE PARAPESQ SET CHAVE1 = 'Referência', CHAVE2 = 'Código Produto'"));
    abreInclusao();
    mensagens.limpa();
    digita(S("CAMISA"));
    ASSERT_TRUE(form->GridProdRef->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->GridProdRef);
    ASSERT_EQ(form->GridProdRef->rowCount(), 2);
    EXPECT_EQ(form->GridProdRef->horizontalHeaderItem(0)->text(), S("Referência"));
    EXPECT_EQ(form->GridProdRef->item(0, 8)->text(), S("000007"));
    EXPECT_EQ(form->GridProdRef->item(0, 9)->text(), S("0")); // no stock row
    QTest::keyClick(form->GridProdRef, Qt::Key_Down);
    QTest::keyClick(form->GridProdRef, Qt::Key_Return);
    EXPECT_FALSE(form->GridProdRef->isVisible());
    EXPECT_EQ(celula(0, ColCodigo), S("000008"));
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColQuantidade));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

    digita(S("1"));
    ASSERT_EQ(form->GridPDV->currentRow(), 1);
    digita(S("CAMISA"));
    ASSERT_TRUE(form->GridProdRef->isVisible());
    QTest::keyClick(form->GridProdRef, Qt::Key_Escape);
    EXPECT_FALSE(form->GridProdRef->isVisible());
    EXPECT_TRUE(celula(1, ColCodigo).isEmpty());
    EXPECT_TRUE(celula(1, ColGrade).isEmpty()); // an empty line stays empty
    EXPECT_EQ(QApplication::focusWidget(), form->GridPDV);
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
}

// The pick list prices each product as a line would be: by the sale type's column, a kit by its
// components.
TEST_F(GradePDVNFiscTest, ListaDaReferenciaComOPrecoDeVenda)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, PRECO2, "
                   "GRADE) VALUES ('000007', 'CAMISA', 'CAMISA', 'S', 'UN', 3, 4, 0)"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, PRECO2, "
                   "GRADE) VALUES ('000009', 'CAMISA KIT', 'CAMISA', 'S', 'UN', 9, 9, 0)"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, PRECO2, GRADE) "
                   "VALUES ('000008', 'BOTAO', 'S', 'UN', 1.25, 1.25, 0)"));
    cx->executar(S("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000009', '000008', 2)"));
    cx->executar(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0001', 'ATACADO', 2)"));
    parametro("PARAPESQ", "GRIDREFREP", "S");
    cx->executar(S("UPDATE PARAPESQ SET CHAVE1 = 'Referência', CHAVE2 = 'Código Produto'"));
    const struct
    {
        const char *tipoVenda, *precoKit, *preco, *precoKitLista;
    } casos[] = {
        {"", "0", "3,00", "9,00"},
        {"0001", "0", "4,00", "9,00"},
        {"", "1", "3,00", "2,50"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipoVenda) + " " + c.precoKit);
        parametro("PARAPDV", "PRECOKIT", c.precoKit);
        abreInclusao();
        form->CodTVenda->setText(QString::fromLatin1(c.tipoVenda));
        if (*c.tipoVenda)
            form->usarPrecoTipoVenda = 2;
        mensagens.limpa();
        digita(S("CAMISA"));
        ASSERT_TRUE(form->GridProdRef->isVisible());
        ASSERT_EQ(form->GridProdRef->rowCount(), 2);
        EXPECT_EQ(form->GridProdRef->item(0, 4)->text(), QString::fromLatin1(c.preco));
        EXPECT_EQ(form->GridProdRef->item(1, 4)->text(), QString::fromLatin1(c.precoKitLista));
        delete form.data();
    }
}

// A "KG" product on a check-out scale takes the weight read as its quantity, confirmed on the
// quantity column; a scale that gives none refuses with the quantity to type.
TEST_F(GradePDVNFiscTest, BalancaDeCheckOutDaAQuantidade)
{
    struct BalancaFalsa : TBalanca
    {
        Decimal peso;
        bool falha = false;
        Decimal FLePeso() override
        {
            if (falha)
                throw ErroConexaoBalanca();
            return peso;
        }
    };
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'QUEIJO', 'S', 'KG', 30, 0)"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000008', 'PAO', 'S', 'UN', 1, 0)"));
    parametro("PARAFAT", "MODELOBALANCAPDV", "1");
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    // The libraries the screen loads itself, from the files Corvane.ini names beside the program.
    QTemporaryDir programa;
    static_cast<shell::Sessao &>(shell::globais()).DiretorioExecutavel = programa.path() + u'/';
    const auto ini = [&](const QString &texto) {
        QFile f(QDir(programa.path()).filePath(S("Corvane.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    };
    enum Balanca
    {
        Falsa,   // the screen's scale replaced by BalancaFalsa
        Nenhuma, // the model-family library, none where the settings say
        PcScale, // the stand-in libraries the settings name
        Toledo,
    };
    const struct
    {
        const char *codigo;
        Balanca balanca;
        bool falha;
        const char *peso, *quantidade;
        QString mensagem;
        int coluna;
    } casos[] = {
        {"7", Falsa, false, "0.75", "0,750", {}, ColQuantidade},
        {"7", Falsa, true, "0", "0,000", S("Não foi possivel conectar-se à balança."), ColQuantidade},
        {"7", Falsa, false, "0", "0,000",
         S("Balança não se encontra configurada corretamente.\rNão foi possível ler o peso. Informe a "
           "quantidade."),
         ColQuantidade},
        {"7", Nenhuma, false, "0", "0,000",
         S("Balança não se encontra configurada corretamente.\rNão foi possível carregar a biblioteca "
           "PCSCALE.DLL!\rA Balança pode não funcionar corretamente.\rArquivo: ") +
             QDir(programa.path()).filePath(S("libpcscale.so")) + S(" (arquivo não encontrado)"),
         ColQuantidade},
        {"7", PcScale, false, "1250", "1,250", {}, ColQuantidade},
        {"7", Toledo, false, "00500", "0,500", {}, ColQuantidade},
        {"7", Toledo, true, "0", "0,000", S("Não foi possivel conectar-se à balança."), ColQuantidade},
        {"8", Falsa, false, "0.75", "1,000", {}, ColCodigo}, // not weighed: one Enter includes it
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.mensagem.toStdString());
        servicosPdv() = {};
        mensagens.limpa();
        parametro("PARATLM", "TIPOBALANCA", c.balanca == Toledo ? "1" : "0");
        parametro("PARATLM", "PORTABALANCA", "1");
        ini(S("[Balanca]\nBibliotecaPcScale=%1\nBibliotecaToledo=%2\n")
                .arg(c.balanca == PcScale ? teste::kBalancaPcScaleFalsa : QString(),
                     teste::kBalancaToledoFalsa));
        teste::BalancaFalsa pcScale(teste::kBalancaPcScaleFalsa), toledo(teste::kBalancaToledoFalsa);
        pcScale.define("nome", "BALANCA XX BP 15");
        pcScale.define("info1", c.peso);
        toledo.define("abre", c.falha ? "-2" : "0");
        toledo.define("peso", c.peso);
        if (c.balanca == Falsa)
            servicosPdv().balanca = [&c] {
                auto b = std::make_unique<BalancaFalsa>();
                b->peso = D(c.peso);
                b->falha = c.falha;
                return b;
            };
        abreInclusao();
        mensagens.limpa();
        digita(QString::fromLatin1(c.codigo));
        EXPECT_EQ(mensagens.textos().join(u'|'), c.mensagem);
        EXPECT_EQ(celula(0, ColQuantidade), QString::fromLatin1(c.quantidade));
        EXPECT_EQ(form->GridPDV->currentColumn(), c.coluna);
        if (c.balanca == Toledo) {
            EXPECT_TRUE(toledo.chamadas().startsWith(S("AbrePorta(1,2,0,2)")));
        }
        delete form.data();
    }
}

// Enter in the grade column: the product's grade with its description and price, an unknown one
// refused on the column.
TEST_F(GradePDVNFiscTest, ColunaDaGrade)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CAMISA', 'S', 'UN', 30, 1)"));
    cx->executar(S("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')"));
    cx->executar(S("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')"));
    cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000007', '0001', 35)"));
    cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000007', '0002', 0)"));
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    ASSERT_EQ(form->GridPDV->currentColumn(), int(ColGrade));
    const struct
    {
        const char *grade, *texto, *preco, *mensagem;
        int coluna;
    } casos[] = {
        {"9", "", "30,00", "Grade não cadastrada para este produto.", ColGrade},
        {"1", "0001 | AZUL", "35,00", "", ColQuantidade},
        {"2", "0002 | VERDE", "30,00", "", ColQuantidade},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade);
        form->GridPDV->setCurrentCell(0, ColGrade); // typing replaces the grade shown
        form->GridPDV->setItem(0, ColPreco, new QTableWidgetItem(S("30,00")));
        digita(QString::fromLatin1(c.grade));
        EXPECT_EQ(mensagens.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(celula(0, ColGrade), QString::fromUtf8(c.texto));
        EXPECT_EQ(celula(0, ColPreco), QString::fromLatin1(c.preco));
        EXPECT_EQ(form->GridPDV->currentColumn(), c.coluna);
        mensagens.limpa();
    }
}

// Delete asks the cancel password where the settings want one; a wrong one keeps the line.
TEST_F(GradePDVNFiscTest, ExclusaoPedeASenhaDeCancelamento)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    parametro("PARATLM", "PEDESENHASAIDAPDV", "S");
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S"); // the product scanned twice
    seguranca::PDefineSenhaLiberacao(*cx, S("ABC"));
    abreInclusao();
    digita(S("7"));
    digita(S("7"));
    mensagens.limpa();
    mensagens.resposta = true;
    for (const char *senha : {"XYZ", "abc"}) {
        SCOPED_TRACE(senha);
        QString rotulo;
        teste::quandoModal([&](QWidget *w) {
            auto *e = w->findChild<QLineEdit *>(S("Senha"));
            ASSERT_NE(e, nullptr);
            for (const QLabel *l : w->findChildren<QLabel *>())
                rotulo += l->text();
            QTest::keyClicks(e, QString::fromLatin1(senha));
            QTest::keyClick(e, Qt::Key_Return);
        });
        form->GridPDV->setCurrentCell(0, ColCodigo);
        QTest::keyClick(form->GridPDV, Qt::Key_Delete);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
        EXPECT_EQ(rotulo, S("Digite a senha para a exclusão"));
    }
    EXPECT_EQ(mensagens.textos(), (QStringList{S("Confirma exclusão do item?"), S("Senha inválida."),
                                               S("Confirma exclusão do item?")}));
    EXPECT_EQ(celula(0, ColCodigo), S("000007"));
    EXPECT_TRUE(celula(1, ColCodigo).isEmpty());
    EXPECT_EQ(form->TotalGeral->text(), S("3,00"));
}

// Where the cancel password is the supervisor's, Delete asks his release: refused, the line stays;
// released, it goes and the release is logged under him.
TEST_F(GradePDVNFiscTest, ExclusaoComLiberacaoDoSupervisor)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    cx->executar(S("UPDATE OR INSERT INTO PARAMPDV (CODEMPRESA, TIPOSENHAAOCANCELAR) VALUES ('01', 1) "
                   "MATCHING (CODEMPRESA)"));
    parametro("PARATLM", "PEDESENHASAIDAPDV", "S");
    parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S"); // the product stands on two lines
    parametro("PARATLM", "PDVINCLUIPRODAUTO", "S");
    abreInclusao();
    digita(S("7"));
    digita(S("7"));
    mensagens.resposta = true;
    for (bool autoriza : {false, true}) {
        SCOPED_TRACE(autoriza);
        mensagens.limpa();
        bool pediu = false;
        teste::quandoModal([&](QWidget *w) {
            auto *a = qobject_cast<seguranca::TFSenhaAlcada *>(w);
            ASSERT_NE(a, nullptr);
            pediu = true;
            a->Autorizado = autoriza;
            a->Usuario = autoriza ? S("JOAO") : QString();
            autoriza ? a->accept() : a->reject();
        });
        form->GridPDV->setCurrentCell(0, ColCodigo);
        QTest::keyClick(form->GridPDV, Qt::Key_Delete);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pediu && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão do item?")});
        EXPECT_EQ(celula(0, ColCodigo), S("000007"));
        EXPECT_EQ(celula(1, ColCodigo), autoriza ? QString() : S("000007"));
        EXPECT_EQ(form->TotalGeral->text(), autoriza ? S("3,00") : S("6,00"));
    }
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOMETAB, USUARIO, OBSERVACAO FROM MOVLOG")),
              QStringList{S("PEDIDOC|JOAO|Cancelamento de pedido - Usuario Logado: JOSE")});
}

// The branch's settings refuse loose items and items without a cost on the code's Enter.
TEST_F(GradePDVNFiscTest, ItensAvulsosESemCustoRecusadosPelosAjustes)
{
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0)"));
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
                   "VALUES ('000008', 'LAPIS', 'S', 'UN', 3, 0)"));
    cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                   "VALUES ('000008', '01', '0000', 5, 1.5)"));
    parametro("PARAPDV", "BLOQUEIAITENSSEMCUSTO", "S");
    abreInclusao();
    mensagens.limpa();
    digita(S("7"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Este produto não possui preço de custo.")});
    EXPECT_TRUE(celula(0, ColCodigo).isEmpty());
    mensagens.limpa();
    digita(S("8"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(celula(0, ColCodigo), S("000008"));
}
