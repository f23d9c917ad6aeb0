// The form of the invoice of several orders on a real database, keyed as the clerk keys it: the codes
// looked up only when left with Enter, the search and the marking, the search by value, the run and
// the grid cleared after it. With CORVANE_OLHAR_TELA=1 the form waits in a real window with orders
// listed, for a person to look at it.
#include "billing/variospedidos/ui/NfVarPedPosto.h"

#include "billing/parcelas/ui/ConfObserv.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

struct Base
{
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    Base()
    {
        teste::aplicacao();
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = S("ADMIN");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("10/03/2026");
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
                "(CODEMPRESA)",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'POSTO CLIENTE', "
                "0)",
                "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('A01', "
                "'REMESSA', '2', 'N', 'N', '5929')",
                "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('V01', "
                "'VENDA', '2', 'S', 'S', '5102')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'OLEO 1L', 'N')",
                "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')",
                "UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 100, 0, 0) "
                "MATCHING (CODEMPRESA)",
                "DELETE FROM TABULANF",
                "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (1, "
                "'Qtd. De Itens', 10, 'S', 'S')",
                "UPDATE PARAFAT SET OBSERVACAONF = 'OBS PADRAO', DADOSADICNF = 'DADOS PADRAO'",
            })
            cx->executar(S(sql));
        const char *valores[] = {"10", "25.5", "10"};
        for (int i = 0; i < 3; ++i) {
            const QString cod = QString::number(i + 1).rightJustified(8, QLatin1Char('0'));
            cx->executar(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                  "CODOPER, FATURADO) VALUES ('01', '51', :P, '00000001', '2026-03-01', 'V01', 'S')"),
                {{S("P"), cod}});
            cx->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS) VALUES ('01', "
                  "'51', :P, '00000001', '000010', '0000', 1, :U, 0, 0, 0, 0, 0)"),
                {{S("P"), cod}, {S("U"), D(valores[i])}});
        }
    }
};

void digita(TFNfVarPedPosto &f, QLineEdit *campo, const char *texto, int tecla = Qt::Key_Return)
{
    campo->setFocus();
    campo->setText(S(texto));
    teste::teclaNoForm(&f, tecla);
}

} // namespace

TEST(NfVarPedPosto, CodigosSoConferidosComEnterEFaturaLimpaAGrade)
{
    Base b;
    TFNfVarPedPosto f(*b.cx);
    f.show();
    EXPECT_EQ(f.windowTitle(), S("Nf de Vários Pedidos"));
    EXPECT_EQ(f.NumerNf->text(), S("00000100"));
    EXPECT_EQ(f.Observacao->toPlainText(), S("OBS PADRAO"));
    EXPECT_FALSE(f.CodPrazo->isEnabled());
    // Left with Tab: not looked up.
    digita(f, f.CodCliente, "1", Qt::Key_Tab);
    EXPECT_EQ(f.CodCliente->text(), S("1"));
    EXPECT_TRUE(f.MostraCliente->text().isEmpty());
    {
        shell::MensageiroGravador m;
        digita(f, f.CodOper, "zz");
        EXPECT_EQ(m.textos(), QStringList{S("Operação não cadastrada ou inválida !")});
        EXPECT_TRUE(f.CodOper->text().isEmpty());
        EXPECT_FALSE(f.BtLocalizaFatura->isEnabled());
    }
    digita(f, f.CodOper, "a01");
    EXPECT_EQ(f.CodOper->text(), S("A01"));
    EXPECT_TRUE(f.BtLocalizaFatura->isEnabled());
    digita(f, f.CodCliente, "1");
    EXPECT_EQ(f.CodCliente->text(), S("00000001"));
    EXPECT_EQ(f.MostraCliente->text(), S("POSTO CLIENTE"));
    f.BtLocalizaClick();
    // Both dates empty: the whole range, written into the fields.
    EXPECT_EQ(f.DataIni->text(), S("01/01/1950"));
    EXPECT_EQ(f.DataFim->text(), S("01/01/2999"));
    ASSERT_EQ(f.GridPedidos->rowCount(), 3);
    EXPECT_EQ(f.GridPedidos->item(1, 4)->text(), S("25,50"));
    EXPECT_FALSE(f.BtLocaliza->isEnabled());
    EXPECT_TRUE(f.BtEncerraSelecao->isVisibleTo(&f));
    // Enter in the grid marks and unmarks.
    f.GridPedidos->setFocus();
    f.GridPedidos->setCurrentCell(1, 0);
    teste::teclaNoForm(&f, Qt::Key_Return);
    EXPECT_EQ(f.lblTotSelecionados->text(), S("25,50"));
    EXPECT_TRUE(f.CodPrazo->isEnabled());
    teste::teclaNoForm(&f, Qt::Key_Return);
    EXPECT_EQ(f.lblTotSelecionados->text(), S("0,00"));
    EXPECT_FALSE(f.CodPrazo->isEnabled());
    // By value: the first of the two orders of 10,00, then the same again unmarks it.
    TFNfVarPedPosto::pedeTexto() = [](QWidget *, const QString &, const QString &) {
        return std::optional<QString>(S("10"));
    };
    f.BtLocClick();
    EXPECT_TRUE(f.pedidos()[0].marcado);
    EXPECT_FALSE(f.pedidos()[2].marcado);
    f.marcaLinha(1);
    EXPECT_EQ(f.lblTotSelecionados->text(), S("35,50"));
    f.DescontoVlr->setFocus();
    f.DescontoVlr->setText(S("5,5"));
    f.CodTranspt->setFocus();
    EXPECT_EQ(f.lblTotSelecionados->text(), S("30,00"));
    f.BtEncerraSelecaoClick();
    EXPECT_EQ(f.janela().dadosAdic, S("Pedidos: \r\n00000001, 00000002"));
    {
        shell::MensageiroGravador m;
        f.BtFaturaClick();
        EXPECT_EQ(m.textos(), QStringList{S("O prazo não pode ficar em branco !")});
    }
    EXPECT_EQ(b.cx->consultar(S("SELECT NUMNF FROM NUMERNF")).primeira().inteiro(u"NUMNF"), 100);
    digita(f, f.CodPrazo, "1");
    EXPECT_EQ(f.CodPrazo->text(), S("001"));
    ResultadoVariosPedidos impresso;
    TFNfVarPedPosto::imprimeNotas() = [&](TFNfVarPedPosto &, const ResultadoVariosPedidos &r) {
        impresso = r;
        return true;
    };
    {
        shell::MensageiroGravador m;
        f.BtFaturaClick();
        EXPECT_TRUE(m.textos().isEmpty()) << m.textos().join(S("|")).toStdString();
    }
    TFNfVarPedPosto::imprimeNotas() = {};
    EXPECT_EQ(impresso.numeros, QStringList{S("00000101")});
    const db::Linha c = b.cx->consultar(S("SELECT TOTALNF, DADOSADIC FROM NFSAIDC")).primeira();
    EXPECT_EQ(c.decimal(u"TOTALNF"), D("30"));
    EXPECT_EQ(c.texto(u"DADOSADIC"), S("Pedidos: \r\n00000001, 00000002"));
    EXPECT_EQ(f.GridPedidos->rowCount(), 0);
    EXPECT_EQ(f.NumerNf->text(), S("00000101"));
    EXPECT_TRUE(f.CodOper->text().isEmpty());
    // The orders invoiced are not listed again; the third still is.
    digita(f, f.CodOper, "A01");
    digita(f, f.CodCliente, "00000001");
    f.BtLocalizaClick();
    ASSERT_EQ(f.GridPedidos->rowCount(), 1);
    EXPECT_EQ(f.GridPedidos->item(0, 2)->text(), S("00000003"));
    TFNfVarPedPosto::pedeTexto() = {};
    // A printout cancelled or failed: the run stays, the memos keep what was typed.
    f.marcaLinha(0);
    f.BtEncerraSelecaoClick();
    digita(f, f.CodPrazo, "1");
    f.Observacao->setPlainText(S("DIGITADA PARA A NOTA"));
    TFNfVarPedPosto::imprimeNotas() = [](TFNfVarPedPosto &, const ResultadoVariosPedidos &) { return false; };
    f.BtFaturaClick();
    TFNfVarPedPosto::imprimeNotas() = {};
    EXPECT_EQ(f.NumerNf->text(), S("00000102"));
    EXPECT_EQ(f.GridPedidos->rowCount(), 0);
    EXPECT_EQ(f.Observacao->toPlainText(), S("DIGITADA PARA A NOTA"));
}

// Back from another child window, the memos hold the parameters' texts again.
TEST(NfVarPedPosto, MemosRelidosAoVoltarDeOutraJanela)
{
    Base b;
    QMdiArea area;
    area.resize(1000, 700);
    auto *f = new TFNfVarPedPosto(*b.cx);
    QMdiSubWindow *minha = area.addSubWindow(f);
    QMdiSubWindow *outra = area.addSubWindow(new QWidget);
    area.show();
    minha->show();
    outra->show();
    area.setActiveSubWindow(minha);
    f->Observacao->setPlainText(S("DIGITADO"));
    b.cx->executar(S("UPDATE PARAFAT SET OBSERVACAONF = 'NOVA OBS'"));
    area.setActiveSubWindow(outra);
    area.setActiveSubWindow(minha);
    EXPECT_EQ(f->Observacao->toPlainText(), S("NOVA OBS"));
    EXPECT_EQ(f->DadosAdic->toPlainText(), S("DADOS PADRAO"));
}

TEST(NfVarPedPosto, ConfigurarDosMemosGravaOsTextosPadraoERele)
{
    Base b;
    TFNfVarPedPosto f(*b.cx);
    f.show();
    f.Observacao->setPlainText(S("DIGITADO"));
    ASSERT_NE(f.MenuMemo, nullptr);
    QAction *configurar = f.MenuMemo->findChild<QAction *>(S("Configurar1"));
    ASSERT_NE(configurar, nullptr);
    EXPECT_EQ(configurar->text(), S("Configurar"));
    teste::quandoModal([](QWidget *w) {
        if (auto *t = qobject_cast<TFConfObserv *>(w)) {
            t->Observacao->setPlainText(S("OBS NOVA"));
            t->DadosAdic->clear();
            EXPECT_TRUE(t->BtOkClick());
        }
    });
    configurar->trigger();
    EXPECT_EQ(teste::linhasTexto(*b.cx, S("SELECT OBSERVACAONF FROM PARAFAT")), QStringList{S("OBS NOVA")});
    // Both memos read again: an emptied default leaves its memo empty.
    EXPECT_EQ(f.Observacao->toPlainText(), S("OBS NOVA"));
    EXPECT_TRUE(f.DadosAdic->toPlainText().isEmpty());
}

TEST(NfVarPedPosto, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    Base b;
    auto *f = new TFNfVarPedPosto(*b.cx);
    f->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop laco;
    QObject::connect(f, &QObject::destroyed, &laco, &QEventLoop::quit);
    f->show();
    f->CodOper->setText(S("A01"));
    f->CodCliente->setText(S("00000001"));
    f->MostraCliente->setText(S("POSTO CLIENTE"));
    f->BtLocalizaClick();
    f->marcaLinha(0);
    f->marcaLinha(2);
    laco.exec();
}
