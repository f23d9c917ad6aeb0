// The several orders' form prints its run through the program's installed printout: "&Fatura", the
// print prompt, the pre-printed form by TABULANF into the printer's file. With CORVANE_OLHAR_TELA=1
// the form waits in a real window, orders marked and the preview installed, for a person to print.
#include "app/PosFaturamentoForms.h"
#include "billing/variospedidos/ui/NfVarPedPosto.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/Preview.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using faturamento::TFNfVarPedPosto;

namespace {

class ImpressaoVariosPedidosPrograma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = S("ADMIN");
        shell::globais().CodSistema = S("PST");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("10/03/2026");
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
                "(CODEMPRESA)",
                "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'LONDRINA', 'PR')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO, CODCIDADEENT) VALUES ('00000001', "
                "'POSTO CLIENTE', 0, '00001')",
                "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('A01', "
                "'REMESSA', '2', 'N', 'N', '5929')",
                "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('V01', "
                "'VENDA', '2', 'S', 'S', '5102')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'OLEO LUBRIFICANTE "
                "1L', "
                "'N')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'FILTRO DE AR', 'N')",
                "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')",
                "UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 100, 0, 0) "
                "MATCHING (CODEMPRESA)",
                "DELETE FROM TABULANF",
            })
            cx->executar(S(sql));
        const struct
        {
            int posicao;
            const char *nome;
            int linha, coluna, tamanho, decimais;
            const char *tipo, *tabela, *campo, *dadoProduto, *selecionado, *fixo;
        } layout[] = {
            {1, "Numero Nota Fiscal", 0, 120, 0, 0, "M", "", "", "N", "S", "N"},
            {2, "SEQUENCIA DA NOTA", 0, 132, 0, 0, "M", "", "", "N", "S", "N"},
            {3, "X DA SAIDA", 2, 100, 0, 0, "M", "", "", "N", "S", "N"},
            {4, "Cliente", 2, 4, 40, 0, "A", "CLIENTE", "NOME", "N", "S", "N"},
            {5, "CIDADE DE ENTREGA", 0, 60, 0, 0, "M", "", "", "N", "S", "N"},
            {6, "Data Emissao", 0, 120, 0, 0, "M", "", "", "N", "S", "N"},
            {7, "Codigo", 3, 4, 6, 0, "A", "NFSAIDI", "CODPROD", "S", "S", "N"},
            {8, "DESCRICAO AVULSA", 0, 14, 30, 0, "M", "", "", "S", "S", "N"},
            {9, "Qtde", 0, 60, 10, 2, "A", "NFSAIDI", "QUANTIDADE", "S", "S", "N"},
            {10, "Valor Unitario", 0, 80, 12, 2, "M", "", "", "S", "S", "N"},
            {11, "Valor Total", 0, 100, 14, 2, "M", "", "", "S", "S", "N"},
            {12, "Valor dos Produtos", 1, 100, 14, 2, "M", "", "", "N", "S", "N"},
            {13, "Extenso 1", 1, 4, 60, 0, "M", "", "", "N", "S", "N"},
            {14, "Extenso 2", 1, 4, 60, 0, "M", "", "", "N", "S", "N"},
            {15, "Linha Adicional 1", 2, 4, 0, 0, "M", "", "", "N", "S", "N"},
            {16, "Linha Adicional 2", 1, 4, 0, 0, "M", "", "", "N", "S", "N"},
            {17, "Qtd. De Itens", 0, 0, 8, 0, "M", "", "", "N", "N", "S"},
            {18, "Linhas Entre NF", 0, 0, 3, 0, "M", "", "", "N", "N", "S"},
            {19, "Tamanho Obs", 0, 14, 60, 0, "M", "", "", "N", "N", "S"},
        };
        for (const auto &l : layout)
            cx->executar(
                S("INSERT INTO TABULANF (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, "
                  "CAMPO, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO) VALUES (:POS, :NOME, :L, :C, :T, :D, "
                  ":TIPO, :TAB, :CAMPO, :DP, :SEL, :FIXO)"),
                {{S("POS"), l.posicao},
                 {S("NOME"), QString::fromUtf8(l.nome)},
                 {S("L"), l.linha},
                 {S("C"), l.coluna},
                 {S("T"), l.tamanho},
                 {S("D"), l.decimais},
                 {S("TIPO"), QString::fromUtf8(l.tipo)},
                 {S("TAB"), QString::fromUtf8(l.tabela)},
                 {S("CAMPO"), QString::fromUtf8(l.campo)},
                 {S("DP"), QString::fromUtf8(l.dadoProduto)},
                 {S("SEL"), QString::fromUtf8(l.selecionado)},
                 {S("FIXO"), QString::fromUtf8(l.fixo)}});
        const struct
        {
            const char *pedido, *produto, *preco;
        } itens[] = {{"00000001", "000010", "10"}, {"00000002", "000020", "25.5"}};
        for (const auto &i : itens) {
            cx->executar(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                  "CODOPER, FATURADO) VALUES ('01', '51', :P, '00000001', '2026-03-01', 'V01', 'S')"),
                {{S("P"), QString::fromUtf8(i.pedido)}});
            cx->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS) VALUES ('01', "
                  "'51', :P, '00000001', :PR, '0000', 1, :U, 0, 0, 0, 0, 0)"),
                {{S("P"), QString::fromUtf8(i.pedido)},
                 {S("PR"), QString::fromUtf8(i.produto)},
                 {S("U"), D(i.preco)}});
        }
        cx->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
              "VALUES (:S, 'FNfVarPe', '*DEFAULT*', :P, 'pfEpson24pinos', 66)"),
            {{S("S"), shell::sessaoAtual().CodSistema}, {S("P"), saida()}});
        impressao::TelaImp();
        impressao::conexaoImpressao() = [this] { return cx.get(); };
        app::instalaImpressaoVariosPedidos();
    }
    void TearDown() override
    {
        TFNfVarPedPosto::imprimeNotas() = {};
        impressao::conexaoImpressao() = nullptr;
    }
    QString saida() const { return pasta.filePath(S("impressora.prn")); }
    QString impresso() const
    {
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The clerk's run: the client's orders searched and both marked, the term typed.
    void preparaRun(TFNfVarPedPosto &f)
    {
        f.CodOper->setText(S("A01"));
        f.CodCliente->setText(S("00000001"));
        f.MostraCliente->setText(S("POSTO CLIENTE"));
        f.BtLocalizaClick();
        f.marcaLinha(0);
        f.marcaLinha(1);
        f.BtEncerraSelecaoClick();
        f.CodPrazo->setText(S("001"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QTemporaryDir pasta;
    shell::MensageiroGravador mensagens;
};

} // namespace

TEST_F(ImpressaoVariosPedidosPrograma, FaturaImprimeANotaNoFormulario)
{
    TFNfVarPedPosto f(*cx);
    f.show();
    preparaRun(f);
    f.Observacao->setPlainText(S("ENTREGA NO POSTO"));
    int perguntas = 0;
    teste::quandoModal([&](QWidget *w) {
        if (w == impressao::TelaImp()) {
            ++perguntas;
            impressao::TelaImp()->BtImprimir->click();
        }
    });
    f.BtFaturaClick();
    EXPECT_EQ(perguntas, 1);
    const QString t = impresso();
    EXPECT_TRUE(t.contains(S("00000101"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("POSTO CLIENTE"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("OLEO LUBRIFICANTE 1L")));
    EXPECT_TRUE(t.contains(S("FILTRO DE AR")));
    EXPECT_TRUE(t.contains(S("ENTREGA NO POSTO")));
    EXPECT_TRUE(t.contains(S("TRINTA E CINCO REAIS"))) << t.toStdString();
    EXPECT_EQ(f.GridPedidos->rowCount(), 0);
}

TEST_F(ImpressaoVariosPedidosPrograma, ErroDaTabulacaoAvisaEGuardaOsMemos)
{
    cx->executar(S("UPDATE TABULANF SET TABELA = 'cliente' WHERE NOME = 'Cliente'"));
    TFNfVarPedPosto f(*cx);
    f.show();
    preparaRun(f);
    f.Observacao->setPlainText(S("ENTREGA NO POSTO"));
    teste::quandoModal([](QWidget *w) {
        if (w == impressao::TelaImp())
            impressao::TelaImp()->BtImprimir->click();
    });
    f.BtFaturaClick();
    EXPECT_TRUE(mensagens.textos().contains(
        S("Erro na tabulação de Cliente: A tabela \"cliente\" não foi encontrada!")))
        << mensagens.textos().join(S("|")).toStdString();
    // The run is committed; the typed observation stays for the clerk.
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFSAIDC")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(f.Observacao->toPlainText(), S("ENTREGA NO POSTO"));
    EXPECT_EQ(f.focusWidget(), f.BtCancelar);
}

// The form's printer does not open: the clerk is told once, in the set-up's words, and the run's
// memos stay for the reprint.
TEST_F(ImpressaoVariosPedidosPrograma, ImpressoraQueNaoAbreAvisaUmaVez)
{
    cx->executar(
        S("UPDATE RELATORP SET PORTA = '/pasta-que-nao-ha/impressora.prn' WHERE OPCAOMENU = 'FNfVarPe'"));
    TFNfVarPedPosto f(*cx);
    f.show();
    preparaRun(f);
    f.Observacao->setPlainText(S("ENTREGA NO POSTO"));
    teste::quandoModal([](QWidget *w) {
        if (w == impressao::TelaImp())
            impressao::TelaImp()->BtImprimir->click();
    });
    f.BtFaturaClick();
    ASSERT_EQ(mensagens.mensagens().size(), 1u) << mensagens.textos().join(S("|")).toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não conseguiu acessar a impressora!"));
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(f.Observacao->toPlainText(), S("ENTREGA NO POSTO"));
    EXPECT_EQ(f.focusWidget(), f.BtCancelar);
}

// Printed in the desktop style the job becomes a PDF (headless), with the form's text.
TEST_F(ImpressaoVariosPedidosPrograma, VisualizadoEEmPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(S("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) não instalado";
    cx->executar(S("UPDATE RELATORP SET ESTILOWINDOWS = 'S' WHERE OPCAOMENU = 'FNfVarPe'"));
    impressao::instalaPreview();
    impressao::arquivoPdfImpressao() = pasta.filePath(S("nota.pdf"));
    TFNfVarPedPosto f(*cx);
    f.show();
    preparaRun(f);
    teste::quandoModal([](QWidget *w) {
        if (w == impressao::TelaImp())
            impressao::TelaImp()->BtImprimir->click();
    });
    f.BtFaturaClick();
    impressao::arquivoPdfImpressao().clear();
    impressao::defineApresentadorPreview({});
    QProcess p;
    p.start(pdftotext, {S("-layout"), pasta.filePath(S("nota.pdf")), S("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(S("00000101"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("OLEO LUBRIFICANTE 1L"))) << texto.toStdString();
}

TEST_F(ImpressaoVariosPedidosPrograma, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    impressao::instalaPreview();
    auto *f = new TFNfVarPedPosto(*cx);
    f->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop laco;
    QObject::connect(f, &QObject::destroyed, &laco, &QEventLoop::quit);
    f->show();
    preparaRun(*f);
    f->Observacao->setPlainText(S("ENTREGA NO POSTO"));
    laco.exec();
}
