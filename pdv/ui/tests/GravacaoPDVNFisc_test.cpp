#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/InfTroco.h"
#include "pdv/ui/PanelCliente.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/ui/UtilForms.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace pdv;

namespace {

// The save's dialogs and releases on an inclusion of one product of 3,00 keyed twice (6,00), for the
// client ANA whose credit limit is 5,00 on a 30-day term.
class GravacaoPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        cx->executar(S(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
            "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, "
            "0, 'P')"));
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', "
              "'0000', 50)"));
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO, CODPRAZO) VALUES ('00000007', "
                       "'ANA', 5, '030')"));
        cx->executar(S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 "
                       "DIAS', 0, 30)"));
        parametro("PARAFAT", "TPOPPAD", "001");
    }
    // Inclusion with one line of 2 × 000007 keyed.
    void abreInclusao()
    {
        TelaPedido::abreInclusao();
        digita(S("7"));
        digita(S("2"));
        semMensagens();
    }
    // ANA on the 30-day term, above her limit: the save stops asking for the release.
    void paraNoLimite()
    {
        parametro("PARAFAT", "CHECALIMITECLIENTE", "S");
        abreInclusao();
        form->CodCliente2->setText(S("00000007"));
        form->CodPrazo->setText(S("030"));
        EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        ASSERT_TRUE(form->BtLiberacao->isVisible());
        mensagens.limpa();
    }
    static void digitaEm(QWidget *w, const QString &texto)
    {
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QStringList pedidos() const
    {
        return teste::linhasTexto(*cx, S("SELECT CODCLIENTE, CODPRAZO FROM PEDIDOC"));
    }
};

// "&Libera" writes the credit release request and shows its code; until the manager approves it the
// save is refused, afterwards F11 saves.
TEST_F(GravacaoPDVNFiscTest, LiberacaoRemotaDoCreditoGravaDepoisDeAprovada)
{
    paraNoLimite();
    form->BtLiberacao->click();
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, CODSENHA, STATUS FROM "
                                        "LIBERAPEDIDO")),
              QStringList{S("00000001|55|01|06|R")});
    EXPECT_EQ(form->LbSenha->text(), S("Código de liberação : 00000001\nInforme ao gerente"));
    EXPECT_EQ(QApplication::focusWidget(), form->SenhaLib);
    const QString dados = teste::linhasTexto(*cx, S("SELECT DADOS FROM LIBERAPEDIDO")).value(0);
    EXPECT_TRUE(dados.startsWith(S("Nº Liberação: 00000001"))) << dados.toStdString();
    EXPECT_TRUE(dados.contains(S("00000007 ANA"))) << dados.toStdString();

    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Senha inválida.")});
    EXPECT_TRUE(pedidos().empty());
    mensagens.limpa();

    cx->executar(S("UPDATE LIBERAPEDIDO SET STATUS = 'A'"));
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(pedidos(), QStringList{S("00000007|030")});
    EXPECT_TRUE(form->LbSenha->text().isEmpty());
    EXPECT_FALSE(form->liberacaoRemota.pedida()) << "the next order asks again";
}

// Enter on the empty release password: an approved request releases as the password would and runs
// the button that stopped; a sale's release says so.
TEST_F(GravacaoPDVNFiscTest, EnterNaSenhaComARequisicaoAprovadaGrava)
{
    struct Caso
    {
        const char *motivo;
        QStringList mensagens;
    };
    const Caso casos[] = {{"06", {}}, {"02", {S("Venda liberada.")}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.motivo);
        cx->executar(S("DELETE FROM PEDIDOI"));
        cx->executar(S("DELETE FROM PEDIDOC"));
        paraNoLimite();
        form->limiteExcedido = QString::fromLatin1(c.motivo) == u"06";
        form->BtLiberacao->click();
        cx->executar(S("UPDATE LIBERAPEDIDO SET STATUS = 'A' WHERE CODSENHA = :M"),
                     {{S("M"), QString::fromLatin1(c.motivo)}});
        form->SenhaLib->setFocus();
        QTest::keyClick(form->SenhaLib, Qt::Key_Return);
        QCoreApplication::processEvents();
        // The sale's release is told when the password is left and again by the save's credit step.
        QStringList esperadas = c.mensagens;
        esperadas += c.mensagens;
        EXPECT_EQ(mensagens.textos(), esperadas);
        EXPECT_EQ(pedidos(), QStringList{S("00000007|030")});
        delete form.data();
        mensagens.limpa();
    }
}

// "Alça&da": a manager's authorisation after the credit stop saves the order with the button that
// stopped (the save used to ask for the password again).
TEST_F(GravacaoPDVNFiscTest, AlcadaDeGerenteGravaOPedidoParadoNoLimite)
{
    cx->executar(S("INSERT INTO CADUSUA (USUARIO, GERENTE) VALUES ('JOAO', 'S')"));
    paraNoLimite();
    teste::quandoModal([](QWidget *w) {
        auto *a = qobject_cast<seguranca::TFSenhaAlcada *>(w);
        ASSERT_TRUE(a);
        a->Autorizado = true;
        a->Usuario = S("JOAO");
        a->accept();
    });
    form->BtSenhaAlcada->click();
    for (const auto &m : mensagens.mensagens())
        ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(pedidos(), QStringList{S("00000007|030")});
    EXPECT_FALSE(form->liberadoPorSupervisor) << "the next order asks again";
}

// The change panel (PARAFAT.INFTROCO) of a new order: less than the total is refused, the change shown,
// Ok saves; Esc gives the save up with nothing written.
TEST_F(GravacaoPDVNFiscTest, PainelDeTrocoAntesDeGravar)
{
    parametro("PARAFAT", "INFTROCO", "S");
    abreInclusao();
    QString troco, total;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFInfTroco *>(w);
        ASSERT_TRUE(d);
        total = d->TotalPedido->text();
        d->ValorPago->setFocus();
        digitaEm(d->ValorPago, S("5,99"));
        EXPECT_EQ(QApplication::focusWidget(), d->ValorPago);
        EXPECT_TRUE(d->ValorPago->text().isEmpty());
        digitaEm(d->ValorPago, S("10"));
        troco = d->Troco->text();
        d->BtOkTroco->click();
    });
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    EXPECT_EQ(total, S("6,00"));
    EXPECT_EQ(troco, S("4,00"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Valor pago deverá ser maior ou igual ao valor total do pedido.")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("1")});
    delete form.data();
    mensagens.limpa();

    abreInclusao();
    teste::quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_TRUE(form->BtGravar->isEnabled());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("1")});
}

// PARAFAT.INFOBSERV: the observations are asked once the checks passed, and saved with the order; a
// save the checks refuse asks nothing.
TEST_F(GravacaoPDVNFiscTest, ObservacoesPedidasDepoisDasChecagens)
{
    parametro("PARAFAT", "INFOBSERV", "S");
    bool perguntou = false;
    auto responde = [&perguntou](const char *texto, int tentativas) {
        teste::quandoModal(
            [&perguntou, texto](QWidget *w) {
                auto *d = qobject_cast<shell::TFDlgMemo *>(w);
                ASSERT_TRUE(d);
                perguntou = true;
                d->Memo1()->setPlainText(QString::fromUtf8(texto));
                d->btOk()->click();
            },
            tentativas);
    };
    paraNoLimite(); // the credit stop asked no observations
    responde("NAO DEVIA", 20);
    QTest::qWait(300);
    EXPECT_FALSE(perguntou);
    delete form.data();

    responde("ENTREGAR CEDO", 200);
    abreInclusao();
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    EXPECT_TRUE(perguntou);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT OBSERVACAO1 FROM PEDIDOC")), QStringList{S("ENTREGAR CEDO")});
}

// "F7  &Nome": the client panel of a new order; the client confirmed goes to the header with the term
// of its register. An alteration keeps its client.
TEST_F(GravacaoPDVNFiscTest, F7NomePoeOClienteNoPedido)
{
    cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000008', 'BIA', 'N')"));
    abreInclusao();
    ASSERT_TRUE(form->BtNome->isEnabled());
    QStringList vistas;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFPanelCliente *>(w);
        ASSERT_TRUE(d);
        d->CodCliente->setFocus();
        digitaEm(d->CodCliente, S("8"));
        vistas << d->CodCliente->text();
        digitaEm(d->CodCliente, S("7"));
        vistas << d->CodCliente->text() + S(" ") + d->MostraCliente4->text();
        d->BtOkNome->click();
    });
    QTest::keyClick(form->GridPDV, Qt::Key_F7);
    QCoreApplication::processEvents();
    EXPECT_EQ(vistas, (QStringList{S(""), S("00000007 ANA")}));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente desativado.")});
    EXPECT_EQ(form->CodCliente2->text(), S("00000007"));
    EXPECT_EQ(form->MostraCliente2->text(), S("ANA"));
    EXPECT_EQ(form->CodPrazo->text(), S("030"));
    EXPECT_EQ(form->focusWidget(), form->GridPDV);
    EXPECT_TRUE(form->BtNome->isEnabled());

    ASSERT_TRUE(form->executa(ComandoPedido::Voltar));
    ASSERT_TRUE(form->executa(ComandoPedido::Alterar));
    EXPECT_FALSE(form->BtNome->isEnabled());
}

// A ready-delivery sale (F10 shown, a seller who changes prices, the second sale number keyed) is
// saved without taking stock; without the number the same save takes it.
TEST_F(GravacaoPDVNFiscTest, ProntaEntregaGravaSemBaixarEstoque)
{
    cx->executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', "
                   "'VENDA', '2', 'S', 'S')"));
    cx->executar(
        S("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, MUDAPRECOPDV) VALUES ('0001', 'BETO', 'S', "
          "'S')"));
    cx->executar(S("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
    cx->executar(
        S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
          "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', '2026-03-09', '00:00', '2026-03-11', "
          "'23:59:59', '01', '0001', 'N', 9)"));
    parametro("PARATLM", "BAIXAESTGRVPDV", "S");
    parametro("PARAFAT", "PEDIRSEGNUMPDV", "S");
    for (const char *numero : {"00000055", ""}) {
        SCOPED_TRACE(numero);
        for (const char *t : {"MVGERAL", "PEDIDOI", "PEDIDOC"})
            cx->executar(S("DELETE FROM ") + QString::fromLatin1(t));
        abreInclusao();
        form->BtSoGrava->setVisible(true); // as PARAFAT.FATURARPDVNOF11 "S" shows it
        form->CodCliente2->setText(S("00000007"));
        form->CodPrazo->setText(S("030"));
        form->CodVendedor->setText(S("0001"));
        ASSERT_TRUE(form->PedidoCliente->isVisible());
        form->PedidoCliente->setText(QString::fromLatin1(numero));
        EXPECT_TRUE(form->executa(ComandoPedido::SoGravar));
        semMensagens();
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL"), QStringList{*numero ? S("0") : S("1")});
        delete form.data();
    }
}

// The sale type's 10 % reaches a new order as it does a stored one: the screen's total, DESCONTOPERC,
// the stored total and the ledger's sale price; the order shown again keeps the 10 % once, not on top
// of its own DESCONTOPERC.
TEST_F(GravacaoPDVNFiscTest, DescontoDoTipoDeVendaNoPedidoNovo)
{
    cx->executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', "
                   "'VENDA', '2', 'S', 'S')"));
    cx->executar(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, DESCPERC, USARPRECO) VALUES ('0001', "
                   "'ATACADO', 10, 1)"));
    parametro("PARAFAT", "INFTVENDA", "S");
    parametro("PARATLM", "BAIXAESTGRVPDV", "S");
    TelaPedido::abreInclusao();
    ASSERT_FALSE(form->CodTVenda->isHidden());
    form->CodTVenda->setText(S("0001"));
    form->GridPDV->setFocus();
    digita(S("7"));
    digita(S("2"));
    semMensagens();
    EXPECT_EQ(form->TotalGeral->text(), S("5,40")); // 6,00 less 10 %
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    semMensagens();
    EXPECT_EQ(linhas("SELECT CODTVENDA, DESCONTOPERC, TOTALPEDIDO FROM PEDIDOC"),
              QStringList{S("0001|10.0000|5.4000")});
    EXPECT_EQ(linhas("SELECT QUANTIDADE, PRECOVENDA FROM MVGERAL"), QStringList{S("2.0000|2.7000")});

    const QString numero = linhas("SELECT CAST(CODPEDIDO AS INTEGER) FROM PEDIDOC").value(0);
    abre();
    ASSERT_TRUE(form->executa(ComandoPedido::Consultar));
    digitaNumero(numero.toLatin1().constData());
    EXPECT_EQ(form->CodTVenda->text(), S("0001"));
    EXPECT_EQ(form->TotalGeral->text(), S("5,40"));
    EXPECT_EQ(form->FPedidoDaTela().FDescontoPercGravado(), D("10"));
}

// After F10 the next order opens with the saved one's number on the status line (its field is the
// next order's): the number was shown nowhere.
TEST_F(GravacaoPDVNFiscTest, F10MostraONumeroDoPedidoGravado)
{
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    exec("UPDATE OR INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 1233) MATCHING (CODEMPRESA)");
    abreInclusao();
    ASSERT_TRUE(form->executa(ComandoPedido::SoGravar));
    semMensagens();
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList{S("00001234")});
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao);
    EXPECT_TRUE(form->CodPedido->text().trimmed().isEmpty());
    EXPECT_TRUE(form->textoStatus(1).startsWith(S("Pedido 0000001234 gravado. ")))
        << form->textoStatus(1).toStdString();
}

} // namespace

// F11's quick billing of the walk-in client on a term asks about its receivables in the box it
// always did, once, after the observations, which are asked once too though the save runs again
// with the answer: No leaves no order, Yes saves it billed with its title.
TEST_F(GravacaoPDVNFiscTest, FaturamentoRapidoPerguntaAoClienteBalcaoUmaVez)
{
    cx->executar(S("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, "
                   "INTCXA) VALUES ('001', 'VENDA', '2', 'S', 'S', 'S', '1') MATCHING (CODOPER)"));
    cx->executar(S("DELETE FROM PARAREC"));
    cx->executar(S("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
    parametro("PARAFAT", "FATURARPDVNOF11", "S");
    parametro("PARAFAT", "TPDOCPDVN", "PD");
    parametro("PARAFAT", "INFOBSERV", "S");
    const QString pergunta =
        S("Você confirma o faturamento e a geração do contas a receber \rpara o cliente '00000000'?");
    int observacoes = 0;
    // Every observations panel is answered, so that a second one in the same save is counted, never
    // left open.
    std::function<void(QWidget *)> responde = [&](QWidget *w) {
        auto *d = qobject_cast<shell::TFDlgMemo *>(w);
        ASSERT_TRUE(d);
        ++observacoes;
        d->Memo1()->setPlainText(S("OBS"));
        d->btOk()->click();
        teste::quandoModal(responde, 100);
    };
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        abreInclusao();
        form->CodPrazo->setText(S("030"));
        mensagens.resposta = sim;
        teste::quandoModal(responde, 200);
        EXPECT_EQ(form->executa(ComandoPedido::Gravar), sim);
        EXPECT_EQ(observacoes, sim ? 2 : 1);
        ASSERT_FALSE(mensagens.mensagens().empty());
        EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Confirmação"));
        EXPECT_EQ(mensagens.mensagens()[0].texto, pergunta);
        EXPECT_EQ(std::count_if(mensagens.mensagens().begin(), mensagens.mensagens().end(),
                                [&](const auto &m) { return m.texto == pergunta; }),
                  1);
        if (!sim) {
            ASSERT_EQ(mensagens.mensagens().size(), 2u);
            EXPECT_TRUE(mensagens.mensagens()[1].texto.startsWith(
                S("Não conformidade durante a inclusão do pedido:\rErro ao tentar realizar o faturamento "
                  "automático:\rVocê optou por não gerar Contas a Receber.")))
                << mensagens.mensagens()[1].texto.toStdString();
            EXPECT_TRUE(pedidos().empty());
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM DOCUREC")), QStringList{S("0")});
        } else {
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODCLIENTE, FATURADO, OBSERVACAO1 FROM PEDIDOC")),
                      QStringList{S("00000000|S|OBS")});
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM DOCUREC")), QStringList{S("1")});
        }
        mensagens.limpa();
        delete form.data();
    }
}
