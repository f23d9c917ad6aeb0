#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/DialogosEntrada.h"
#include "billing/digitacao/ui/MedProd.h"
#include "billing/digitacao/ui/SenhaAutorizEntrada.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaLib.h"

#include "security/ui/tests/support/RespondeSenhaLib.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace faturamento;

namespace {

class TelaDialogosEntrada : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoEntrada::SetUp();
    }
    void TearDown() override { TFConPedVend::imprimePedidos() = {}; }
    QStringList textos()
    {
        QStringList r;
        for (const auto &m : mensagens.mensagens())
            r << m.texto;
        mensagens.limpa();
        return r;
    }
    shell::MensageiroGravador mensagens;
};

// Three lines typed are kept as three; a fourth is undone; Limpar then OK gives three empty lines;
// Cancelar leaves them.
TEST_F(TelaDialogosEntrada, ObservacaoEmTresLinhas)
{
    TFObsEmNf d;
    std::array<QString, 3> linhas{S("PRIMEIRA"), S(""), S("TERCEIRA")};
    teste::quandoModal([&](QWidget *) {
        EXPECT_EQ(d.MObs->toPlainText(), S("PRIMEIRA\nTERCEIRA"));
        // The hint follows the focus, which reaches the memo once the window is active: on a busy
        // machine after the dialog shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.LbTab->isVisible(); }, 5000));
        d.MObs->setPlainText(S("UM\nDOIS\nTRES"));
        QTextCursor c = d.MObs->textCursor();
        c.movePosition(QTextCursor::End);
        d.MObs->setTextCursor(c);
        QTest::keyClick(d.MObs, Qt::Key_Return);
        EXPECT_EQ(d.MObs->toPlainText(), S("UM\nDOIS\nTRES"));
        d.BtOk->click();
    });
    EXPECT_TRUE(d.FEditaObservacao(linhas));
    EXPECT_EQ(linhas[0], S("UM"));
    EXPECT_EQ(linhas[1], S("DOIS"));
    EXPECT_EQ(linhas[2], S("TRES"));

    teste::quandoModal([&](QWidget *) {
        d.BtLimpar->click();
        EXPECT_TRUE(d.MObs->toPlainText().isEmpty());
        d.BtOk->click();
    });
    EXPECT_TRUE(d.FEditaObservacao(linhas));
    EXPECT_TRUE(linhas[0].isEmpty() && linhas[1].isEmpty() && linhas[2].isEmpty());

    linhas = {S("A"), S("B"), S("C")};
    teste::quandoModal([&](QWidget *) {
        d.MObs->setPlainText(S("OUTRA"));
        QTest::keyClick(d.MObs, Qt::Key_Escape);
    });
    EXPECT_FALSE(d.FEditaObservacao(linhas));
    EXPECT_EQ(linhas[0], S("A"));
}

// Blank seller and dates: every order of the branch from 01/01/1900 to 01/01/2999 goes to the printing.
TEST_F(TelaDialogosEntrada, PedidosPorVendedorEmBranco)
{
    pedido("00000001");
    pedido("00000002");
    exec("UPDATE PEDIDOC SET DATAPEDIDO = '1900-01-01' WHERE CODPEDIDO = '00000001'");
    std::vector<PedidoDoPeriodo> impressos;
    bool umPorPagina = false;
    TFConPedVend::imprimePedidos() = [&](const ImpressaoPedidosPeriodo &i) {
        impressos = i.pedidos;
        umPorPagina = i.umPorPagina;
        for (std::size_t k = 0; k < i.pedidos.size(); ++k)
            i.avanca();
    };
    TFConPedVend d(*cx, sessao);
    d.show();
    d.CkPagina->setChecked(true);
    d.BtOK->click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(d.DataIni->text(), S("01/01/1900"));
    EXPECT_EQ(d.DataFim->text(), S("01/01/2999"));
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_TRUE(umPorPagina);
    EXPECT_EQ(d.Progresso->value(), 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // A failure names the order being printed.
    TFConPedVend::imprimePedidos() = [](const ImpressaoPedidosPeriodo &i) {
        *i.atual = S("00000002");
        throw shell::ErroNegocio(S("layout ausente"));
    };
    TFConPedVend f(*cx, sessao);
    f.show();
    f.BtOK->click();
    EXPECT_EQ(textos(),
              QStringList{S("O sistema não conseguiu gerar a impressão do pedido: 00000002 por causa do "
                            "seguinte erro: layout ausente")});
    EXPECT_TRUE(f.Painel->isEnabled());
}

TEST_F(TelaDialogosEntrada, PedidosPorVendedorRecusas)
{
    TFConPedVend d(*cx, sessao);
    d.show();
    QApplication::setActiveWindow(&d);
    d.CodVendedor->setText(S("9"));
    d.BtOK->click();
    EXPECT_EQ(textos(), QStringList{S("Vendedor não Cadastrado !")});
    EXPECT_TRUE(d.CodVendedor->text().isEmpty());
    // No order in the period.
    d.BtOK->click();
    EXPECT_EQ(textos(), QStringList{S("Não há dados para este relatório!")});
    EXPECT_TRUE(d.isVisible());
    // Esc clears first, then closes.
    d.CodVendedor->setText(S("0001"));
    d.CodVendedor->setFocus();
    QTest::keyClick(d.CodVendedor, Qt::Key_Escape);
    EXPECT_TRUE(d.CodVendedor->text().isEmpty() && d.DataIni->vazio());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.CodVendedor, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

// The project search: nothing found clears the window; a project found and confirmed is the answer.
TEST_F(TelaDialogosEntrada, PesquisaDeProjetos)
{
    exec("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, DATAINICIO, DATAFIM) VALUES ('01', 7, "
         "'OBRA', '00000007', '2026-01-01', '2026-12-31')");
    TFPesqProjeto d(*cx, sessao);
    EXPECT_EQ(d.windowTitle(), S("Pesquisa de Projetos"));
    qint64 escolhido = -1;
    teste::quandoModal([&](QWidget *) {
        EXPECT_FALSE(d.BtOk->isEnabled());
        d.Apelido->setText(S("NADA"));
        d.BtPesq->click();
        EXPECT_EQ(textos(), QStringList{S("Nenhum projeto encontrado.")});
        EXPECT_TRUE(d.Apelido->text().isEmpty());
        d.CodCliente->setText(S("7"));
        d.BtPesq->click();
        EXPECT_TRUE(textos().isEmpty());
        EXPECT_EQ(d.MostraCliente->text(), S("ANA"));
        EXPECT_EQ(d.DataInicio->text(), S("01/01/1950"));
        ASSERT_EQ(d.DbgResultado->rowCount(), 1);
        EXPECT_EQ(d.DbgResultado->item(0, 2)->text(), S("ANA"));
        EXPECT_TRUE(d.BtOk->isEnabled());
        d.BtOk->click();
    });
    escolhido = d.FSelecionaProjeto();
    EXPECT_EQ(escolhido, 7);

    TFPesqProjeto c(*cx, sessao);
    teste::quandoModal([&](QWidget *) {
        c.CodCliente->setText(S("99"));
        c.BtPesq->click();
        EXPECT_EQ(textos(), QStringList{S("Cliente não cadastrado.")});
        c.BtCancelar->click();
    });
    EXPECT_EQ(c.FSelecionaProjeto(), 0);
}

// Measures in M2: no width; the bar starts at 0 and follows the fields, 2 x 150 x 3 = 900.
TEST_F(TelaDialogosEntrada, MedidasEmMetroQuadrado)
{
    TFMedProd d(MedidasItem{}, S("M2"));
    d.show();
    EXPECT_EQ(d.Status->text(), S("Quantidade: 0 M2"));
    EXPECT_FALSE(d.Largura->isVisible());
    for (const auto &[campo, valor] :
         {std::pair{d.NumPecas, "2"}, std::pair{d.Comprimento, "150"}, std::pair{d.Expessura, "3"}}) {
        campo->selectAll();
        QTest::keyClicks(campo, S(valor));
    }
    EXPECT_EQ(d.Status->text(), S("Quantidade: 900,000 M2"));
}

// The entry's release prompt asks until the text is the release password or the prompt is cancelled,
// each wrong text told; none configured releases nothing.
TEST_F(TelaDialogosEntrada, SenhaDeLiberacaoPerguntadaAteCertaOuCancelada)
{
    const struct
    {
        const char *nome, *configurada;
        std::vector<const char *> digitadas; // nullptr: Cancelar
        bool liberada;
        int avisos;
    } casos[] = {
        {"errada e depois certa", "LIB9", {"LIB8", "OUTRA", "LIB9"}, true, 2},
        {"certa", "LIB9", {"LIB9"}, true, 0},
        {"errada e cancelada", "LIB9", {"LIB8", nullptr}, false, 1},
        {"sem senha configurada", "", {"", nullptr}, false, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        seguranca::PDefineSenhaLiberacao(*cx, S(c.configurada));
        const auto r = teste::respondeSenhaLib(c.digitadas);
        EXPECT_EQ(faturamento::digitaSenhaAutorizEntrada(nullptr, *cx).has_value(), c.liberada);
        EXPECT_EQ(r->vistas, c.digitadas.size());
        for (const auto &t : r->titulos)
            EXPECT_EQ(t, S("Informe a Senha de Liberação"));
        EXPECT_EQ(textos(), QStringList(c.avisos, S("Senha de liberação incorreta!")));
    }
}

} // namespace
