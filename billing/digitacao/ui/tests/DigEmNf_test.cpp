#include "billing/digitacao/FaturaEntrada.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/AlteraCFOPCSTnaNF.h"
#include "billing/digitacao/ui/DataPesq.h"
#include "billing/digitacao/ui/DialogosEntrada.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/digitacao/ui/ModNF.h"
#include "pdv/ui/ControleReceituario.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaLib.h"
#include "security/ui/tests/support/RespondeSenhaLib.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MensageiroJanela.h"
#include "stock/ui/ImpOrcam.h"
#include "stock/ui/ImpPDV.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using faturamento::TFDigEmNf;

namespace {

class TelaDigEmNf : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoEntrada::SetUp();
        // A client of the branch's state with a valid CPF: the client checks pass without a word.
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        TFDigEmNf::pastaAtual() = pasta.path();
        nivel("3");
    }
    void TearDown() override
    {
        delete form.data();
        mensagens.limpa();
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    static void nivel(const char *n)
    {
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FDigEmNf"), QString::fromLatin1(n));
    }
    void abre()
    {
        delete form.data();
        form = new TFDigEmNf(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        semMensagens();
    }
    void semMensagens()
    {
        for (const auto &m : mensagens.mensagens())
            ADD_FAILURE() << m.texto.toStdString();
        mensagens.limpa();
    }
    void tecla(int k) { teste::teclaNoForm(form, k); }
    void digitaEm(QLineEdit *campo, const QString &texto)
    {
        campo->setFocus();
        campo->setText(texto);
        tecla(Qt::Key_Return);
    }
    // The order consulted by its number (F5, the number, Enter).
    void consulta(const char *numero)
    {
        tecla(Qt::Key_F5);
        ASSERT_TRUE(form->CodPedido->hasFocus());
        digitaEm(form->CodPedido, QString::fromLatin1(numero));
        semMensagens();
        ASSERT_TRUE(form->entrada()->PedidoSelecionado);
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    QPointer<TFDigEmNf> form;
};

TEST_F(TelaDigEmNf, AbreOciosoComALegendaEOsBotoesDoNivel)
{
    abre();
    EXPECT_EQ(form->windowTitle(), S("Digitação Emissão de Notas"));
    EXPECT_EQ(form->Status0->text(), S("Cabeçalho"));
    EXPECT_TRUE(form->BtInc->hasFocus());
    EXPECT_FALSE(form->BtOkCab->isEnabled());
    EXPECT_FALSE(form->CodOper->isEnabled());
}

// "Confi&gurar" opens the one "Nota Fiscal" settings dialog, without blocking the entry; closed, it is freed.
TEST_F(TelaDigEmNf, ConfigurarAbreANotaFiscalUmaVez)
{
    abre();
    ASSERT_TRUE(form->BtConfigurar->isEnabled());
    form->BtConfigurar->click();
    QPointer<faturamento::TFModNF> nf = faturamento::TFModNF::instancia();
    ASSERT_TRUE(nf);
    EXPECT_EQ(nf->windowTitle(), S("Nota Fiscal"));
    EXPECT_FALSE(nf->isModal());
    form->BtConfigurar->click();
    EXPECT_EQ(faturamento::TFModNF::instancia(), nf.data());
    nf->BtCancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(nf);
    EXPECT_EQ(faturamento::TFModNF::instancia(), nullptr);
    semMensagens();
}

TEST_F(TelaDigEmNf, ConsultaMostraOPedidoESeusItens)
{
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    teste::insereItemNF(*cx, chave("00000012"), S("000011"), D("1"), D("3.5"));
    abre();
    consulta("12");
    EXPECT_EQ(form->CodPedido->text(), S("00000012"));
    EXPECT_EQ(form->MostraCliente->text(), S("ANA"));
    EXPECT_EQ(form->CodOper->text(), S("001"));
    EXPECT_EQ(form->CFOPCabec->text(), S("5102"));
    EXPECT_EQ(form->GridPedidoI->rowCount(), 2);
    EXPECT_EQ(form->lblFaturado->text(), S("Não Faturado"));
    EXPECT_FALSE(form->CodCliente->isEnabled());
    EXPECT_TRUE(form->BtInc->isEnabled());
}

// Level "1": Page Down shows the items read-only at once.
TEST_F(TelaDigEmNf, NivelUmAbreOsItensSoParaLer)
{
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    nivel("1");
    abre();
    EXPECT_TRUE(form->BtConsCab->hasFocus());
    EXPECT_FALSE(form->BtInc->isEnabled());
    consulta("12");
    tecla(Qt::Key_PageDown);
    semMensagens();
    EXPECT_TRUE(form->entrada()->ModoItens);
    EXPECT_EQ(form->Status0->text(), S("Itens"));
    EXPECT_EQ(form->GridPedidoI->rowCount(), 1);
    EXPECT_EQ(form->GridPedidoI->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(form->BtInc->isEnabled());
    EXPECT_FALSE(form->BtAlt->isEnabled());
}

TEST_F(TelaDigEmNf, ItensDeUmPedidoGravado)
{
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    abre();
    consulta("12");
    tecla(Qt::Key_PageDown);
    semMensagens();
    EXPECT_TRUE(form->entrada()->ModoItens);
    EXPECT_FALSE(form->BtInc->isEnabled());
    EXPECT_FALSE(form->BtConsCab->isEnabled());
    EXPECT_TRUE(form->BtFaturar->isEnabled());
    // Esc in the items without an item option: back to the header.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->entrada()->ModoItens);
    EXPECT_TRUE(form->BtInc->isEnabled());
    ASSERT_FALSE(form.isNull());
}

// A complement note has no items: Page Down keeps the header.
TEST_F(TelaDigEmNf, NotaDeComplementoFicaNoCabecalho)
{
    operacao("003", "C");
    abre();
    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->CodOper->hasFocus());
    digitaEm(form->CodOper, S("3"));
    semMensagens();
    EXPECT_EQ(form->entrada()->TipoOperacaoAtual, S("C"));
    tecla(Qt::Key_PageDown);
    EXPECT_FALSE(form->entrada()->ModoItens);
    EXPECT_EQ(form->Status0->text(), S("Cabeçalho"));
    EXPECT_EQ(form->Status1->text(), S("Inclusão"));
}

TEST_F(TelaDigEmNf, EscNoCabecalhoOciosoFechaATela)
{
    abre();
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Escape); // first the option is cancelled
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->entrada()->OpcaoCab().isEmpty());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// Esc in the open term list: the instalments will be typed at the end of the order.
TEST_F(TelaDigEmNf, EscNaListaDePrazosDeixaOPrazoParaOFinal)
{
    const std::pair<const char *, const char *> casos[] = {{"N", "Prazo (ao final)"}, {"S", "Prazo"}};
    for (const auto &[umPorNota, rotulo] : casos) {
        SCOPED_TRACE(umPorNota);
        parametro("PARAFAT", "UMRECEBERPORNOTA", umPorNota);
        abre();
        tecla(Qt::Key_F2);
        form->CodPrazo->setText(S("001"));
        form->CodPrazo->setFocus();
        form->MostraPrazo->setFocus();
        form->MostraPrazo->showPopup();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->MostraPrazo->view()->isVisible());
        QTest::keyClick(form->MostraPrazo->view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->LbPrazo->text(), S(rotulo));
        if (QString::fromLatin1(umPorNota) == QLatin1String("N")) {
            EXPECT_TRUE(form->CodPrazo->text().isEmpty());
            EXPECT_TRUE(form->CodVendedor->hasFocus());
        }
    }
}

// A client with released terms 001 and 005: leaving the client clears a term outside them, the term list
// offers only those, and one typed outside them is refused. Another client gets every term again.
TEST_F(TelaDigEmNf, ClienteComPrazosLiberadosSoOsOferece)
{
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('003', 'TRES')");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('005', 'CINCO')");
    doCliente("00000007", "PRAZOPGTOLIBERADO", db::Valor(S("001;005")));
    const auto codigos = [&] {
        form->MostraPrazo->showPopup();
        QCoreApplication::processEvents();
        QStringList r;
        for (int i = 0; i < form->MostraPrazo->count(); ++i)
            if (const QString t = form->MostraPrazo->itemText(i); !t.isEmpty())
                r << form->MostraPrazo->itemData(i).toString().trimmed();
        form->MostraPrazo->hidePopup();
        r.sort();
        return r;
    };
    abre();
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    form->CodPedido->setText(S("77"));
    form->CodPrazo->setText(S("003"));
    digitaEm(form->CodCliente, S("7"));
    semMensagens();
    EXPECT_TRUE(form->CodPrazo->text().isEmpty());
    EXPECT_EQ(codigos(), (QStringList{S("001"), S("005")}));
    digitaEm(form->CodPrazo, S("3"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("O prazo informado não consta no cadastro deste cliente.")});
    mensagens.limpa();
    digitaEm(form->CodPrazo, S("5"));
    semMensagens();
    EXPECT_EQ(form->CodPrazo->text(), S("005"));
    cliente("00000008", "BIA");
    doCliente("00000008", "CGCCPF", S("52998224725"));
    digitaEm(form->CodCliente, S("8"));
    semMensagens();
    EXPECT_EQ(codigos(), (QStringList{S("000"), S("001"), S("003"), S("005")}));
}

// The whole header typed with Enter and saved with "&OK": the order exists and the items half opens.
TEST_F(TelaDigEmNf, InclusaoPeloTecladoGravaEVaiAosItens)
{
    abre();
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    EXPECT_TRUE(form->DataPedido->hasFocus());
    EXPECT_EQ(form->DataPedido->text(), S("10/03/2026"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(form->CodPedido->hasFocus());
    digitaEm(form->CodPedido, S("77"));
    digitaEm(form->CodCliente, S("7"));
    EXPECT_EQ(form->MostraCliente->text(), S("ANA"));
    EXPECT_TRUE(form->CodPrazo->hasFocus());
    digitaEm(form->CodPrazo, S("1"));
    EXPECT_TRUE(form->CodVendedor->hasFocus());
    digitaEm(form->CodVendedor, S("1"));
    semMensagens();
    form->BtOkCab->click();
    QCoreApplication::processEvents();
    semMensagens();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, CODCLIENTE, CODPRAZO, CODVENDEDOR FROM PEDIDOC")),
              QStringList{S("00000077|00000007|001|0001")});
    EXPECT_TRUE(form->entrada()->ModoItens);
    EXPECT_EQ(form->Status0->text(), S("Itens"));
}

// A new return order without its returned order: "&OK" asks, No saves it without one, Yes goes back to
// the returned-order type with nothing saved.
TEST_F(TelaDigEmNf, OkPerguntaPeloPedidoDevolvido)
{
    daOperacao("001", "DEVVENDA", S("S"));
    for (const bool informa : {false, true}) {
        SCOPED_TRACE(informa);
        exec("DELETE FROM PEDIDOC");
        abre();
        tecla(Qt::Key_F2);
        digitaEm(form->CodOper, S("1"));
        ASSERT_TRUE(form->TipoPedidoDevol->isVisible());
        form->CodPedido->setText(S("77"));
        digitaEm(form->CodCliente, S("7"));
        form->CodPrazo->setText(S("1"));
        form->CodVendedor->setText(S("1"));
        semMensagens();
        mensagens.resposta = informa;
        form->BtOkCab->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), QStringList{S("Tipo de pedido de devolução ou o código do pedido de "
                                                    "devolução não foram informados.\rDeseja informá-los?")});
        mensagens.limpa();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")),
                  informa ? QStringList{} : QStringList{S("00000077")});
        if (informa) {
            EXPECT_TRUE(form->TipoPedidoDevol->hasFocus());
        }
    }
}

TEST_F(TelaDigEmNf, ExclusaoPerguntaEApaga)
{
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    abre();
    mensagens.resposta = true;
    tecla(Qt::Key_F4);
    digitaEm(form->CodPedido, S("12"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens().front().texto,
              S("Confirma exclusão deste pedido e de todos os seus itens correspondentes?"));
    mensagens.limpa();
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOI")).isEmpty());
    EXPECT_TRUE(form->entrada()->OpcaoCab().isEmpty());
    EXPECT_TRUE(form->CodPedido->text().isEmpty());
}

// Not a check: the entry in a real window with an order consulted, to be looked at.
TEST_F(TelaDigEmNf, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    pedido("00000012");
    for (int i = 1; i <= 14; ++i)
        teste::insereItemNF(*cx, chave("00000012"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                            D("2"), D("5.25"));
    abre();
    consulta("12");
    form->move(0, 0);
    while (form && form->isVisible())
        QTest::qWait(200);
}

// F6 on an order shown: its checks, then invoicing opens on it with the header's "&OK" off; a refusal
// is shown and invoicing stays closed.
TEST_F(TelaDigEmNf, FaturarAbreOFaturamentoOuMostraARecusa)
{
    exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
    int aberturas = 0;
    QString pedidoAberto;
    const auto antes = TFDigEmNf::abreFaturamento();
    TFDigEmNf::abreFaturamento() = [&](TFDigEmNf &f) {
        ++aberturas;
        pedidoAberto = f.entrada()->PedidoC().codPedido;
    };
    for (const char *usuarios : {"/ANA/", "/JOAO/"}) {
        SCOPED_TRACE(usuarios);
        parametro("PARATLM", "USUARIOSFATURANF", usuarios);
        abre();
        consulta("12");
        tecla(Qt::Key_F6);
        if (QString::fromLatin1(usuarios) == u"/ANA/") {
            ASSERT_EQ(mensagens.mensagens().size(), 1u);
            EXPECT_EQ(mensagens.mensagens()[0].texto,
                      S("Este usuário não tem autorização para faturar NF's."));
            mensagens.limpa();
            EXPECT_EQ(aberturas, 0);
        } else {
            semMensagens();
            EXPECT_EQ(aberturas, 1);
            EXPECT_EQ(pedidoAberto, S("00000012"));
            EXPECT_FALSE(form->BtOkCab->isEnabled());
        }
    }
    TFDigEmNf::abreFaturamento() = antes;
}

// A kit short of stock under "S": F6 shows the shortage, the release prompt is asked until the password
// is typed (a wrong one told), and the hand-off runs again with it; cancelled, invoicing does not open.
TEST_F(TelaDigEmNf, FaturarPedeASenhaDeLiberacaoDoKit)
{
    exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    pedido("00000012");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000500', 'KIT')");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000501', 'CHAVE')");
    exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000501', '0000', 1)");
    teste::insereItemNF(*cx, chave("00000012"), S("000500"), D("1"), D("30"), D("0"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
    faturamento::GravacaoKit g;
    g.codEmpresa = S("01");
    g.tipoPedido = S("51");
    g.codPedido = S("00000012");
    g.codKit = S("000500");
    g.quantidade = D("1");
    g.preco = faturamento::PrecoKit{S("01"), S("N"), 1};
    faturamento::PGravaComponentesKit(*cx, nullptr, g);
    const QString falta = S("O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor todo "
                            "o KIT. Informe a senha para que o KIT possa ser utilizado.");
    int aberturas = 0;
    const auto antes = TFDigEmNf::abreFaturamento();
    TFDigEmNf::abreFaturamento() = [&](TFDigEmNf &) { ++aberturas; };
    for (const bool digita : {false, true}) {
        SCOPED_TRACE(digita);
        abre();
        consulta("12");
        semMensagens();
        teste::respondeSenhaLib(digita ? std::vector<const char *>{"ERRADA", "LIB1"}
                                       : std::vector<const char *>{});
        tecla(Qt::Key_F6);
        QStringList esperadas{falta};
        if (digita)
            esperadas << S("Senha de liberação incorreta!");
        EXPECT_EQ(mensagens.textos(), esperadas);
        mensagens.limpa();
        EXPECT_EQ(aberturas, digita ? 1 : 0);
    }
    TFDigEmNf::abreFaturamento() = antes;
}

// Prescriptions under PARAFAT.CONTROLERECEITUARIO "S": F6 opens "Controle de Receituário" with the
// order's product; left, the hand-off refuses and nothing is stored; with a number, invoicing opens and
// the number is the order's.
TEST_F(TelaDigEmNf, FaturarPedeOsReceituarios)
{
    exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'LENTE')");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
    int aberturas = 0;
    const auto antes = TFDigEmNf::abreFaturamento();
    TFDigEmNf::abreFaturamento() = [&](TFDigEmNf &) { ++aberturas; };
    for (const bool numera : {false, true}) {
        SCOPED_TRACE(numera);
        abre();
        consulta("12");
        bool viu = false;
        teste::quandoModal([&](QWidget *w) {
            auto *d = dynamic_cast<pdv::TFControleReceituario *>(w);
            ASSERT_NE(d, nullptr);
            viu = true;
            ASSERT_EQ(d->Grid->rowCount(), 1);
            EXPECT_EQ(d->Grid->item(0, 0)->text().trimmed(), S("000010"));
            if (!numera) {
                d->BtSair->click();
                return;
            }
            d->Grid->item(0, d->Grid->columnCount() - 1)->setText(S("4711"));
            d->BtOK->click();
        });
        tecla(Qt::Key_F6);
        EXPECT_TRUE(viu);
        EXPECT_EQ(mensagens.textos(),
                  numera ? QStringList{} : QStringList{faturamento::kMsgReceituarioFaltando});
        mensagens.limpa();
        EXPECT_EQ(aberturas, numera ? 1 : 0);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMRECEITUARIO FROM PEDIDOIRECEITUARIO")),
                  numera ? QStringList{S("4711")} : QStringList{});
    }
    TFDigEmNf::abreFaturamento() = antes;
}

// A quote's item short of stock under "S": after the quote dialog the release prompt is asked; the
// password brings the item in, the prompt cancelled leaves it out.
TEST_F(TelaDigEmNf, ImportaOrcamentoPedeASenhaDoItemSemEstoque)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    for (const char *prod : {"000010", "000011"})
        exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('%1', "
                            "'CANETA', 'UN', 60)")
                 .arg(QLatin1String(prod)));
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', 9)");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000011', '0000', 1)");
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO) VALUES "
         "('01', '00000300', '2026-03-09', '00000007', '0001', '001')");
    exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
         "ORDEM) VALUES ('01', '00000300', '000010', '0000', 3, 60, 0, 1)");
    exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
         "ORDEM) VALUES ('01', '00000300', '000011', '0000', 3, 60, 0, 2)");
    for (const bool digita : {false, true}) {
        SCOPED_TRACE(digita);
        exec("DELETE FROM PEDIDOI");
        exec("DELETE FROM PEDIDOC");
        abre();
        tecla(Qt::Key_F2);
        digitaEm(form->CodOper, S("1"));
        form->CodPedido->setText(S("41"));
        int senhas = 0;
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<estoque::TFImpOrcam *>(w);
            ASSERT_NE(d, nullptr);
            teste::quandoModal([&](QWidget *w2) {
                auto *s = qobject_cast<seguranca::TFSenhaLib *>(w2);
                ASSERT_NE(s, nullptr);
                ++senhas;
                if (!digita) {
                    s->btCancReceber->click();
                    return;
                }
                s->EdtSenha->setText(S("LIB1"));
                s->btOkReceber->click();
            });
            d->CodOrc->setText(S("300"));
            d->confirma();
        });
        form->BtImpOrc->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(senhas, 1);
        semMensagens();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI ORDER BY CODPROD")),
                  digita ? (QStringList{S("000010"), S("000011")}) : QStringList{S("000010")});
    }
}

// With the items' CFOPs taken from the products (two CFOPs per header field), the quote's rows are shown
// for confirmation after the quote dialog, and the import writes them once the dialog is left.
TEST_F(TelaDigEmNf, ImportaOrcamentoConfirmaOsCfops)
{
    parametro("PARANF", "IMPORTACFOPORCPDV", "S");
    daOperacao("001", "NOP", S("5102/6102"));
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000010', 'CANETA', 'UN', "
         "60)");
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO) VALUES "
         "('01', '00000300', '2026-03-09', '00000007', '0001', '001')");
    exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
         "ORDEM) VALUES ('01', '00000300', '000010', '0000', 3, 60, 0, 1)");
    abre();
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    form->CodPedido->setText(S("41"));
    QStringList vistas;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<estoque::TFImpOrcam *>(w);
        ASSERT_NE(d, nullptr);
        teste::quandoModal([&](QWidget *w2) {
            auto *c = qobject_cast<faturamento::TFAlteraCFOPCSTnaNF *>(w2);
            ASSERT_NE(c, nullptr);
            for (int r = 0; r + 1 < c->Grid->rowCount(); ++r)
                vistas << c->Grid->item(r, 0)->text().trimmed() + S("|") +
                              c->Grid->item(r, 3)->text().trimmed();
            c->BtSair->click();
        });
        d->CodOrc->setText(S("300"));
        d->confirma();
    });
    form->BtImpOrc->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(vistas, QStringList{S("000010|5102")});
    semMensagens();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, CFOP FROM PEDIDOI")), QStringList{S("000010|5102")});
}

// An order printed by its number: consulted, then invoicing opens on it in print mode; a number
// with no order opens nothing.
TEST_F(TelaDigEmNf, ImprimePedidoPeloNumero)
{
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
    QStringList abertos;
    const auto antes = TFDigEmNf::abreFaturamento();
    TFDigEmNf::abreFaturamento() = [&](TFDigEmNf &f) { abertos << f.entrada()->PedidoC().codPedido; };
    abre();
    form->PImprimePedidoPeloNfVarPed(S("12"));
    EXPECT_EQ(abertos, QStringList{S("00000012")});
    EXPECT_TRUE(form->entrada()->PedidoSelecionado);
    mensagens.limpa();
    abre();
    form->PImprimePedidoPeloNfVarPed(S("99"));
    EXPECT_EQ(abertos, QStringList{S("00000012")});
    TFDigEmNf::abreFaturamento() = antes;
}

// "Importa Or&ç." in Inclusão: the quote dialog, then the new order's items on the screen.
TEST_F(TelaDigEmNf, ImportaOrcamentoPeloBotao)
{
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000010', 'CANETA', 'UN', "
         "60)");
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO) VALUES "
         "('01', "
         "'00000300', '2026-03-09', '00000007', '0001', '001')");
    exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
         "ORDEM) "
         "VALUES ('01', '00000300', '000010', '0000', 3, 60, 0, 1)");
    abre();
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    // The number is still missing: refused before the dialog.
    form->BtImpOrc->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              S("Antes de importar o orçamento, informe o número do pedido!"));
    mensagens.limpa();
    form->CodPedido->setText(S("41")); // padded as the field's own check does
    bool viu = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<estoque::TFImpOrcam *>(w);
        ASSERT_NE(d, nullptr);
        viu = true;
        d->CodOrc->setText(S("300"));
        d->confirma();
    });
    form->BtImpOrc->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viu);
    semMensagens();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, CODCLIENTE, CODORC FROM PEDIDOC")),
              QStringList{S("00000041|00000007|00000300")});
    EXPECT_EQ(form->GridPedidoI->rowCount(), 1);
    EXPECT_EQ(form->CodCliente->text(), S("00000007"));
    EXPECT_TRUE(form->entrada()->ModoItens);
}

// "I&mporta P&DV": the dialog, modeless, leaves the counter order in the entry and closes; the entry
// imports it then. A second click while it is open brings the same dialog forward.
TEST_F(TelaDigEmNf, ImportaPdvPeloBotao)
{
    parametro("PARATLM", "DISPENSACHECAGEMESTOQUEIMPPDV", "S");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000010', 'CANETA', 'UN', "
         "10)");
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODVENDEDOR, CODPRAZO, "
        "DATAPEDIDO, FATURADO) VALUES ('01', '55', '00000500', '00000007', '001', '0001', '001', "
        "'2026-03-10', 'S')");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '000010', '0000', 2, 10, 0)");
    abre();
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    form->CodPedido->setText(S("00000042"));
    form->BtImpPDV->click();
    QPointer<estoque::TFImpPDV> d = qobject_cast<estoque::TFImpPDV *>(form->dialogoImportacao());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    form->BtImpPDV->click();
    EXPECT_EQ(form->dialogoImportacao(), d.data());
    d->TipoPedido->setText(S("55"));
    d->CodPedido->setText(S("500"));
    d->BtOk->click();
    QDeadlineTimer prazo(10000);
    while (!prazo.hasExpired() && (d || form->GridPedidoI->rowCount() == 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(d.isNull());
    semMensagens();
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPEDIDO, CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                         "TIPOPEDIDO = '51'")),
              QStringList{S("00000042|00000500|55")});
    EXPECT_EQ(form->GridPedidoI->rowCount(), 1);
    EXPECT_TRUE(form->entrada()->CodPedidoImpPDV().isEmpty());
}

// A counter order with a surcharge: the entry asks whether to import it without; No leaves it, Yes
// imports it.
TEST_F(TelaDigEmNf, ImportaPdvComAcrescimoPergunta)
{
    parametro("PARATLM", "DISPENSACHECAGEMESTOQUEIMPPDV", "S");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000010', 'CANETA', 'UN', "
         "10)");
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODVENDEDOR, CODPRAZO, "
        "DATAPEDIDO, FATURADO, VLRACRESCIMO) VALUES ('01', '55', '00000500', '00000007', '001', '0001', "
        "'001', '2026-03-10', 'S', 3)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '000010', '0000', 2, 10, 0)");
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        abre();
        tecla(Qt::Key_F2);
        digitaEm(form->CodOper, S("1"));
        form->CodPedido->setText(S("00000042"));
        form->BtImpPDV->click();
        QPointer<estoque::TFImpPDV> d = qobject_cast<estoque::TFImpPDV *>(form->dialogoImportacao());
        ASSERT_NE(d, nullptr);
        d->TipoPedido->setText(S("55"));
        d->CodPedido->setText(S("500"));
        mensagens.resposta = sim;
        d->BtOk->click();
        QDeadlineTimer prazo(10000);
        while (!prazo.hasExpired() && (d || mensagens.mensagens().empty()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(mensagens.textos(), QStringList{S("O PDV informado possui acréscimo. Este acréscimo NÃO "
                                                    "será importado.\rDeseja importar o PDV mesmo assim?")});
        mensagens.limpa();
        EXPECT_EQ(
            teste::linhasTexto(*cx, S("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC WHERE TIPOPEDIDO = '51'")),
            sim ? QStringList{S("00000500")} : QStringList{});
        EXPECT_EQ(form->GridPedidoI->rowCount(), sim ? 1 : 0);
        EXPECT_TRUE(form->entrada()->CodPedidoImpPDV().isEmpty());
    }
}

// "&Pesquisa": a period out of order keeps the dialog; blank dates search every day; the order picked
// in the grid is consulted.
TEST_F(TelaDigEmNf, PesquisaPorPeriodoEscolheNaGrade)
{
    pedido("00000012");
    pedido("00000013");
    exec("UPDATE PEDIDOC SET DATAPEDIDO = '1990-01-01' WHERE CODPEDIDO = '00000013'");
    abre();
    bool ficouAberto = false;
    QStringList recusas;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<faturamento::TDataPesq *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->DataIni->valor(), QDate(2026, 3, 10)); // the movement date
        EXPECT_TRUE(d->rbAmbos->isChecked());
        d->DataIni->defineValor(QDate(2026, 3, 11));
        d->BtOkClick();
        ficouAberto = d->isVisible();
        recusas = mensagens.textos();
        mensagens.limpa();
        d->BtLimparClick();
        d->BtOkClick();
    });
    form->BtPesq->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(recusas.size(), 1);
    semMensagens();
    ASSERT_TRUE(form->GridPedidoC->isVisible());
    EXPECT_FALSE(form->GbItens->isVisible());
    ASSERT_EQ(form->GridPedidoC->rowCount(), 2);
    EXPECT_EQ(form->GridPedidoC->item(1, 0)->text(), S("00000013"));
    EXPECT_EQ(
        form->Status1->text(),
        S("Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o registro a ser trabalhado."));
    form->GridPedidoC->selectRow(1);
    form->GridPedidoC->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridPedidoC->isVisible());
    EXPECT_TRUE(form->GbItens->isVisible());
    EXPECT_EQ(form->CodPedido->text(), S("00000013"));
    semMensagens();
}

// Cancelled (Esc on empty dates) the entry stays as it was.
TEST_F(TelaDigEmNf, PesquisaCanceladaNaoMudaNada)
{
    pedido("00000012");
    abre();
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<faturamento::TDataPesq *>(w);
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->DataIni, Qt::Key_Escape); // clears the period
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d->DataIni, Qt::Key_Escape); // cancels
    });
    form->BtPesq->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->GridPedidoC->isVisible());
    EXPECT_TRUE(form->entrada()->OpcaoCab().isEmpty());
    semMensagens();
}

// The quote import by hand: "Importa Or&ç." in Inclusão, the dialog, then the order's items.
TEST_F(TelaDigEmNf, OlharImportacaoOrcamento)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO, "
         "TOTALORCAMENTO) "
         "VALUES ('01', '00000300', '2026-03-09', '00000007', '0001', '001', 120)");
    for (int i = 1; i <= 12; ++i) {
        const QString cod = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES (:P, :D, 'UN', 10)"),
             {{S("P"), cod}, {S("D"), S("PRODUTO DE TESTE ") + QString::number(i)}});
        exec(S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
               "DESCONTOVLR, ORDEM) "
               "VALUES ('01', '00000300', :P, '0000', 1, 10, 0, :O)"),
             {{S("P"), cod}, {S("O"), i}});
    }
    abre();
    form->move(0, 0);
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    form->CodPedido->setText(S("00000041"));
    while (form && form->isVisible())
        QTest::qWait(200);
}

// Not a check: a counter order to import by "I&mporta P&DV" (number 500) with its items' CFOPs to
// confirm, and a product of composite grade (20) for the grade panel (F7), to be looked at.
TEST_F(TelaDigEmNf, OlharImportacaoPdv)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    parametro("PARATLM", "DISPENSACHECAGEMESTOQUEIMPPDV", "S");
    parametro("PARANF", "IMPORTACFOPORCPDV", "S");
    exec("UPDATE CDOPERC SET NOP = '5102/6102' WHERE CODOPER = '001'");
    for (const char *cfop : {"5102", "6102"})
        exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'VENDA') MATCHING (CFOP)"),
             {{S("C"), QString::fromLatin1(cfop)}});
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODVENDEDOR, CODPRAZO, "
        "DATAPEDIDO, FATURADO) VALUES ('01', '55', '00000500', '00000007', '001', '0001', '001', "
        "'2026-03-10', 'S')");
    for (int i = 1; i <= 6; ++i) {
        const QString cod = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, CODTRIBUT00) VALUES (:P, :D, "
               "'UN', 10, '000')"),
             {{S("P"), cod}, {S("D"), S("PRODUTO DE TESTE ") + QString::number(i)}});
        exec(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', :P, '0000', "
               "1, "
               "10, 0)"),
             {{S("P"), cod}});
    }
    for (const char *sql :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES ('000020', "
          "'CALCA', 'UN', 10, 'S', 3)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('04', 'PRETO', 1)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 2)",
          "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'G', 2)",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0102')",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0103')",
          "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0402')"})
        exec(sql);
    abre();
    form->move(0, 0);
    tecla(Qt::Key_F2);
    digitaEm(form->CodOper, S("1"));
    form->CodPedido->setText(S("00000042"));
    while (form && form->isVisible())
        QTest::qWait(200);
}

// The entry's questions in a real window with real message boxes (CORVANE_OLHAR_TELA=1), until the form
// is closed: counter order 500 has a surcharge and a product short of stock under "S" (release password
// LIB1) and its CFOPs are confirmed; order 12 needs a prescription number on F6.
TEST_F(TelaDigEmNf, OlharPerguntasNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela janela;
    shell::Mensageiro *antes = shell::defineMensageiro(&janela);
    parametro("PARATLM", "DISPENSACHECAGEMESTOQUEIMPPDV", "S");
    exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    parametro("PARANF", "IMPORTACFOPORCPDV", "S");
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    exec("UPDATE CDOPERC SET NOP = '5102/6102' WHERE CODOPER = '001'");
    for (const char *cfop : {"5102", "6102"})
        exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'VENDA') MATCHING (CFOP)"),
             {{S("C"), QString::fromLatin1(cfop)}});
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, CODTRIBUT00) VALUES ('000010', "
         "'LENTE MULTIFOCAL', 'UN', 10, '000')");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', 1)");
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODVENDEDOR, CODPRAZO, "
        "DATAPEDIDO, FATURADO, VLRACRESCIMO) VALUES ('01', '55', '00000500', '00000007', '001', '0001', "
        "'001', '2026-03-10', 'S', 3)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '000010', '0000', 2, 10, 0)");
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102' WHERE TIPOPEDIDO = '51'");
    abre();
    form->move(0, 0);
    while (form && form->isVisible())
        QTest::qWait(200);
    shell::defineMensageiro(antes);
}

// The client's released terms, a lot-controlled item and an item with goods received in exchange in a
// real window (CORVANE_OLHAR_TELA=1), until the form is closed: client 7 may use terms 001 and 005 only;
// 000020 is kept by lot; order 12 sold 000700, for which the used phone U1 came in and was sold again.
TEST_F(TelaDigEmNf, OlharPrazosLotesEPermutaNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela janela;
    shell::Mensageiro *antes = shell::defineMensageiro(&janela);
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('003', '30/60/90 DIAS')");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('005', '30 DIAS')");
    doCliente("00000007", "PRAZOPGTOLIBERADO", db::Valor(S("001;005")));
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARAFAT", "CONTROLELOTE", "S");
    parametro("PARAFAT", "BAIXARLOTENAVENDA", "S");
    parametro("PARAFAT", "CONTROLESERIE", "S");
    parametro("PARAFAT", "CONFLOTESAIDA", db::Valor(std::int64_t(1)));
    produto("000020", "VACINA", "25");
    produto("000700", "CELULAR", "900");
    produto("000701", "CELULAR USADO", "150");
    exec("UPDATE PRODUTO SET CONTROLELOTE = 'S', CODTRIBUT00 = '000' WHERE CODPROD = '000020'");
    exec("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD IN ('000700', '000701')");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000020', '0000', 10)");
    pedido("00000012");
    teste::insereItemNF(*cx, chave("00000012"), S("000700"), D("1"), D("900"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102', UNIDADESAIDA = 'UN'");
    exec("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
         "DATAPEDIDO, VALORUSADO) VALUES ('01', '51', '00000012', '000700', '000701', 'U1', '2026-03-10', "
         "150)");
    exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, CODPEDIDO) "
         "VALUES ('U1', '000701', '01', '07', '00000012', '00000007', '00000012')");
    exec(
        "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES ('U1', "
        "'000701', '01', '51', '00000050', '0000000000')");
    abre();
    form->move(0, 0);
    while (form && form->isVisible())
        QTest::qWait(200);
    shell::defineMensageiro(antes);
}

// Próximo after the last order and Anterior before the first say so and leave the order shown.
TEST_F(TelaDigEmNf, NavegacaoAlemDoUltimoAvisa)
{
    pedido("00000012");
    abre();
    consulta("12");
    const std::pair<QPushButton *, const char *> casos[] = {
        {form->BtProxCab, "Não exitem pedidos cadastrados ou este é o último pedido do período selecionado."},
        {form->BtAntCab,
         "Não exitem pedidos cadastrados ou este é o primeiro registro do período selecionado."}};
    for (const auto &[botao, texto] : casos) {
        botao->click();
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].texto, S(texto));
        mensagens.limpa();
        EXPECT_EQ(form->CodPedido->text(), S("00000012"));
    }
}

// "..." beside the observation: the window's three lines go to the order, the first into the field;
// a negative commission is refused even when left with Tab.
TEST_F(TelaDigEmNf, ObservacaoEComissaoDoCabecalho)
{
    parametro("PARATLM", "MUDARCOMISSAONF", "S");
    abre();
    tecla(Qt::Key_F2);
    form->Observacao->setText(S("PRIMEIRA"));
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<faturamento::TFObsEmNf *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MObs->toPlainText(), S("PRIMEIRA"));
        d->MObs->setPlainText(S("UM\nDOIS\nTRES"));
        d->BtOk->click();
    });
    form->BtObs->click();
    EXPECT_EQ(form->Observacao->text(), S("UM"));
    EXPECT_EQ(form->entrada()->ObsPedido2, S("DOIS"));
    EXPECT_EQ(form->entrada()->ObsPedido3, S("TRES"));
    semMensagens();

    ASSERT_TRUE(form->Comissao->isEnabled());
    form->Comissao->setFocus();
    form->Comissao->setText(S("-1"));
    tecla(Qt::Key_Tab);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("A comissão não pode ser negativa!"));
    mensagens.limpa();
    EXPECT_TRUE(form->Comissao->text().isEmpty());
    EXPECT_TRUE(form->Comissao->hasFocus());
}

// "Etiq&uetas" opens the volume labels' window; "Ped.p/ &Vend." the orders by seller.
TEST_F(TelaDigEmNf, EtiquetasEPedidosPorVendedor)
{
    abre();
    for (QPushButton *b : {form->BtEtiquetas, form->BtPedVend}) {
        if (!b->isEnabled())
            continue;
        QString titulo;
        teste::quandoModal([&](QWidget *w) {
            titulo = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        b->click();
        EXPECT_FALSE(titulo.isEmpty()) << b->objectName().toStdString();
    }
    EXPECT_EQ(form->BtEtiquetas->toolTip(), S("Etiquetas de Volume de NF."));
}

// Emptying the client's code takes its name away at once.
TEST_F(TelaDigEmNf, ClienteApagadoLimpaONome)
{
    abre();
    tecla(Qt::Key_F2);
    form->CodCliente->setEnabled(true);
    digitaEm(form->CodCliente, S("7"));
    mensagens.limpa();
    EXPECT_EQ(form->MostraCliente->text(), S("ANA"));
    form->CodCliente->clear();
    EXPECT_TRUE(form->MostraCliente->text().isEmpty());
    EXPECT_TRUE(form->entrada()->cab.nomeCliente.isEmpty());
}

} // namespace
