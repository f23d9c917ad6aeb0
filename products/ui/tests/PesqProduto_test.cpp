#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfPesq.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace produtos;

namespace {

class PesqProdutoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, ATIVO) VALUES "
                 "('000001', 'PARAFUSO', 'REF1', 'UN', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, ATIVO) VALUES "
                 "('000002', 'PARAFUSO LONGO', 'REF2', 'CX', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000003', 'PORCA', 'S')",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', "
                 "'0001', 10)",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', "
                 "'0002', 2.5)",
                 "INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000002', '000003')",
                 "INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('VELHA', 'REF1')",
             })
            cx->executar(QString::fromUtf8(s));
        TextoPesquisaProduto.clear();
        UltimoCodProdPesquisado.clear();
    }
    void TearDown() override { delete FPesqProduto(); }

    TFPesqProduto *abre()
    {
        // A new one each time, the program's open one from now on (the one closed before may still
        // wait for its deletion).
        auto *d = new TFPesqProduto(nullptr, cx.get());
        shell::vagaJanela(d->objectName()) = d;
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        return d;
    }
    void pesquisa(TFPesqProduto *d, const char *texto, int modo = 0)
    {
        d->ProcuraPor->button(modo)->setChecked(true);
        d->EdtDescProd->setFocus();
        d->EdtDescProd->setText(QString::fromUtf8(texto));
        QTest::keyClick(d->EdtDescProd, Qt::Key_Return);
    }
    QString codigoNaLinha(TFPesqProduto *d)
    {
        return d->DbGridPesquisaProd->item(d->DbGridPesquisaProd->currentRow(), 0)->text();
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
};

TEST_F(PesqProdutoTest, EscLogoAoAbrirNaoEscolheNada)
{
    TFPesqProduto *d = abre();
    EXPECT_FALSE(d->escolhido()) << "nothing chosen when the dialog is created";
    d->EdtDescProd->setText(QStringLiteral("PAR"));
    QTest::keyClick(d->EdtDescProd, Qt::Key_Escape);
    EXPECT_FALSE(d->escolhido());
    EXPECT_EQ(TextoPesquisaProduto, S("PAR")) << "the text is kept for the next opening";
}

// Enter searches, the close box returns the highlighted row; Esc after a search none.
TEST_F(PesqProdutoTest, CaixaDeFecharDevolveALinha)
{
    TFPesqProduto *d = abre();
    pesquisa(d, "par");
    ASSERT_EQ(d->DbGridPesquisaProd->rowCount(), 2);
    EXPECT_TRUE(d->DbGridPesquisaProd->hasFocus());
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Down);
    d->close();
    ASSERT_TRUE(d->escolhido());
    EXPECT_EQ(d->escolhido()->codProd, S("000002"));
    EXPECT_EQ(d->escolhido()->descricao, S("PARAFUSO LONGO"));
    EXPECT_EQ(d->escolhido()->unidadeSaida, S("CX"));
    EXPECT_EQ(UltimoCodProdPesquisado, S("000002"));

    d = abre();
    EXPECT_TRUE(d->EdtDescProd->text().isEmpty()) << "the close box keeps no text";
    pesquisa(d, "par");
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Escape);
    EXPECT_FALSE(d->escolhido());
    d = abre();
    EXPECT_EQ(d->EdtDescProd->text(), S("par")) << "Esc keeps the text";
    d->close();

    d = abre();
    pesquisa(d, "par");
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Return);
    ASSERT_TRUE(d->escolhido());
    EXPECT_EQ(d->escolhido()->codProd, S("000001"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FPesqProduto(), nullptr) << "frees itself";
}

TEST_F(PesqProdutoTest, ReferenciaAntigaENadaEncontrado)
{
    TFPesqProduto *d = abre();
    pesquisa(d, "VELHA", 1);
    ASSERT_EQ(mensagens.textos(),
              QStringList{S("- Existe uma nova referencia para este produto \r- Nova Referencia: REF1")});
    EXPECT_EQ(d->DbGridPesquisaProd->rowCount(), 0) << "no search";
    EXPECT_TRUE(d->EdtDescProd->text().isEmpty());

    mensagens.limpa();
    pesquisa(d, "XYZ");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem produtos cadastrados com estas iniciais.")});
    EXPECT_TRUE(d->EdtDescProd->text().isEmpty());
    EXPECT_TRUE(d->EdtDescProd->hasFocus());
}

// The columns' titles: with no configuration the default columns, otherwise the configured ones, each
// titled as the product grids title it (the listing's catalogue, the price titles of the parameters), the
// grid's own short titles kept, a field no one titles under its name.
TEST_F(PesqProdutoTest, TitulosDasColunas)
{
    cx->executar(QStringLiteral("DELETE FROM PARAPDV"));
    cx->executar(QStringLiteral("INSERT INTO PARAPDV (TITULOPESQPRODPRECO2) VALUES ('Atacado')"));
    const struct
    {
        const char *nome;
        const char *campos; // CONFPESQUISA.CAMPOS of COMBOPRODUTO; null: no row
        const char *titulos;
    } casos[] = {
        {"padrao", nullptr, "Código|Descrição|Descrição 2|Unid|Referência|Preço"},
        {"configurada", "CODPROD#DESCRICAO#PRECO2#EMBALAGEM#ATIVO#TIPOPROD#",
         "PROD|Descrição|Atacado|Embalagem|AT|TIPOPROD"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(QStringLiteral("DELETE FROM CONFPESQUISA"));
        if (c.campos)
            cx->executar(
                QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('COMBOPRODUTO', :C)"),
                {{QStringLiteral("C"), QString::fromLatin1(c.campos)}});
        TFPesqProduto *d = abre();
        QStringList titulos;
        for (int i = 0; i < d->DbGridPesquisaProd->columnCount(); ++i)
            titulos << d->DbGridPesquisaProd->horizontalHeaderItem(i)->text();
        EXPECT_EQ(titulos.join(u'|').toStdString(), c.titulos);
        delete d;
    }
}

// Closed before any result the dialog keeps the default widths; opened again, the first result still
// widens the columns to their contents, the description whole.
TEST_F(PesqProdutoTest, DescricaoInteiraDepoisDeFecharSemResultado)
{
    TFPesqProduto *d = abre();
    d->close();
    delete d;
    d = abre();
    pesquisa(d, "PARAFUSO");
    QTableWidget *g = d->DbGridPesquisaProd;
    ASSERT_GE(g->rowCount(), 2);
    int coluna = -1;
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->horizontalHeaderItem(i)->text() == S("Descrição"))
            coluna = i;
    ASSERT_GE(coluna, 0);
    int texto = 0;
    for (int l = 0; l < g->rowCount(); ++l)
        texto = std::max(texto, g->fontMetrics().horizontalAdvance(g->item(l, coluna)->text()));
    EXPECT_GE(g->columnWidth(coluna), texto);
}

// A date column is as wide as a date with a blank either side, even when its first rows have no date.
TEST_F(PesqProdutoTest, ColunaDeDataNaLarguraDeUmaData)
{
    cx->executar(QStringLiteral("DELETE FROM CONFPESQUISA"));
    cx->executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('COMBOPRODUTO', "
                                "'CODPROD#DESCRICAO#DT_CADASTRO#')"));
    cx->executar(QStringLiteral("UPDATE PRODUTO SET DT_CADASTRO = '2025-03-10' WHERE CODPROD = '000002'"));
    TFPesqProduto *d = abre();
    pesquisa(d, "PARAFUSO");
    QTableWidget *g = d->DbGridPesquisaProd;
    ASSERT_EQ(g->rowCount(), 2);
    int data = -1;
    for (int i = 0; i < g->columnCount(); ++i)
        for (int l = 0; l < g->rowCount(); ++l)
            if (g->item(l, i)->text() == S("10/03/2025"))
                data = i;
    ASSERT_GE(data, 0);
    EXPECT_EQ(g->columnWidth(data), QFontMetrics(g->font()).horizontalAdvance(S(" 99/99/9999 ")));
}

TEST_F(PesqProdutoTest, ConfigurarPesquisaSoParaMestreEAdmin)
{
    shell::globais().UsuarioAtual = QStringLiteral("BETO");
    TFPesqProduto *d = abre();
    d->PesquisaClick();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Você não tem acesso a configuração dos campos de pesquisa.")});
    mensagens.limpa();
    shell::globais().UsuarioAtual = QStringLiteral("MESTRE");
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        auto *conf = shell::janelaAberta<shell::TFConfPesq>();
        abriu = conf && conf->isVisible();
        if (conf)
            conf->reject();
    });
    d->PesquisaClick();
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// With the context kept, reopening repeats the last search on the last product.
TEST_F(PesqProdutoTest, ManterContexto)
{
    cx->executar(QStringLiteral("UPDATE PARACAD SET PESQCADPRODMANTERCONTEXTO = 'S'"));
    if (cx->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
        cx->executar(QStringLiteral("INSERT INTO PARACAD (PESQCADPRODMANTERCONTEXTO) VALUES ('S')"));
    TFPesqProduto *d = abre();
    pesquisa(d, "PAR");
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Down);
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Return);
    ASSERT_TRUE(d->escolhido());
    ASSERT_EQ(d->escolhido()->codProd, S("000002"));
    d = abre();
    ASSERT_EQ(d->DbGridPesquisaProd->rowCount(), 2);
    EXPECT_EQ(codigoNaLinha(d), S("000002"));
}

// The highlighted product's stock and grade, and its similars and back.
TEST_F(PesqProdutoTest, DetalhesESimilares)
{
    TFPesqProduto *d = abre();
    pesquisa(d, "PAR");
    EXPECT_EQ(d->LbGrade->text(), S("0000 - Grade Padrão"));
    EXPECT_FALSE(d->BtProdSim->isVisible());
    QTest::keyClick(d->DbGridPesquisaProd, Qt::Key_Down);
    EXPECT_EQ(d->LbEstoque->text(), S("12,50"));
    EXPECT_TRUE(d->LbEstoque->isVisible());
    EXPECT_TRUE(d->BtProdSim->isVisible());
    d->BtProdSim->click();
    EXPECT_TRUE(d->BtVoltar->isVisible());
    EXPECT_FALSE(d->EdtDescProd->isEnabled());
    EXPECT_EQ(d->EdtDescProd->text(), S("Similares do produto 000002 PARAFUSO LONGO"));
    ASSERT_EQ(d->DbGridPesquisaProd->rowCount(), 1);
    EXPECT_EQ(codigoNaLinha(d), S("000003"));
    d->BtVoltar->click();
    EXPECT_EQ(d->EdtDescProd->text(), S("PAR"));
    EXPECT_EQ(codigoNaLinha(d), S("000002"));
    EXPECT_FALSE(d->BtVoltar->isVisible());
}

// As callers open it: modal, the product chosen is the answer, nothing after Esc; a second search
// asked for while one is open answers nothing and opens none.
TEST_F(PesqProdutoTest, PesquisaDosChamadoresDevolveOProduto)
{
    teste::preparaDialogoModal();
    std::optional<ProdutoPesquisado> durante = ProdutoPesquisado{};
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(FPesqProduto());
        durante = FPesquisaProduto(nullptr, cx.get());
        pesquisa(FPesqProduto(), "par");
        QTest::keyClick(FPesqProduto()->DbGridPesquisaProd, Qt::Key_Down);
        QTest::keyClick(FPesqProduto()->DbGridPesquisaProd, Qt::Key_Return);
    });
    const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(nullptr, cx.get());
    EXPECT_FALSE(durante) << "one search at a time";
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->codProd, S("000002"));
    EXPECT_EQ(escolhido->descricao, S("PARAFUSO LONGO"));
    EXPECT_EQ(escolhido->unidadeSaida, S("CX"));
    EXPECT_EQ(FPesqProduto(), nullptr) << "freed once it has answered";

    QTimer::singleShot(0, [] {
        ASSERT_TRUE(FPesqProduto());
        QTest::keyClick(FPesqProduto()->EdtDescProd, Qt::Key_Escape);
    });
    EXPECT_FALSE(FPesquisaProduto(nullptr, cx.get()));
    EXPECT_EQ(TextoPesquisaProduto, S("par")) << "the text of the last search stays for the next";
}

} // namespace
