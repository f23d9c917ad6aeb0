#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include "registers/ui/PesquisaParceiros.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

// The order screen in an inclusion, its header fields left with Tab or with Enter.
class CabecalhoTelaTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        cliente("00000007", "ANA");
        cliente("00000002", "INATIVO", "N");
        vendedor("0007");
        prazo("001");
        parametro("PARAFAT", "INFCLIENTE", "S");
        antesDaTela();
        abre();
        tecla(Qt::Key_F2);
        mensagens.limpa();
    }
    virtual void antesDaTela() {}
    void sai(QLineEdit *campo, const char *texto, Qt::Key tecla)
    {
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(form);
        campo->setFocus();
        campo->setText(QString::fromLatin1(texto));
        QTest::keyClick(campo, tecla);
        QCoreApplication::processEvents();
    }
};

// Every row the parameters can show: sale type, operation, carrier, professional, second seller and
// the commissions.
class CabecalhoCompletoTest : public CabecalhoTelaTest
{
protected:
    void antesDaTela() override
    {
        tipoVenda("0001", 1);
        tipoVenda("0002", 2);
        tipoVenda("0007", 7);
        operacao("001");
        operacao("002");
        operacao("005", "1");
        exec("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0003', 'RAPIDO')");
        exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO) VALUES ('00004', 'DRA. LIA', 'S')");
        vendedor("0008");
        parametro("PARAFAT", "INFTVENDA", "S");
        parametro("PARAFAT", "TPOPPAD", "001");
        parametro("PARATLM", "SELECIONACODOPERPDV", "S");
        parametro("PARAFAT", "USATRANSPT", "S");
        parametro("PARAPDV", "MOSTRAPROFISSIONAL", "S");
        parametro("PARATLM", "USAVENDEDOR2", "S");
        parametro("PARAFAT", "ALTCOMIS", "S");
        exec("UPDATE PARAFAT SET COMISSAOVISIVEL = 1");
    }
    // A product line in the grid, as keyed.
    void linha(int r, const char *codigo, const char *preco)
    {
        form->GridPDV->setRowCount(std::max(form->GridPDV->rowCount(), r + 1));
        form->GridPDV->setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(codigo)));
        form->GridPDV->setItem(r, 5, new QTableWidgetItem(S("1,000")));
        form->GridPDV->setItem(r, 6, new QTableWidgetItem(QString::fromLatin1(preco)));
    }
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

// Typed straight on after the client's Enter, every key of the seller's code reaches its field.
TEST_F(CabecalhoTelaTest, VendedorDigitadoDepoisDoClienteRecebeCadaTecla)
{
    form->CodCliente2->setFocus();
    QTest::keyClicks(form->CodCliente2, S("7"));
    QTest::keyClick(form->CodCliente2, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->CodCliente2->text(), S("00000007"));
    ASSERT_EQ(QApplication::focusWidget(), form->CodVendedor);
    QTest::keyClicks(QApplication::focusWidget(), S("07"));
    EXPECT_EQ(form->CodVendedor->text(), S("07"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->CodVendedor->text(), S("0007"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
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

TEST_F(CabecalhoTelaTest, LinhasSemOsParametrosEscondidas)
{
    for (QWidget *w : {static_cast<QWidget *>(form->CodTVenda), static_cast<QWidget *>(form->CodOper),
                       static_cast<QWidget *>(form->MostraOper), static_cast<QWidget *>(form->CodTranspt),
                       static_cast<QWidget *>(form->CodProfissional),
                       static_cast<QWidget *>(form->CodVendedor2), static_cast<QWidget *>(form->COMISSAO2),
                       static_cast<QWidget *>(form->Comissao), static_cast<QWidget *>(form->DataVenPos),
                       static_cast<QWidget *>(form->SenhaLib), static_cast<QWidget *>(form->BtSenhaAlcada)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(CabecalhoCompletoTest, LinhasDosParametrosMostradasEHabilitadas)
{
    for (QLineEdit *e : {form->CodTVenda, form->CodOper, form->CodTranspt, form->CodProfissional,
                         form->CodVendedor2, form->COMISSAO2, form->Comissao}) {
        EXPECT_TRUE(e->isVisible() && e->isEnabled()) << e->objectName().toStdString();
        EXPECT_TRUE(e->text().isEmpty());
    }
    EXPECT_FALSE(form->SenhaLib->isVisible()) << "the release password shows only when a check asks it";
    // The operation list holds the sale operations the user may pick, first none.
    ASSERT_EQ(form->MostraOper->count(), 3);
    EXPECT_EQ(form->MostraOper->itemData(1).toString(), S("001"));
    form->MostraOper->setCurrentIndex(2);
    Q_EMIT form->MostraOper->activated(2);
    EXPECT_EQ(form->CodOper->text(), S("002"));
}

TEST_F(CabecalhoCompletoTest, TabNaoConfereEnterConfereESegueNasNovasLinhas)
{
    struct Caso
    {
        QLineEdit *TFPDVNFisc::*campo;
        const char *digitado, *depois, *mensagem;
        QLineEdit *TFPDVNFisc::*mostra = nullptr;
        const char *descricao = "";
    } casos[] = {
        {&TFPDVNFisc::CodVendedor, "7", "0007", "", &TFPDVNFisc::MostraVendedor, "VENDEDOR 0007"},
        {&TFPDVNFisc::CodPrazo, "1", "001", "", &TFPDVNFisc::MostraPrazo, "001"},
        {&TFPDVNFisc::CodTVenda, "1", "0001", "", &TFPDVNFisc::MostraTVenda, "0001"},
        {&TFPDVNFisc::CodTVenda, "9", "", "Tipo de venda não cadastrado."},
        {&TFPDVNFisc::CodTVenda, "7", "",
         "Este tipo de venda está configurado para utilizar preço médio e o PDV não trata. Utilize outro "
         "tipo "
         "de venda."},
        {&TFPDVNFisc::CodOper, "", "", ""},
        {&TFPDVNFisc::CodOper, "1", "001", ""},
        {&TFPDVNFisc::CodOper, "5", "", "Operação inválida! A mesma deve ser relacionada a Venda/Revenda."},
        {&TFPDVNFisc::CodOper, "2", "001", "Tipo de Operação não autorizado para este usuário."},
        {&TFPDVNFisc::CodTranspt, "3", "0003", "", &TFPDVNFisc::MostraTransportadora, "RAPIDO"},
        {&TFPDVNFisc::CodTranspt, "9", "", "Código da transportadora não cadastrada."},
        {&TFPDVNFisc::CodProfissional, "4", "00004", "", &TFPDVNFisc::MostraProfissional, "DRA. LIA"},
        {&TFPDVNFisc::CodProfissional, "9", "", "Código não cadastrado."},
        {&TFPDVNFisc::CodVendedor2, "8", "0008", "", &TFPDVNFisc::MostraVendedor2, "VENDEDOR 0008"},
        {&TFPDVNFisc::CodVendedor2, "9", "", "Código não cadastrado."},
        {&TFPDVNFisc::COMISSAO2, "100", "100", ""},
        {&TFPDVNFisc::COMISSAO2, "100,01", "", "A Comissão do segundo vendedor não pode ser maior que 100%."},
        {&TFPDVNFisc::COMISSAO2, "-1", "", "A Comissão do segundo vendedor não pode ser menor que zero."},
    };
    for (const Caso &k : casos) {
        QLineEdit *campo = form->*k.campo;
        SCOPED_TRACE(campo->objectName().toStdString() + " " + k.digitado);
        sai(campo, k.digitado, Qt::Key_Tab);
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.digitado)) << "Tab runs no check";
        EXPECT_TRUE(mensagens.textos().isEmpty());
        sai(campo, k.digitado, Qt::Key_Return);
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.depois));
        EXPECT_EQ(mensagens.textos(),
                  *k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget() == campo, *k.mensagem != 0) << "passed: the focus moves on";
        if (k.mostra) {
            EXPECT_EQ((form->*k.mostra)->text(), QString::fromUtf8(k.descricao));
        }
        mensagens.limpa();
    }
}

TEST_F(CabecalhoCompletoTest, SegundoVendedorComEnterTrazSuaComissao)
{
    doVendedor("0008", "COMISSAO", D("2.5"));
    sai(form->CodVendedor2, "8", Qt::Key_Return);
    EXPECT_EQ(form->COMISSAO2->text(), S("2,50"));
}

TEST_F(CabecalhoCompletoTest, TipoVendaNovoComItensPerguntaEOsPrecosSeguemAResposta)
{
    sai(form->CodTVenda, "1", Qt::Key_Return);
    linha(0, "000001", "10,00");
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        mensagens.resposta = sim;
        sai(form->CodTVenda, "2", Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaRepreco});
        EXPECT_EQ(form->CodTVenda->text(), sim ? S("0002") : S("0001")) << "No keeps the previous sale type";
        EXPECT_EQ(form->usarPrecoTipoVenda, std::optional<int>(sim ? 2 : 1));
        mensagens.limpa();
    }
    // The same sale type again asks nothing.
    sai(form->CodTVenda, "2", Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(CabecalhoCompletoTest, TipoVendaPosPagoMostraOVencimentoDoContrato)
{
    tipoVenda("0009", 1);
    parametro("PARACAD", "TIPOVENDAPOSPG", "0009");
    sai(form->CodTVenda, "9", Qt::Key_Return);
    EXPECT_TRUE(form->DataVenPos->isVisible());
    EXPECT_TRUE(form->LVencCon->isVisible());
    EXPECT_EQ(form->DataVenPos->text(), sessao.dataMovimento().addYears(1).toString(S("dd/MM/yyyy")));
    sai(form->CodTVenda, "1", Qt::Key_Return);
    EXPECT_FALSE(form->DataVenPos->isVisible());
    EXPECT_TRUE(form->DataVenPos->text().isEmpty());
}

TEST_F(CabecalhoCompletoTest, SenhaDeLiberacaoCertaSemBotaoPendenteRodaOGravar)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    PMostraSenhaLiberacao(*form, true);
    sai(form->SenhaLib, "ERRADA", Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Senha inválida.")});
    EXPECT_TRUE(form->SenhaLib->text().isEmpty());
    mensagens.limpa();
    sai(form->SenhaLib, "LIBERA", Qt::Key_Tab);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << "Tab checks nothing";
    // BtGravar ran: with no line keyed it refuses the save.
    sai(form->SenhaLib, "LIBERA", Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há produtos digitados. Impossível a gravação.")});
}

TEST_F(CabecalhoCompletoTest, GravacaoConfereOCabecalhoSemEnter)
{
    linha(0, "000001", "10,00");
    struct Caso
    {
        QLineEdit *TFPDVNFisc::*campo;
        const char *digitado, *depois, *mensagem;
    } casos[] = {
        // Empty with Enter passes; the save refuses it and puts the default back.
        {&TFPDVNFisc::CodOper, "", "001", "Tipo de Operação não pode ficar em branco."},
        {&TFPDVNFisc::COMISSAO2, "101", "", "A Comissão do segundo vendedor não pode ser maior que 100%."},
        {&TFPDVNFisc::CodTranspt, "9", "", "Código da transportadora não cadastrada."},
    };
    for (const Caso &k : casos) {
        QLineEdit *campo = form->*k.campo;
        SCOPED_TRACE(campo->objectName().toStdString());
        form->CodOper->setText(S("001"));
        campo->setText(QString::fromLatin1(k.digitado));
        EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(k.mensagem)});
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.depois));
        EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_EQ(form->modelo().estado(), EstadoPedido::Inclusao) << "nothing saved";
        mensagens.limpa();
        campo->clear();
    }
}

TEST_F(CabecalhoCompletoTest, CabecalhoIncompletoComValidaCabec)
{
    parametro("PARATLM", "VALIDACABEC", "S");
    linha(0, "000001", "10,00");
    form->CodOper->setText(S("001"));
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().contains(S("Favor informar o Tipo de Venda do PDV.")));
    EXPECT_EQ(QApplication::focusWidget(), form->CodTVenda);
}

TEST_F(CabecalhoTelaTest, NumeroDoPedidoSoComDigitos)
{
    const std::pair<const char *, const char *> casos[] = {
        {"12a3", "123"}, {"-7 ", "7"}, {"ABC", ""}, {"0042", "0042"}};
    for (const auto &[digitado, fica] : casos) {
        SCOPED_TRACE(digitado);
        form->CodPedido->clear();
        form->CodPedido->setFocus();
        QTest::keyClicks(form->CodPedido, QString::fromLatin1(digitado));
        EXPECT_EQ(form->CodPedido->text(), QString::fromLatin1(fica));
        EXPECT_EQ(form->CodPedido->cursorPosition(), int(qstrlen(fica)));
    }
}

TEST_F(CabecalhoTelaTest, ObservacaoDeQuatroLinhasFicaComTresAoSair)
{
    parametro("PARATLM", "INFOBSTELAPRIN", "S");
    form->PCarregaParametros();
    ASSERT_TRUE(form->Observacao->isVisible() && form->Observacao->isEnabled());
    form->Observacao->setFocus();
    form->Observacao->setPlainText(S("um\ndois\ntres\nquatro"));
    QTest::keyClick(form->Observacao, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), form->Observacao);
    EXPECT_EQ(form->Observacao->toPlainText(), S("um\ndois\ntres"));
}

// A saved order shown: "&Alterar Obs." types its observations again and saves them at once; a
// failure keeps the memo's old text.
TEST_F(CabecalhoTelaTest, AlterarObsGravaAsTresLinhasNaHora)
{
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, OBSERVACAO1) VALUES "
        "('01', '55', '00000005', '00000007', '2026-03-10', 'ANTIGA')");
    EXPECT_FALSE(form->btAlteraObs->isVisible()) << "an order being keyed has none";
    PedidoBalcao p;
    p.cabecalho.codEmpresa = S("01");
    p.cabecalho.codPedido = S("00000005");
    p.cabecalho.codCliente = S("00000007");
    p.cabecalho.observacoes = QStringList{S("ANTIGA"), {}, {}};
    form->PMostraDados(p);
    ASSERT_TRUE(form->btAlteraObs->isVisible());
    EXPECT_EQ(form->lbFaturado->text(), S("Não Faturado"));
    const auto digita = [](const char *texto, bool ok) {
        teste::quandoModal([texto, ok](QWidget *w) {
            auto *d = qobject_cast<shell::TFDlgMemo *>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), S("Observações"));
            d->Memo1()->setPlainText(QString::fromLatin1(texto));
            if (ok)
                d->btOk()->click();
            else
                d->reject();
        });
    };
    const auto gravado = [this] {
        return teste::linhasTexto(*cx,
                                  S("SELECT OBSERVACAO1 || '|' || COALESCE(OBSERVACAO2, '') || '|' || "
                                    "COALESCE(OBSERVACAO3, '') FROM PEDIDOC WHERE CODPEDIDO = '00000005'"))
            .value(0);
    };
    digita("NADA", false);
    form->btAlteraObs->click();
    EXPECT_EQ(form->Observacao->toPlainText(), S("ANTIGA")) << "Cancel keeps the previous text";
    EXPECT_EQ(gravado(), S("ANTIGA||"));

    digita("A\nB\nC", true);
    form->btAlteraObs->click();
    EXPECT_EQ(form->Observacao->toPlainText(), S("A\nB\nC"));
    EXPECT_EQ(gravado(), S("A|B|C"));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // Another routine's transaction left open: refused with the reason, the memo as it was.
    cx->iniciarTransacao();
    digita("X", true);
    form->btAlteraObs->click();
    cx->desfazerTransacao();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().startsWith(
        S("Ocorreu um erro ao salvar a alteração na observação.\rMotivo : ")));
    EXPECT_EQ(form->Observacao->toPlainText(), S("A\nB\nC"));
    EXPECT_EQ(gravado(), S("A|B|C"));
}

TEST_F(CabecalhoTelaTest, TotalMaisTaxaDoPedidoDeOrcamento)
{
    PedidoBalcao p;
    p.cabecalho.codPedido = S("00000005");
    ItemPedido i;
    i.codProd = S("000001");
    i.quantidade = Decimal(1);
    i.precoUnit = Decimal(30);
    p.itens.push_back(i);
    for (bool orcamento : {false, true}) {
        SCOPED_TRACE(orcamento);
        p.orcamento.pedidoDeOrcamento = orcamento;
        form->taxaServico = Decimal(2);
        form->PMostraDados(p);
        EXPECT_EQ(form->lblTotalComTaxa->text(), orcamento ? S("Total + Taxa = 32,00") : S(""));
    }
}

TEST_F(CabecalhoTelaTest, OrdemDeTabulacaoPeloFocoPdv)
{
    const auto proximo = [this](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while ((!(w->focusPolicy() & Qt::TabFocus) || (w == form->PrecoPadrao && w->isHidden())) &&
               w != form->GridPDV); // the price combo is a stop only while it shows
        return w->objectName();
    };
    struct Caso
    {
        const char *foco;
        const char *de;
        const char *vai;
    } casos[] = {
        {"0", "CodPrazo", "CodTVenda"},  {"1", "Observacao", "PedidoCliente"},
        {"3", "CodTVenda", "CodPedido"}, {"4", "CodCliente2", "DataEntrega"},
        {"4", "DataPedido", "GridPDV"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.foco) + " " + k.de);
        parametro("PARATLM", "FOCOPDV", k.foco);
        form->PCarregaParametros();
        EXPECT_EQ(proximo(form->findChild<QWidget *>(QString::fromLatin1(k.de))), QString::fromLatin1(k.vai));
    }
}

TEST_F(CabecalhoCompletoTest, CabecalhoTravadoDeixaOSegundoVendedorSemUsaVendedor2Orc)
{
    for (bool orc : {false, true}) {
        SCOPED_TRACE(orc);
        PDesabilitaCabecalho(*form, orc);
        for (QLineEdit *e : {form->CodTVenda, form->CodOper, form->CodTranspt, form->Comissao, form->CodPrazo,
                             form->CodCliente2, form->CodVendedor, form->DataVenPos})
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_FALSE(form->MostraOper->isEnabled());
        EXPECT_TRUE(form->CodProfissional->isEnabled());
        EXPECT_EQ(form->CodVendedor2->isEnabled(), !orc);
    }
}

// "Alça&da": a manager's authorisation releases as the right password; another user is told he is no
// manager and the dialog comes back.
TEST_F(CabecalhoCompletoTest, AlcadaDeGerenteLiberaComoASenha)
{
    PMostraSenhaLiberacao(*form, true);
    const auto autoriza = [](std::function<void()> depois) {
        teste::quandoModal([depois](QWidget *w) {
            auto *a = qobject_cast<seguranca::TFSenhaAlcada *>(w);
            ASSERT_TRUE(a);
            if (depois)
                depois();
            a->Autorizado = true;
            a->Usuario = S("JOAO");
            a->accept();
        });
    };
    doUsuario("GERENTE", "N");
    bool voltou = false;
    autoriza([&voltou] {
        teste::quandoModal([&voltou](QWidget *w) {
            voltou = qobject_cast<seguranca::TFSenhaAlcada *>(w) != nullptr;
            static_cast<QDialog *>(w)->reject();
        });
    });
    form->BtSenhaAlcada->click();
    EXPECT_TRUE(voltou);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Este usuário não é Gerente.")}) << "nothing released";
    mensagens.limpa();

    doUsuario("GERENTE", "S");
    autoriza({});
    form->BtSenhaAlcada->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há produtos digitados. Impossível a gravação.")})
        << "BtGravar ran";
    EXPECT_TRUE(form->SenhaLib->text().isEmpty()) << "the password never goes into the field";
}

// The price-table combo shown (PARAFAT.PEDIRTIPOPRECOPDV) beside the sale type: a sale type's
// UsarPreco 1..7 picks its item UsarPreco - 1 while the combo is enabled.
class PrecoPadraoTelaTest : public CabecalhoTelaTest
{
protected:
    void antesDaTela() override
    {
        int usarPreco = 1;
        for (const char *codigo : {"0001", "0002", "0003", "0004", "0005", "0006", "0007"})
            tipoVenda(codigo, usarPreco++);
        exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0008', 'SEM PRECO')");
        parametro("PARAFAT", "INFTVENDA", "S");
        parametro("PARAFAT", "PEDIRTIPOPRECOPDV", "S");
    }
};

TEST_F(PrecoPadraoTelaTest, UsarPrecoDoTipoDeVendaEscolheOItemDaTabela)
{
    ASSERT_FALSE(form->PrecoPadrao->isHidden());
    struct Caso
    {
        const char *codigo;
        bool habilitado;
        int indice; // the combo started on item 2 ("3 - Preço 3")
        const char *mensagem;
    };
    const Caso casos[] = {
        {"1", true, 0, ""},
        {"2", true, 1, ""},
        {"3", true, 2, ""},
        {"4", true, 3, ""},
        {"5", true, 4, ""},
        {"6", true, -1, ""},
        {"7", true, 2,
         "Este tipo de venda está configurado para utilizar preço médio e o PDV não trata. Utilize outro "
         "tipo de venda."},
        {"8", true, 2, ""}, // no UsarPreco
        {"1", false, 2, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.habilitado ? "" : " disabled"));
        form->PrecoPadrao->setEnabled(c.habilitado);
        form->PrecoPadrao->setCurrentIndex(2);
        sai(form->CodTVenda, c.codigo, Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), *c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        mensagens.limpa();
        EXPECT_EQ(form->PrecoPadrao->currentIndex(), c.indice);
    }
}

TEST_F(PrecoPadraoTelaTest, TipoDeVendaDoClienteEscolheOItemDaTabela)
{
    for (const auto &[tipo, indice] : {std::pair{"0005", 4}, std::pair{"0006", -1}, std::pair{"0002", 1}}) {
        SCOPED_TRACE(tipo);
        doCliente("00000007", "CODTVENDA", S(tipo));
        form->PrecoPadrao->setCurrentIndex(2);
        sai(form->CodCliente2, "7", Qt::Key_Return);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        mensagens.limpa();
        EXPECT_EQ(form->CodTVenda->text(), S(tipo));
        EXPECT_EQ(form->PrecoPadrao->currentIndex(), indice);
    }
}

// Answering No to the repricing keeps the sale type, so the price table stays as well.
TEST_F(PrecoPadraoTelaTest, TipoDeVendaNaoConfirmadoDeixaATabela)
{
    sai(form->CodTVenda, "1", Qt::Key_Return);
    ASSERT_EQ(form->PrecoPadrao->currentIndex(), 0);
    form->GridPDV->setItem(0, 1, new QTableWidgetItem(S("000001")));
    form->GridPDV->setItem(0, 5, new QTableWidgetItem(S("1,000")));
    form->GridPDV->setItem(0, 6, new QTableWidgetItem(S("10,00")));
    for (const auto &[sim, indice] : {std::pair{false, 0}, std::pair{true, 1}}) {
        SCOPED_TRACE(sim);
        mensagens.resposta = sim;
        sai(form->CodTVenda, "2", Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaRepreco});
        mensagens.limpa();
        EXPECT_EQ(form->PrecoPadrao->currentIndex(), indice);
    }
}

} // namespace
