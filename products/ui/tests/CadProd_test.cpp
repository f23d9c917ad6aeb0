#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "products/VerificacoesProduto.h"
#include "products/ui/CadProd.h"
#include "products/ui/Classificacao.h"
#include "products/ui/Familias.h"
#include "products/ui/GradesProduto.h"
#include "products/ui/LocalizaProduto.h"
#include "registers/ui/Parceiros.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LetrasAlt.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

class CadProdFormTest : public teste::FormTeste<TFCdProd>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = QStringLiteral("10/01/2026");
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') "
              "MATCHING (CODEMPRESA)",
              // No CST of its own: a new database's codes, so a product is saved on the first day.
              "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'FERRAGENS')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD) VALUES ('000007', "
              "'ARRUELA', 'S', 'R')"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCdProd(nullptr, conexao.get()));
    }
    QLineEdit *campo(const char *nome) { return form->edit(QLatin1String(nome)); }
    shell::EditorValor *valor(const char *nome) { return qobject_cast<shell::EditorValor *>(campo(nome)); }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    qint64 conta(const char *sql)
    {
        return conexao->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    }
};

// F2, then every field typed and left with Enter down to Ok, the tax code where the check sends
// the focus: the save's rows and its message.
TEST_F(CadProdFormTest, InclusaoPeloTeclado)
{
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->StatusModo->text(), S("Inclusão"));
    EXPECT_EQ(foco(), QStringLiteral("TipoProd"));
    const std::map<QString, const char *> valores = {
        {QStringLiteral("TipoProd"), "T"},       {QStringLiteral("Descricao"), "PARAFUSO SEXTAVADO"},
        {QStringLiteral("CodGrupo"), "1"},       {QStringLiteral("UnidadeEnt"), "UN"},
        {QStringLiteral("UnidadeSaida"), "UN"},  {QStringLiteral("CodTribut00"), "0"},
        {QStringLiteral("AliqIcmsReg00"), "18"}, {QStringLiteral("BaseIcmsReg00"), "100"},
        {QStringLiteral("PrecoCusto"), "10"},    {QStringLiteral("Preco"), "13,65"},
        {QStringLiteral("EstMinimo"), "2"},      {QStringLiteral("EstMaximo"), "20"},
    };
    std::map<QString, int> digitados;
    for (int i = 0; i < 400 && mensagens.textos().filter(QStringLiteral("Código do produto")).isEmpty();
         ++i) {
        const QString nome = foco();
        const auto v = valores.find(nome);
        if (v != valores.end() && digitados[nome]++ < 2 &&
            campo(v->first.toLatin1().constData())->text().isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(v->second));
        // An empty manufacturer opens "Localiza Fabricante": left without one.
        if (nome == u"CodFabric")
            teste::quandoModal([](QWidget *w) { w->close(); });
        tecla(Qt::Key_Return);
        if (!form->isActiveWindow()) {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        }
    }
    const QStringList ditos = mensagens.textos();
    ASSERT_FALSE(ditos.filter(QStringLiteral("Código do produto")).isEmpty())
        << ditos.join(u'|').toStdString();
    EXPECT_EQ(ditos.filter(QStringLiteral("Código do produto")).first(),
              S("Código do produto PARAFUSO SEXTAVADO é 000008."));
    const db::Linha p =
        conexao
            ->consultar(QStringLiteral("SELECT DESCRICAO, TIPOPROD, CODGRUPO, CODTRIBUT00, ALIQICMSREG00 "
                                       "FROM PRODUTO WHERE CODPROD = '000008'"))
            .primeira();
    EXPECT_EQ(p.texto(u"DESCRICAO").trimmed(), QStringLiteral("PARAFUSO SEXTAVADO"));
    EXPECT_EQ(p.texto(u"TIPOPROD").trimmed(), QStringLiteral("R"));
    EXPECT_EQ(p.texto(u"CODGRUPO").trimmed(), QStringLiteral("001"));
    EXPECT_EQ(p.texto(u"CODTRIBUT00").trimmed(), QStringLiteral("000"));
    EXPECT_EQ(p.decimal(u"ALIQICMSREG00"), D("18"));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM COMPPROD WHERE CODPROD = '000008' AND CODEMPRESA = '01' AND "
                    "ESTMAXIMO = 20"),
              1);
    // The next inclusion is ready, and Esc over it, nothing typed yet, has nothing to abort.
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(campo("Descricao")->text().isEmpty());
    mensagens.limpa();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
}

// Consultation by code: the product shown read-only with "R" as "T"; F12 never acts during an
// inclusion; Esc ends an inclusion typed into after the question.
TEST_F(CadProdFormTest, ConsultaTeclasEEsc)
{
    tecla(Qt::Key_F5);
    EXPECT_EQ(foco(), QStringLiteral("CodProd"));
    chave("7");
    EXPECT_EQ(campo("CodProd")->text(), QStringLiteral("000007"));
    EXPECT_EQ(campo("Descricao")->text(), QStringLiteral("ARRUELA"));
    EXPECT_EQ(campo("TipoProd")->text(), QStringLiteral("T"));
    EXPECT_FALSE(campo("Descricao")->isEnabled());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Produtos - 000007 - ARRUELA"));
    EXPECT_TRUE(form->botao(Botao::Alterar)->isEnabled());
    form->botao(Botao::Anterior)->click();
    EXPECT_EQ(mensagens.textos().last(), S("Produto anterior não encontrado."));
    EXPECT_EQ(campo("CodProd")->text(), QStringLiteral("000007"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(campo("Descricao")->text().isEmpty());

    tecla(Qt::Key_F2);
    form->PageProdutos->setCurrentIndex(2);
    const int antes = int(mensagens.textos().size());
    tecla(Qt::Key_F12);
    EXPECT_EQ(int(mensagens.textos().size()), antes);
    campo("Descricao")->setText(S("PORCA"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos().last(), S("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_FALSE(form->botao(Botao::Ok)->isEnabled());

    // Another window asks for a product: shown as after a search.
    form->mostraProduto(QStringLiteral("7"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa);
    EXPECT_EQ(campo("Descricao")->text(), QStringLiteral("ARRUELA"));
}

// A code and its list keep in step; the list is reread when it drops down; Esc in an open list
// only closes it (the code emptied, the operation goes on), the next Esc ends the operation.
TEST_F(CadProdFormTest, ListasDosCodigos)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('001', '27101932')"));
    tecla(Qt::Key_F2);
    QComboBox *mensagem = form->lista(QStringLiteral("Mensagem00"));
    ASSERT_NE(mensagem, nullptr);
    EXPECT_EQ(mensagem->count(), 1); // the blank row only
    conexao->executarDireto(
        QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('005', 'ISENTO')"));
    mensagem->showPopup();
    mensagem->hidePopup();
    ASSERT_EQ(mensagem->count(), 2);
    mensagem->activated(1);
    EXPECT_EQ(campo("Mensagem00")->text(), QStringLiteral("005"));
    campo("Mensagem00")->clear();
    EXPECT_EQ(mensagem->currentIndex(), 0);
    campo("Mensagem00")->setText(QStringLiteral("005"));
    EXPECT_EQ(mensagem->currentText(), QStringLiteral("ISENTO"));
    mensagem->activated(0);
    EXPECT_TRUE(campo("Mensagem00")->text().isEmpty());

    // Own production, so that the IPI rate is there to take the focus.
    QTest::keyClicks(campo("TipoProd"), QStringLiteral("P"));
    form->PageProdutos->setCurrentIndex(1);
    campo("CodClasFis")->setText(QStringLiteral("001"));
    QComboBox *classe = form->lista(QStringLiteral("CodClasFis"));
    classe->showPopup();
    ASSERT_TRUE(classe->view()->isVisible());
    QTest::keyClick(classe->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(classe->view()->isVisible());
    EXPECT_TRUE(campo("CodClasFis")->text().isEmpty());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(mensagens.textos().filter(S("abortar")).isEmpty());
    // The focus went on to the IPI rate; Esc there ends the inclusion.
    QTest::keyClick(campo("AliqIPI"), Qt::Key_Escape);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
}

// A product copied into an inclusion: an unknown code refused, the copy's title, no code.
TEST_F(CadProdFormTest, CopiaDeOutroProduto)
{
    tecla(Qt::Key_F2);
    form->PCopiaProduto(QStringLiteral("999999"));
    EXPECT_EQ(mensagens.textos().last(), S("Produto não localizado."));
    form->PCopiaProduto(QStringLiteral("7"));
    EXPECT_EQ(form->windowTitle(), S("Cadastro de Produtos - Cópia do produto: 000007 - ARRUELA"));
    EXPECT_TRUE(campo("CodProd")->text().isEmpty());
    EXPECT_EQ(campo("Descricao")->text(), QStringLiteral("ARRUELA"));
    EXPECT_EQ(campo("TipoProd")->text(), QStringLiteral("T"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

// The search grid: a row taken with Enter shows the product in mode "P"; with the context kept,
// the next search opens on the same text and product.
TEST_F(CadProdFormTest, PesquisaMantemContexto)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET PESQCADPRODMANTERCONTEXTO = 'S'"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_TRUE(form->campoPesquisa()->hasFocus());
    // The grid takes the window: none of the bar's buttons beside it.
    for (const char *b : {"BtDadosEstatisticos", "CalculaCusto", "BtEtiqueta", "BtConfig"})
        EXPECT_FALSE(form->botaoDescrito(QLatin1String(b))->isVisible()) << b;
    chave("ARR");
    ASSERT_GE(form->GridPesq()->rowCount(), 1);
    EXPECT_TRUE(form->GridPesq()->hasFocus());
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa);
    EXPECT_EQ(campo("CodProd")->text(), QStringLiteral("000007"));
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_TRUE(form->botao(Botao::Alterar)->isEnabled());
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("CalculaCusto"))->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    tecla(Qt::Key_F8);
    EXPECT_EQ(form->campoPesquisa()->text(), QStringLiteral("ARR"));
    EXPECT_EQ(form->GridPesq()->currentRow(), 0);
    // Esc with the grid up goes back from the search.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_TRUE(form->botao(Botao::Incluir)->isEnabled());
}

// The search grid of a new database: the listing's default columns under their captions, the price
// as the listing shows it (thousands dots, two decimals), right-aligned.
TEST_F(CadProdFormTest, PesquisaComLegendasEPrecoFormatado)
{
    conexao->executarDireto(QStringLiteral("UPDATE PRODUTO SET PRECO = 1234.5, DESCRICAO = 'ARRUELA LISA DE "
                                           "ACO INOXIDAVEL' WHERE CODPROD = '000007'"));
    tecla(Qt::Key_F8);
    chave("ARR");
    QTableWidget *g = form->GridPesq();
    ASSERT_EQ(g->rowCount(), 1);
    QStringList titulos, celulas;
    for (int c = 0; c < g->columnCount(); ++c) {
        titulos << g->horizontalHeaderItem(c)->text();
        celulas << g->item(0, c)->text();
    }
    EXPECT_EQ(titulos, (QStringList{S("Código"), S("Descrição"), S("Unid"), S("Preço"), S("Estoque")}));
    EXPECT_EQ(celulas.value(0), S("000007"));
    EXPECT_EQ(celulas.value(3), S("1.234,50"));
    EXPECT_EQ(g->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The description on one line.
    EXPECT_GE(g->columnWidth(1), g->fontMetrics().horizontalAdvance(g->item(0, 1)->text()));
}

// The main supplier: an unknown code refused when left, an inactive one refused at Ok with its name.
TEST_F(CadProdFormTest, FornecedorPrincipal)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000012', 'INATIVA LTDA', 'N')"));
    tecla(Qt::Key_F5);
    chave("7");
    tecla(Qt::Key_F3);
    form->PageProdutos->setCurrentIndex(2);
    campo("edCodFornec")->setFocus();
    chave("99");
    EXPECT_EQ(mensagens.textos().last(), S("Fornecedor não cadastrado."));
    EXPECT_TRUE(campo("edCodFornec")->text().isEmpty());
    campo("edCodFornec")->setText(QStringLiteral("12"));
    form->BtOkClick();
    EXPECT_EQ(mensagens.textos().last(), S("O fornecedor 000012 - INATIVA LTDA não poderá ser utilizado como "
                                           "\"Principal Fornecedor\" pois o mesmo está DESATIVADO."));
    EXPECT_TRUE(campo("edCodFornec")->text().isEmpty());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
}

TEST_F(CadProdFormTest, SubstituicaoDoPisEPromocao)
{
    tecla(Qt::Key_F2);
    campo("CstPis")->setText(QStringLiteral("01"));
    campo("AliqPis")->setText(QStringLiteral("1,65"));
    form->caixa(QStringLiteral("ckPisSt"))->click();
    EXPECT_EQ(campo("CstPis")->text(), QStringLiteral("99"));
    EXPECT_FALSE(campo("CstPis")->isEnabled());
    EXPECT_FALSE(campo("AliqPis")->isEnabled());
    form->caixa(QStringLiteral("ckPisSt"))->click();
    EXPECT_TRUE(campo("CstPis")->text().isEmpty());
    EXPECT_TRUE(campo("CstPis")->isEnabled());

    EXPECT_FALSE(campo("PrecoPromocional")->isEnabled());
    campo("DataIniPromocao")->setText(QStringLiteral("01/02/2026"));
    EXPECT_TRUE(campo("PrecoPromocional")->isEnabled());
    campo("PrecoPromocional")->setText(QStringLiteral("9,90"));
    campo("DataFimPromocao")->setText(QStringLiteral("10/02/2026"));
    campo("DataIniPromocao")->clear();
    EXPECT_FALSE(campo("PrecoPromocional")->isEnabled());
    EXPECT_TRUE(static_cast<shell::EditorData *>(campo("DataFimPromocao"))->vazio());
}

TEST_F(CadProdFormTest, UnidadesComProdutoABaixar)
{
    tecla(Qt::Key_F2);
    campo("CodProdBaixa")->setText(QStringLiteral("000007"));
    form->BtUnidSaidaClick();
    EXPECT_EQ(mensagens.textos().last(), S("Este produto não pode ter mais de uma unidade de saída pois ele "
                                           "está\rconfigurado para baixar o estoque do produto : ARRUELA"));
    EXPECT_TRUE(campo("CodProdBaixa")->hasFocus());
}

// Alteração of a product found in consultation: what was not touched stays as stored, the
// change is saved and the product is shown again in mode "P".
TEST_F(CadProdFormTest, AlteracaoGuardaOQueNaoMudou)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADEENT, UNIDADESAIDA, CODTRIBUT00, "
        "ALIQICMSREG00, BASEICMSREG00, PRECO, GARANTIA, PESO, CAMPOLIVRE1) VALUES ('000020', 'BOMBA', 'S', "
        "'R', "
        "'UN', 'UN', '000', 18, 100, 25.5, 12, 1.25, 'AZUL')"));
    tecla(Qt::Key_F5);
    chave("20");
    EXPECT_EQ(campo("Garantia")->text(), QStringLiteral("12"));
    tecla(Qt::Key_F3);
    EXPECT_TRUE(campo("Descricao")->isEnabled());
    campo("Descricao")->setText(QStringLiteral("BOMBA DAGUA"));
    form->BtOkClick();
    const db::Linha p =
        conexao
            ->consultar(QStringLiteral(
                "SELECT DESCRICAO, TIPOPROD, PRECO, GARANTIA, PESO, CAMPOLIVRE1, ALIQICMSREG00 "
                "FROM PRODUTO WHERE CODPROD = '000020'"))
            .primeira();
    EXPECT_EQ(p.texto(u"DESCRICAO").trimmed(), QStringLiteral("BOMBA DAGUA"))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(p.texto(u"TIPOPROD").trimmed(), QStringLiteral("R"));
    EXPECT_EQ(p.decimal(u"PRECO"), D("25.5"));
    EXPECT_EQ(p.inteiro(u"GARANTIA"), 12);
    EXPECT_EQ(p.decimal(u"PESO"), D("1.25"));
    EXPECT_EQ(p.texto(u"CAMPOLIVRE1").trimmed(), QStringLiteral("AZUL"));
    EXPECT_EQ(p.decimal(u"ALIQICMSREG00"), D("18"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa);
    EXPECT_EQ(campo("Descricao")->text(), QStringLiteral("BOMBA DAGUA"));
}

// The price tab under "price by profit" and "profit by price": leaving a profit by any key prices its tier on
// the cost with the variable expenses; a profit of 0 leaves its price; a price confirmed with Enter sets its
// profit on the cost (none with cost 0), and Ok checks every price so again before it saves.
TEST_F(CadProdFormTest, LucroEPrecoUmPeloOutro)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADEENT, UNIDADESAIDA, CODTRIBUT00, "
        "ALIQICMSREG00, BASEICMSREG00, PRECO, PRECO3, PRECO4) VALUES ('000021', 'FILTRO', 'S', 'R', 'UN', "
        "'UN', "
        "'000', 18, 100, 20, 7, 9)"));
    conexao->executarDireto(QStringLiteral(
        "UPDATE PARAFAT SET CALCPRECOVENDA = 'S', CALCTXLUCRO = 'S', DECIMAISPRECOSPRODUTO = 3"));
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CALCPVMEDIOCUSTO = 'N'"));
    form->PReleConfiguracoes();
    tecla(Qt::Key_F5);
    chave("21");
    tecla(Qt::Key_F3);
    ASSERT_TRUE(campo("Lucro2")->isEnabled());
    valor("PrecoCusto")->defineValor(D("10"));
    valor("Dvv")->defineValor(D("5"));
    const auto sai = [&](const char *nome, const char *texto, Qt::Key k) {
        campo(nome)->setFocus();
        campo(nome)->selectAll();
        digita(QString::fromUtf8(texto));
        tecla(k);
    };
    // 10 x 1.05 x 1.30, to the price's three decimals; Tab and Enter alike.
    sai("Lucro2", "30", Qt::Key_Tab);
    EXPECT_EQ(valor("Preco2")->valor(), D("13.65"));
    sai("Lucro", "10", Qt::Key_Return);
    EXPECT_EQ(valor("Preco")->valor(), D("11.55"));
    sai("Lucro3", "0", Qt::Key_Tab);
    EXPECT_EQ(valor("Preco3")->valor(), D("7"));
    // 12 on a cost of 10: 20 %; Tab runs no check.
    sai("Preco4", "12", Qt::Key_Tab);
    EXPECT_EQ(valor("Lucro4")->valor(), D("0"));
    sai("Preco4", "12", Qt::Key_Return);
    EXPECT_EQ(valor("Lucro4")->valor(), D("20"));
    valor("PrecoCusto")->defineValor(D("0"));
    sai("Preco4", "15", Qt::Key_Return);
    EXPECT_EQ(valor("Lucro4")->valor(), D("20"));
    valor("PrecoCusto")->defineValor(D("10"));
    form->BtOkClick();
    const db::Linha p = conexao
                            ->consultar(QStringLiteral("SELECT PRECO, LUCRO, PRECO2, LUCRO2, PRECO3, PRECO4, "
                                                       "LUCRO4 FROM PRODUTO WHERE CODPROD = '000021'"))
                            .primeira();
    EXPECT_EQ(p.decimal(u"PRECO2"), D("13.65")) << mensagens.textos().join(u'|').toStdString();
    // Ok's check of price 2 takes its profit on the cost alone, without the expenses: 13.65 / 10.
    EXPECT_EQ(p.decimal(u"LUCRO2"), D("36.5"));
    EXPECT_EQ(p.decimal(u"PRECO"), D("11.55"));
    EXPECT_EQ(p.decimal(u"PRECO3"), D("7"));
    // Ok checks the prices again: 15 on the cost of 10 is 50 %.
    EXPECT_EQ(p.decimal(u"PRECO4"), D("15"));
    EXPECT_EQ(p.decimal(u"LUCRO4"), D("50"));
}

// The IPI belongs to own production: Alteração of another kind shows it emptied and saves it so;
// of kind "P" it is kept. The factor follows the units, the picture button is there.
TEST_F(CadProdFormTest, AlteracaoPorTipoDeProducao)
{
    const struct
    {
        const char *codigo, *tipo;
        const char *ipiGravado;
        bool ipiHabilitado;
    } casos[] = {{"000030", "P", "10", true}, {"000031", "R", "0", false}, {"000032", "I", "0", false}};
    for (const auto &c : casos) {
        conexao->executarDireto(
            QStringLiteral(
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADEENT, UNIDADESAIDA, "
                "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00, PRECO, ALIQIPI, VALORIPI, FATORCONVERSAO, "
                "MULTDIVIDE) "
                "VALUES ('%1', 'PRENSA', 'S', '%2', 'CX', 'UN', '000', 18, 100, 25.5, 10, 0, 12, 'M')")
                .arg(QLatin1String(c.codigo), QLatin1String(c.tipo)));
        tecla(Qt::Key_F5);
        chave(c.codigo + 4);
        // Consultation shows what is stored.
        EXPECT_EQ(valor("AliqIPI")->valor(), D("10")) << c.codigo;
        tecla(Qt::Key_F3);
        EXPECT_EQ(campo("AliqIPI")->isEnabled(), c.ipiHabilitado) << c.codigo;
        EXPECT_EQ(valor("AliqIPI")->valor(), D(c.ipiGravado)) << c.codigo;
        EXPECT_TRUE(campo("FatorConversao")->isEnabled()) << c.codigo;
        EXPECT_TRUE(campo("UnidadeEnt")->isEnabled()) << c.codigo;
        EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtIncluirFoto"))->isEnabled()) << c.codigo;
        form->BtOkClick();
        EXPECT_EQ(conexao
                      ->consultar(QStringLiteral("SELECT ALIQIPI FROM PRODUTO WHERE CODPROD = :P"),
                                  {{QStringLiteral("P"), QLatin1String(c.codigo)}})
                      .primeira()
                      .decimal(u"ALIQIPI"),
                  D(c.ipiGravado))
            << c.codigo << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa) << c.codigo;
        form->botao(Botao::Cancelar)->click();
    }
}

// IPI is a rate or a fixed value: the one typed above zero zeroes the other, a zero typed leaves it.
TEST_F(CadProdFormTest, IpiPorAliquotaOuValorFixo)
{
    tecla(Qt::Key_F2);
    QTest::keyClicks(campo("TipoProd"), QStringLiteral("P"));
    const struct
    {
        const char *digitado, *texto;
        const char *aliquotaFica, *valorFica;
    } casos[] = {
        {"ValorIPI", "2", "0", "2"},
        {"AliqIPI", "5", "5", "0"},
        {"ValorIPI", "0", "5", "0"},
        {"ValorIPI", "3", "0", "3"},
    };
    for (const auto &c : casos) {
        campo(c.digitado)->selectAll();
        QTest::keyClicks(campo(c.digitado), QLatin1String(c.texto));
        EXPECT_EQ(valor("AliqIPI")->valor(), D(c.aliquotaFica)) << c.digitado << " " << c.texto;
        EXPECT_EQ(valor("ValorIPI")->valor(), D(c.valorFica)) << c.digitado << " " << c.texto;
    }
}

// "Farmácia Popular" needs the bar code: ticking it without one, or leaving the reference blank with
// it ticked, tells the clerk and brings the reference forward; with a reference nothing is said.
TEST_F(CadProdFormTest, FarmaciaPopularPedeCodigoDeBarras)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CONTROLAFARMACIAPOPULAR = 'S'"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    const QString aviso = S("O Código de Barras do produto não foi informado.\rPara o produto utilizar "
                            "\"Farmácia Popular\" deverá ter o Código de Barras cadastrado.");
    tecla(Qt::Key_F2);
    auto *caixa = form->findChild<QCheckBox *>(QStringLiteral("UsaFarmaciaPopular"));
    ASSERT_NE(caixa, nullptr);
    mensagens.limpa();
    caixa->click();
    EXPECT_EQ(mensagens.textos(), QStringList{aviso});
    EXPECT_EQ(foco(), QStringLiteral("Referencia"));
    EXPECT_TRUE(caixa->isChecked());

    mensagens.limpa();
    form->UltimaTecla = 0;
    campo("Referencia")->setFocus();
    chave("");
    EXPECT_EQ(mensagens.textos(), QStringList{aviso});

    mensagens.limpa();
    caixa->click();
    campo("Referencia")->setText(QStringLiteral("7891234567895"));
    caixa->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// Typing the kind moves IPI, ISS and the product to deduct at once; a service empties the others.
TEST_F(CadProdFormTest, TipoDigitadoHabilitaCampos)
{
    tecla(Qt::Key_F2);
    QTest::keyClicks(campo("TipoProd"), QStringLiteral("P"));
    EXPECT_TRUE(campo("AliqIPI")->isEnabled());
    EXPECT_FALSE(campo("AliqISS")->isEnabled());
    valor("AliqIPI")->defineValor(D("5"));
    campo("CodProdBaixa")->setText(QStringLiteral("000007"));
    campo("TipoProd")->clear();
    QTest::keyClicks(campo("TipoProd"), QStringLiteral("S"));
    EXPECT_FALSE(campo("AliqIPI")->isEnabled());
    EXPECT_TRUE(valor("AliqIPI")->valor().zero());
    EXPECT_TRUE(campo("AliqISS")->isEnabled());
    EXPECT_FALSE(campo("CodProdBaixa")->isEnabled());
    EXPECT_TRUE(campo("CodProdBaixa")->text().isEmpty());
    EXPECT_FALSE(campo("CodTipoServico")->isHidden());
    // Equal units: no conversion factor.
    campo("UnidadeEnt")->setText(QStringLiteral("UN"));
    QTest::keyClicks(campo("UnidadeSaida"), QStringLiteral("UN"));
    EXPECT_FALSE(campo("FatorConversao")->isEnabled());
    QTest::keyClick(campo("UnidadeSaida"), Qt::Key_Backspace);
    EXPECT_TRUE(campo("FatorConversao")->isEnabled());
}

// Enter on the kind goes on to the reference, a service's to its service type; the reference's row
// then leads to the description, never back to the kind. A typed code goes on to the kind.
TEST_F(CadProdFormTest, EnterAposOTipo)
{
    const struct
    {
        const char *numeracao, *tipo, *depois;
    } casos[] = {{"", "T", "Referencia"},
                 {"", "P", "Referencia"},
                 {"", "S", "CodTipoServico"},
                 {"M", "T", "Referencia"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.numeracao) + c.tipo);
        conexao->executarDireto(
            QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(c.numeracao)));
        delete form.data();
        abre(new TFCdProd(nullptr, conexao.get()));
        tecla(Qt::Key_F2);
        if (*c.numeracao) {
            QTest::keyClicks(campo("CodProd"), QStringLiteral("777"));
            tecla(Qt::Key_Return);
        }
        ASSERT_EQ(foco(), QStringLiteral("TipoProd"));
        QTest::keyClicks(campo("TipoProd"), QString::fromLatin1(c.tipo));
        tecla(Qt::Key_Return);
        EXPECT_EQ(foco(), QLatin1String(c.depois));
        if (QLatin1String(c.depois) == u"Referencia") {
            tecla(Qt::Key_Return);
            EXPECT_EQ(foco(), QStringLiteral("RefFabricante"));
            tecla(Qt::Key_Return);
            EXPECT_EQ(foco(), QStringLiteral("Descricao"));
        }
    }
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = ''"));
}

// Enter on an empty kind drops its list with "<T>erceiros" chosen, no refusal; the pick goes into
// The last page has a letter of its own, as the others do (M is the menu bar's "&Movimento"): Alt+L
// brings it forward from the keyboard.
TEST_F(CadProdFormTest, ComplementosPelaLetra)
{
    if (!form->Complementos->parentWidget())
        GTEST_SKIP() << "sem a página Complementos nesta instalação";
    QTabWidget *abas = nullptr;
    for (QWidget *p = form->Complementos; p && !abas; p = p->parentWidget())
        abas = qobject_cast<QTabWidget *>(p);
    ASSERT_NE(abas, nullptr);
    EXPECT_EQ(abas->tabText(abas->indexOf(form->Complementos)), QStringLiteral("Comp&lementos"));
    tecla(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(abas->currentWidget(), form->Complementos);
}

// the field and the next Enter on to the reference. A letter not listed is refused once.
TEST_F(CadProdFormTest, TipoVazioAbreALista)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(foco(), QStringLiteral("TipoProd"));
    auto *lista = form->findChild<QComboBox *>(QStringLiteral("MostraTipoProd"));
    ASSERT_NE(lista, nullptr);
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(lista->view()->isVisible());
    EXPECT_EQ(lista->currentText(), QStringLiteral("<T>erceiros"));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    EXPECT_EQ(campo("TipoProd")->text(), QStringLiteral("T"));
    EXPECT_EQ(foco(), QStringLiteral("MostraTipoProd"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Referencia"));
    campo("TipoProd")->setFocus();
    campo("TipoProd")->clear();
    QTest::keyClicks(campo("TipoProd"), QStringLiteral("X"));
    mensagens.limpa();
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(foco(), QStringLiteral("TipoProd"));
}

// The grades of a product open in a window of their own over the form, never drawn among its fields.
TEST_F(CadProdFormTest, GradeEmJanelaPropria)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = 'S'"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    tecla(Qt::Key_F2);
    form->caixa(QStringLiteral("GradeComum"))->click();
    bool vista = false, janela = false;
    QTimer::singleShot(300, form.data(), [&] {
        auto *g = form->findChild<produtos::TFProdGrade *>();
        vista = g != nullptr;
        janela = g && g->isWindow() && g->isVisible() && QApplication::activeModalWidget() == g;
        if (g)
            g->close();
    });
    form->botaoDescrito(QStringLiteral("btGrade"))->click();
    EXPECT_TRUE(vista);
    EXPECT_TRUE(janela);
}

// The settings dialog saved: the open form takes the new decimals and the second currency.
TEST_F(CadProdFormTest, ReleConfiguracoesDePreco)
{
    EXPECT_TRUE(campo("PrecoDolar")->isHidden());
    conexao->executarDireto(QStringLiteral("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 4, FORMULAPV = 'X'"));
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = '02'"));
    form->PReleConfiguracoes();
    tecla(Qt::Key_F5);
    chave("7");
    EXPECT_FALSE(campo("PrecoDolar")->isHidden());
    // Four decimals taken; a price shows two and the others only while significant.
    auto *preco = qobject_cast<shell::EditorValor *>(campo("Preco"));
    ASSERT_NE(preco, nullptr);
    EXPECT_EQ(preco->casas(), 4);
    EXPECT_EQ(preco->text(), QStringLiteral("0,00"));
    preco->defineValor(Decimal::doTexto(u"6.2915"));
    EXPECT_EQ(preco->text(), QStringLiteral("6,2915"));
    tecla(Qt::Key_F3);
    EXPECT_TRUE(campo("PrecoDolar")->isEnabled());
    EXPECT_FALSE(campo("Sugestao")->isEnabled());
}

// The family's list and its register (F2 or "+"), the supplier register through the program's hook;
// both buttons only while a product is edited.
TEST_F(CadProdFormTest, FamiliaEFornecedorAbremCadastros)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('07', 'PARAFUSOS')"));
    int fornecedores = 0;
    const auto anterior = cadastros::abreCadastroFornecedores();
    cadastros::abreCadastroFornecedores() = [&fornecedores] { ++fornecedores; };
    auto *familia = form->findChild<QAbstractButton *>(QStringLiteral("btIncluiFamilia"));
    auto *fornece = form->findChild<QAbstractButton *>(QStringLiteral("btIncluiFornece"));
    ASSERT_TRUE(familia && fornece);
    EXPECT_FALSE(familia->isEnabled());
    EXPECT_FALSE(fornece->isEnabled());

    tecla(Qt::Key_F2);
    QComboBox *lista = form->lista(QStringLiteral("CodFamilia"));
    ASSERT_NE(lista, nullptr);
    lista->showPopup();
    lista->hidePopup();
    ASSERT_EQ(lista->count(), 2);
    lista->activated(1);
    EXPECT_EQ(campo("CodFamilia")->text(), QStringLiteral("07"));
    campo("CodFamilia")->setFocus();
    tecla(Qt::Key_F2);
    QPointer<TFormFamiliasProdutos> familias = shell::janelaAberta<TFormFamiliasProdutos>();
    ASSERT_FALSE(familias.isNull());
    EXPECT_TRUE(familias->isVisible());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    fornece->click();
    EXPECT_EQ(fornecedores, 1);
    cadastros::abreCadastroFornecedores() = anterior;
    delete familias.data();
}

// "Outras Tributações": the second miscellaneous set lies in a group over the main tax page, opened
// by its button while editing with ICMS per region and closed by "Voltar".
TEST_F(CadProdFormTest, OutrasTributacoes)
{
    auto *grupo = form->findChild<QWidget *>(QStringLiteral("GroupOutrasTribut"));
    auto *botaoOutras = form->findChild<QPushButton *>(QStringLiteral("BtOutrasTribut"));
    ASSERT_TRUE(grupo && botaoOutras);
    EXPECT_TRUE(grupo->isAncestorOf(campo("AliqIcmsDiversos2")));
    EXPECT_TRUE(grupo->isAncestorOf(campo("SegmentoIcmDiversos")));
    tecla(Qt::Key_F2);
    EXPECT_FALSE(botaoOutras->isEnabled()); // no ICMS per region here
    form->BtOutrasTributClick();
    EXPECT_TRUE(grupo->isVisibleTo(form->DadosTrib->widget(0)));
    EXPECT_EQ(grupo->parentWidget(), form->DadosTrib->widget(0));
    form->findChild<QPushButton *>(QStringLiteral("SbVoltar"))->click();
    EXPECT_FALSE(grupo->isVisibleTo(form->DadosTrib->widget(0)));
}

// With ICMS per region the panel is used from the keyboard: typed values saved, and leaving its last
// field forwards (Enter or Tab) closes it and goes on at the first miscellaneous set's message
// instead of leaving the main fields hidden under it.
TEST_F(CadProdFormTest, OutrasTributacoesPeloTecladoGravadas)
{
    for (const char *sql :
         {"UPDATE PARACAD SET ICMSPORREGIAO = 'S'",
          "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'PRODUTOR RURAL')",
          "UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('040', 'S') MATCHING (CODTRIBUT)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODGRUPO, UNIDADEENT, UNIDADESAIDA, "
          "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00, PRECO) VALUES ('000021', 'ADUBO', 'S', 'R', '001', "
          "'UN', "
          "'UN', '000', 18, 100, 40)"})
        conexao->executarDireto(QString::fromUtf8(sql));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    auto *grupo = form->findChild<QWidget *>(QStringLiteral("GroupOutrasTribut"));
    for (const Qt::Key saida : {Qt::Key_Return, Qt::Key_Tab}) {
        tecla(Qt::Key_F3);
        chave("21");
        ASSERT_EQ(campo("Descricao")->text(), QStringLiteral("ADUBO"))
            << mensagens.textos().join(u'|').toStdString();
        form->PageProdutos->setCurrentWidget(form->DadosTrib);
        form->findChild<QPushButton *>(QStringLiteral("BtOutrasTribut"))->click();
        ASSERT_TRUE(grupo->isVisible());
        EXPECT_EQ(foco(), QStringLiteral("SegmentoIcmDiversos"));
        for (const char *v : {"1", "7", "100", "040"})
            chave(v);
        EXPECT_EQ(campo("SegmentoIcmDiversos")->text(), QStringLiteral("001"));
        ASSERT_EQ(foco(), QStringLiteral("MensagemDiversos2")) << mensagens.textos().join(u'|').toStdString();
        tecla(saida);
        EXPECT_FALSE(grupo->isVisible()) << saida;
        EXPECT_EQ(foco(), QStringLiteral("MensagemDiversos")) << saida;
        form->BtOkClick();
        const db::Linha p =
            conexao
                ->consultar(QStringLiteral(
                    "SELECT SEGMENTOICMDIVERSOS, ALIQICMSDIVERSOS2, BASEICMSDIVERSOS2, CODTRIBUTDIVERSOS2 "
                    "FROM PRODUTO WHERE CODPROD = '000021'"))
                .primeira();
        EXPECT_EQ(p.texto(u"SEGMENTOICMDIVERSOS").trimmed(), QStringLiteral("001"));
        EXPECT_EQ(p.decimal(u"ALIQICMSDIVERSOS2"), D("7")) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(p.decimal(u"BASEICMSDIVERSOS2"), D("100"));
        EXPECT_EQ(p.texto(u"CODTRIBUTDIVERSOS2").trimmed(), QStringLiteral("040"));
        // Ready for the next code; the second round types the same values over the stored ones.
        tecla(Qt::Key_Escape);
        conexao->executarDireto(QStringLiteral(
            "UPDATE PRODUTO SET SEGMENTOICMDIVERSOS = NULL, ALIQICMSDIVERSOS2 = 0, BASEICMSDIVERSOS2 = 0, "
            "CODTRIBUTDIVERSOS2 = NULL WHERE CODPROD = '000021'"));
    }
}

// Exclusão by code: asked, deleted, back to the idle state.
TEST_F(CadProdFormTest, ExclusaoPeloCodigo)
{
    tecla(Qt::Key_F4);
    EXPECT_EQ(form->StatusModo->text(), S("Exclusão"));
    chave("7");
    EXPECT_FALSE(mensagens.textos().filter(S("Confirma a exclusão deste produto?")).isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = '000007'"), 0);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(campo("Descricao")->text().isEmpty());
}

// A moved product is offered its deactivation once the deletion is confirmed: No leaves it as it is.
TEST_F(CadProdFormTest, ExclusaoDeProdutoMovimentadoPerguntaADesativacao)
{
    conexao->executarDireto(S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                              "CODIGOAGENTE, TIPOMOV, "
                              "DOCUMENTO, QUANTIDADE) VALUES ('02', '000007', '0000', '2026-12-01', 'F', "
                              "'000001', 'EN', 'NF1', 1)"));
    struct Respostas : shell::Mensageiro
    {
        bool desativa = false;
        QStringList perguntas;
        void mostrar(shell::TipoMensagem, const QString &, const QString &) override {}
        bool confirmar(const QString &, const QString &texto) override
        {
            perguntas << texto;
            return texto != PerguntaDesativaProduto || desativa;
        }
    } respostas;
    shell::Mensageiro *antes = shell::defineMensageiro(&respostas);
    const auto ativo = [this] {
        return conexao->consultar(S("SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000007'"))
            .primeira()
            .texto(u"ATIVO");
    };
    const QString antesAtivo = ativo();
    tecla(Qt::Key_F4);
    chave("7");
    EXPECT_EQ(respostas.perguntas, (QStringList{PerguntaExclusaoProduto, PerguntaDesativaProduto}));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = '000007'"), 1);
    EXPECT_EQ(ativo(), antesAtivo);

    respostas.desativa = true;
    respostas.perguntas.clear();
    tecla(Qt::Key_F4);
    chave("7");
    shell::defineMensageiro(antes);
    EXPECT_EQ(respostas.perguntas, (QStringList{PerguntaExclusaoProduto, PerguntaDesativaProduto}));
    EXPECT_EQ(ativo(), S("N"));
}

TEST_F(CadProdFormTest, ReferenciaCalculadaComCtrlR)
{
    tecla(Qt::Key_F5);
    chave("7");
    tecla(Qt::Key_F3);
    campo("Referencia")->setFocus();
    QTest::keyClick(campo("Referencia"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(campo("Referencia")->text(), QStringLiteral("7000000000072"));
}

// The numbering decides how an Inclusão opens: a typed code starts on the code, the numbered ones
// on the kind with the code closed; a numbering the branches make invalid refuses the Inclusão with
// its message and stays idle. A new product is fractioned where that is controlled, can be copied
// from another, is not deactivated here and has no picture yet.
TEST_F(CadProdFormTest, InclusaoPelaNumeracao)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'"));
    const struct
    {
        const char *numeracao, *foco;
        bool codigo;
    } casos[] = {{"M", "CodProd", true}, {"", "TipoProd", false}, {"S", "TipoProd", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numeracao);
        conexao->executarDireto(
            QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(c.numeracao)));
        delete form.data();
        abre(new TFCdProd(nullptr, conexao.get()));
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
        EXPECT_EQ(foco(), QLatin1String(c.foco));
        EXPECT_EQ(campo("CodProd")->isEnabled(), c.codigo);
        EXPECT_TRUE(form->caixa(QStringLiteral("Fracionado"))->isChecked());
        EXPECT_FALSE(form->caixa(QStringLiteral("Desativado"))->isEnabled());
        EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtRepetir"))->isEnabled());
        EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtIncluirFoto"))->isEnabled());
        EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtDadosEstatisticos"))->isEnabled());
    }
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = 'E'"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('10', 'LOJA')"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    mensagens.limpa();
    tecla(Qt::Key_F2);
    EXPECT_EQ(mensagens.textos(), QStringList{FMensagemEsquemaInvalido()});
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(form->botao(Botao::Incluir)->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Ok)->isEnabled());
}

// Alteração waits for the code or the reference (its hint says so): the product found by its
// reference is opened on its kind, with its picture button; the selection and labels only idle.
TEST_F(CadProdFormTest, AlteracaoPelaReferencia)
{
    conexao->executarDireto(
        QStringLiteral("UPDATE PRODUTO SET REFERENCIA = '7891234567895' WHERE CODPROD = '000007'"));
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtProcura"))->isEnabled());
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtEtiqueta"))->isEnabled());
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->StatusDica->text(), S("Tecle Tab para Localizar Pela Referência"));
    EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtProcura"))->isEnabled());
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtEtiqueta"))->isEnabled());
    EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtIncluirFoto"))->isEnabled());
    ASSERT_TRUE(campo("Referencia")->isEnabled());
    campo("Referencia")->setFocus();
    chave("7891234567895");
    EXPECT_EQ(campo("CodProd")->text(), QStringLiteral("000007"));
    EXPECT_EQ(campo("Descricao")->text(), QStringLiteral("ARRUELA"));
    EXPECT_TRUE(campo("Descricao")->isEnabled());
    EXPECT_FALSE(campo("CodProd")->isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("TipoProd"));
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("BtIncluirFoto"))->isEnabled());
    EXPECT_TRUE(form->botaoDescrito(QStringLiteral("CalculaCusto"))->isEnabled());
    // Away from the first page the hint is the product's description, and the state's back on it.
    form->PageProdutos->setCurrentIndex(2);
    EXPECT_EQ(form->StatusDica->text(), QStringLiteral("ARRUELA"));
    form->PageProdutos->setCurrentIndex(0);
    EXPECT_EQ(form->StatusDica->text(), QString());
}

// With stock per storage location its button is there for a product being included or consulted,
// and the location is no longer typed on the form.
TEST_F(CadProdFormTest, EstoquePorLocal)
{
    conexao->executarDireto(QStringLiteral("DELETE FROM PARATLM"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PARATLM (CONTESTOQUELOCAL) VALUES (1)"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    QPushButton *local = form->botaoDescrito(QStringLiteral("BbEstLocal"));
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_TRUE(local->isEnabled());
    EXPECT_FALSE(campo("CodLocal")->isEnabled());
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("7");
    EXPECT_TRUE(local->isEnabled());
}

// Idle, Esc closes the form at the levels that have something to do there; level "0", with no
// button, leaves Esc inert. Level "1" only consults and searches.
TEST_F(CadProdFormTest, EscOciosoPorNivel)
{
    const struct
    {
        const char *nivel;
        bool fecha, consulta, inclui;
    } casos[] = {{"0", false, false, false}, {"1", true, true, false}, {"2", true, true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        shell::globais().UsuarioAtual = QStringLiteral("CAIO");
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(QStringLiteral("FCdProd"), QLatin1String(c.nivel));
        delete form.data();
        abre(new TFCdProd(nullptr, conexao.get()));
        EXPECT_EQ(form->botao(Botao::Consulta)->isEnabled(), c.consulta);
        EXPECT_EQ(form->botao(Botao::Incluir)->isEnabled(), c.inclui);
        QPointer<TFCdProd> aberto = form.data();
        tecla(Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(aberto.isNull() || !aberto->isVisible(), c.fecha);
    }
    shell::PEsvaziaNiveisAcesso();
    shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
}

// Each coded field with a register of its own has its "+" right after it (and its list), named for
// what it adds; it is there while its field may be typed in, and F2 in the field presses it. Entering
// the group, manufacturer and location says how to add one.
TEST_F(CadProdFormTest, IncluiAoLadoDosCodigos)
{
    const struct
    {
        const char *campo, *botao, *dica;
    } casos[] = {
        {"CodGrupo", "BtIncluiGrupo", "Inclui Grupo"},
        {"CodSubGrupo", "BtIncluiSubGrupo", "Inclui Sub-Grupo"},
        {"CodLocal", "BtIncluiLocal", "Inclui Localização"},
        {"Mensagem00", "BtIncluiMenTb1", "Inclui Mensagem Tributária"},
        {"Mensagem03", "BtIncluiMenTb4", "Inclui Mensagem Tributária"},
        {"MensagemDiversos2", "BtIncluiMenTb6", "Inclui Mensagem Tributária"},
        {"CodClasFis", "BtIncluiClassific", "Inclui Classificação"},
        {"SegmSubTrib", "BtIncluiSegmento1", "Inclui Segmento"},
        {"CodFabric", "BtIncluiFabric", "Inclui Fabricante"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->toolTip(), S(c.dica));
        EXPECT_EQ(b->text(), QStringLiteral("+"));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->parentWidget(), campo(c.campo)->parentWidget());
    }
    tecla(Qt::Key_F2);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        // The regional messages and the second miscellaneous set only with ICMS per region.
        EXPECT_EQ(b->isEnabled(), campo(c.campo)->isEnabled());
        if (!b->isEnabled())
            continue;
        QSignalSpy cliques(b, &QPushButton::clicked);
        campo(c.campo)->setFocus();
        tecla(Qt::Key_F2);
        EXPECT_EQ(cliques.count(), 1);
        EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    }
    EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtIncluiMenTb2"))->isEnabled());
    const std::pair<const char *, const char *> dicas[] = {
        {"CodGrupo", "Clique no botão ao lado ou aperte F2 para incluir um Grupo."},
        {"CodFabric", "Clique no botão ao lado ou aperte F2 para incluir um Fabricante."},
        {"CodLocal", "Clique no botão ao lado ou aperte F2 para incluir uma Localização."}};
    for (const auto &[nome, dica] : dicas) {
        campo(nome)->setFocus();
        EXPECT_EQ(form->StatusDica->text(), S(dica)) << nome;
        // Left for a field without a register, the hint goes with it.
        campo("EstMinimo")->setFocus();
        EXPECT_FALSE(form->StatusDica->text().startsWith(S("Clique no botão"))) << nome;
    }
}

// An empty group left with Enter opens "Localiza Grupo": the group taken is the field's, with its
// description beside, confirmed by the next Enter; a group code not registered is said so and kept
// there to be corrected.
TEST_F(CadProdFormTest, GrupoVazioLocalizadoEGrupoInexistente)
{
    tecla(Qt::Key_F2);
    campo("CodGrupo")->setFocus();
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFFiltroBase *>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Localiza Grupo"));
        d->edtNomeParcial->setText(QStringLiteral("FER"));
        d->btnOkClick();
        d->dbgrdPesquisa->selectRow(0);
        d->close();
    });
    tecla(Qt::Key_Return);
    EXPECT_EQ(campo("CodGrupo")->text(), QStringLiteral("001"));
    EXPECT_EQ(campo("MostraGrupo")->text(), QStringLiteral("FERRAGENS"));
    // Back on the group taken, which Enter confirms.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(foco(), QStringLiteral("CodGrupo"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("CodSubGrupo"));

    mensagens.limpa();
    campo("CodGrupo")->setFocus();
    campo("CodGrupo")->setText(QStringLiteral("9"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem grupos cadastrados com esse código.")});
    EXPECT_EQ(foco(), QStringLiteral("CodGrupo"));
    EXPECT_FALSE(campo("CodGrupo")->text().isEmpty());
}

// A CST 060 left with Enter asks for the substitution mark at once, the focus on the mark; ticked, the
// code passes.
TEST_F(CadProdFormTest, Cst060PedeASubstituicaoAoSairComEnter)
{
    tecla(Qt::Key_F2);
    auto *marca = form->findChild<QCheckBox *>(QStringLiteral("SubsTrib"));
    ASSERT_NE(marca, nullptr);
    for (const bool marcada : {false, true}) {
        SCOPED_TRACE(marcada);
        marca->setChecked(marcada);
        for (QTabWidget *abas : form->findChildren<QTabWidget *>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(campo("CodTribut00")))
                    abas->setCurrentIndex(i);
        campo("CodTribut00")->setFocus();
        campo("CodTribut00")->setText(QStringLiteral("060"));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        if (marcada) {
            EXPECT_EQ(mensagens.textos(), QStringList{});
            EXPECT_NE(foco(), QStringLiteral("CodTribut00"));
        } else {
            EXPECT_EQ(mensagens.textos(),
                      QStringList{
                          S("Produto com código de CST 060 deve ser marcado como substituição tributária.")});
            EXPECT_EQ(foco(), QStringLiteral("SubsTrib"));
        }
    }
}

// Small words of the form: ticking "Propagar para todas Empresas" warns what it does; "Fracionado"
// says, while a product is edited, where fractions are turned on; the rounding indicator names
// itself. The remarks are saved as the memo shows them, a line break wherever a paragraph wraps.
TEST_F(CadProdFormTest, AvisosDosCamposEObservacaoQuebrada)
{
    EXPECT_EQ(campo("IAT")->toolTip(), S("Indicador de Arredondamento ou Truncamento"));
    EXPECT_TRUE(form->caixa(QStringLiteral("Fracionado"))->toolTip().isEmpty());
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADEENT, UNIDADESAIDA, CODTRIBUT00, "
        "ALIQICMSREG00, BASEICMSREG00, PRECO) VALUES ('000020', 'BOMBA', 'S', 'R', 'UN', 'UN', '000', 18, "
        "100, "
        "25.5)"));
    tecla(Qt::Key_F5);
    chave("20");
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->caixa(QStringLiteral("Fracionado"))->toolTip(),
              S("Para habilitar marque a opção \"Controla Venda de Produto Fracionado\" \rno Cadastro de "
                "Parâmetros Locais."));
    mensagens.limpa();
    form->caixa(QStringLiteral("cbxPropagar"))->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("ATENÇÃO: Todos os preços das outras filiais serão atualizados.")});
    form->caixa(QStringLiteral("cbxPropagar"))->click();
    EXPECT_EQ(mensagens.textos().size(), 1);

    form->PageProdutos->setCurrentIndex(form->PageProdutos->indexOf(form->Observacao->parentWidget()));
    QString longa;
    for (int i = 0; i < 60; ++i)
        longa += QStringLiteral("palavra ");
    form->Observacao->setPlainText(longa.trimmed() + QStringLiteral("\ncurta"));
    QCoreApplication::processEvents();
    const int linhasNaTela = form->Observacao->document()->firstBlock().layout()->lineCount();
    ASSERT_GT(linhasNaTela, 1);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Alteracao);
    form->BtOkClick();
    EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa) << mensagens.textos().join(u'|').toStdString();
    const QString gravada =
        conexao->consultar(QStringLiteral("SELECT OBSERVACAO FROM PRODUTO WHERE CODPROD = '000020'"))
            .primeira()
            .texto(u"OBSERVACAO");
    EXPECT_EQ(gravada.count(u'\n'), linhasNaTela) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(gravada.endsWith(QStringLiteral("\ncurta")));
    EXPECT_EQ(QString(gravada).replace(u'\n', u' ').simplified(),
              (longa + QStringLiteral("curta")).simplified());
}

// With the shop in use, a product just included is offered its shop data before its code is told.
TEST_F(CadProdFormTest, InclusaoOfereceDadosDeECommerce)
{
    conexao->executarDireto(QStringLiteral("DELETE FROM PARAECOM"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PARAECOM (UTILIZAECOM) VALUES ('S')"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    ASSERT_TRUE(form->botaoDescrito(QStringLiteral("btDadosECommerce"))->isVisible());
    mensagens.resposta = false;
    tecla(Qt::Key_F2);
    const std::pair<const char *, const char *> campos[] = {
        {"TipoProd", "T"},      {"Descricao", "PARAFUSO"}, {"CodGrupo", "001"},     {"UnidadeEnt", "UN"},
        {"UnidadeSaida", "UN"}, {"CodTribut00", "000"},    {"AliqIcmsReg00", "18"}, {"BaseIcmsReg00", "100"},
        {"PrecoCusto", "10"},   {"Preco", "13,65"},        {"Preco2", "15"}};
    for (const auto &[nome, v] : campos)
        campo(nome)->setText(QString::fromUtf8(v));
    mensagens.limpa();
    form->BtOkClick();
    const QStringList ditos = mensagens.textos();
    const qsizetype pergunta = ditos.indexOf(S("Deseja informar os dados de E-Commerce para este produto?"));
    ASSERT_GE(pergunta, 0) << ditos.join(u'|').toStdString();
    const qsizetype codigo = ditos.indexOf(S("Código do produto PARAFUSO é 000008."));
    EXPECT_GT(codigo, pergunta) << ditos.join(u'|').toStdString();
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

// A fractioned product keeps no serial nor lot control: ticking "Fracionado" with either on is
// refused and the box unticked.
TEST_F(CadProdFormTest, FracionadoSemSerieNemLote)
{
    conexao->executarDireto(
        QStringLiteral("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S', CONTROLESERIE = 'S', "
                       "CONTROLELOTE = 'S'"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    const std::pair<const char *, const char *> casos[] = {
        {"ControleSerie", "Produto fracionado não pode utilizar controle de série."},
        {"ControleLote", "Produto fracionado não pode utilizar controle de lote."}};
    for (const auto &[controle, texto] : casos) {
        SCOPED_TRACE(controle);
        tecla(Qt::Key_F2);
        QCheckBox *fracionado = form->caixa(QStringLiteral("Fracionado"));
        ASSERT_TRUE(fracionado->isEnabled());
        fracionado->setChecked(false);
        campo("ControleSerie")->setText(QStringLiteral("N"));
        campo("ControleLote")->setText(QStringLiteral("N"));
        campo(controle)->setText(QStringLiteral("S"));
        mensagens.limpa();
        fracionado->click();
        EXPECT_EQ(mensagens.textos(), QStringList{S(texto)});
        EXPECT_FALSE(fracionado->isChecked());
        tecla(Qt::Key_Escape);
    }
}

// Region 00 and the second currency are named by the installation in their captions; the second
// currency's price is shown converted beside its cost.
TEST_F(CadProdFormTest, RotulosDaInstalacao)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARAFAT SET REGIAO00 = 'MG', NOMESEGUNDAMOEDA = 'Dolar'"));
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = '02'"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    const auto rotulo = [this](const char *nome) {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == campo(nome))
                return l->text();
        return QString();
    };
    const std::pair<const char *, const char *> casos[] = {
        {"AliqIcmsReg00", "Aliq. Icms MG"}, {"BaseIcmsReg00", "Base Icms MG"},
        {"CodTribut00", "Cód. Tribut. MG"}, {"Mensagem00", "Mensagem MG"},
        {"SegmSubTrib", "Segmento ST MG"},  {"PercBaseSubsTribSaida", "% Base ST MG"},
        {"PrecoDolar", "Preço Dolar"},      {"CustoDolar", "Custo Dolar"}};
    for (const auto &[nome, texto] : casos)
        EXPECT_EQ(rotulo(nome), S(texto)) << nome;
    auto *real = form->findChild<QLabel *>(QStringLiteral("LDolarReal"));
    ASSERT_TRUE(real);
    EXPECT_TRUE(real->text().startsWith(S("Preço Dolar Conv. Real "))) << real->text().toStdString();
}

// A service on a branch issuing NFS-e: the activity is named by the city's layout ("Código Serviço"
// for layout 1), layouts 1 and 3 show no service list, and elsewhere the list code opens, in
// Inclusão too, once the activity typed has list items.
TEST_F(CadProdFormTest, AtividadeNFSePeloLayoutDaPrefeitura)
{
    for (const char *sql :
         {"INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) VALUES ('01', '2', 0)",
          "INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO, "
          "DESCRICAOLISTASERVICO) VALUES ('4520001', 'MANUTENCAO', '14.01', 'LUBRIFICACAO')"})
        conexao->executarDireto(QString::fromUtf8(sql));
    const auto rotulo = [this](const char *nome) {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == campo(nome))
                return l->text();
        return QString();
    };
    const struct
    {
        int prefeitura;
        const char *rotulo;
        bool lista;
    } layouts[] = {
        {0, "CNAE:", true}, {1, "Código Serviço:", false}, {2, "CNAE:", true}, {3, "CNAE:", false}};
    for (const auto &c : layouts) {
        SCOPED_TRACE(c.prefeitura);
        conexao->executarDireto(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = %1").arg(c.prefeitura));
        delete form.data();
        abre(new TFCdProd(nullptr, conexao.get()));
        EXPECT_EQ(rotulo("CodigoAtividadeNFSe"), S(c.rotulo));
        tecla(Qt::Key_F2);
        QTest::keyClicks(campo("TipoProd"), QStringLiteral("S"));
        EXPECT_FALSE(campo("CodigoAtividadeNFSe")->isHidden());
        EXPECT_EQ(!campo("CodigoListaServicoNFSe")->isHidden(), c.lista);
        if (!c.lista)
            continue;
        const struct
        {
            const char *atividade;
            bool listaAberta;
        } atividades[] = {{"4520001", true}, {"4520002", false}, {"", false}};
        for (const auto &a : atividades) {
            SCOPED_TRACE(a.atividade);
            campo("CodigoAtividadeNFSe")->clear();
            QTest::keyClicks(campo("CodigoAtividadeNFSe"), QString::fromLatin1(a.atividade));
            EXPECT_EQ(campo("CodigoListaServicoNFSe")->isEnabled(), a.listaAberta);
        }
    }
}

// With CORVANE_OLHAR_TELA=1 only: the form of a branch on NFS-e layout 1 (CORVANE_PREFEITURA gives
// another), left open at 1366x768 for a person to use until it is closed.
TEST_F(CadProdFormTest, OlharAtividadeNFSe)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    const QString layout = qEnvironmentVariable("CORVANE_PREFEITURA", QStringLiteral("1"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) VALUES ('01', '2', %1)")
            .arg(layout.toInt()));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, "
                       "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO) VALUES ('4520001', 'MANUTENCAO', '14.01', "
                       "'LUBRIFICACAO')"));
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    form->resize(1366, 740);
    QPointer<TFCdProd> guarda(form.data());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull() || !guarda->isVisible(); }, 30 * 60 * 1000));
}

// Where the installation makes goods products from services, a service just included is offered
// one: Yes makes it (kind "T", a code of its own) and points the service to it; No makes none.
TEST_F(CadProdFormTest, ServicoOfereceProdutoRelacionado)
{
    shell::globais().VariantesInstalacao = QStringList{VarianteProdutoRelacionado};
    delete form.data();
    abre(new TFCdProd(nullptr, conexao.get()));
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        mensagens.resposta = sim;
        tecla(Qt::Key_F2);
        const std::pair<const char *, const char *> campos[] = {
            {"TipoProd", "S"},        {"Descricao", sim ? "INSTALACAO" : "REVISAO"},
            {"UnidadeEnt", "UN"},     {"UnidadeSaida", "UN"},
            {"CodTribut00", "000"},   {"AliqIcmsReg00", "18"},
            {"BaseIcmsReg00", "100"}, {"Preco", "50"}};
        for (const auto &[nome, v] : campos)
            campo(nome)->setText(QString::fromUtf8(v));
        mensagens.limpa();
        form->BtOkClick();
        EXPECT_EQ(mensagens.textos().count(S("Deseja gerar um produto relacionado a este serviço?")), 1)
            << mensagens.textos().join(u'|').toStdString();
        tecla(Qt::Key_Escape);
    }
    shell::globais().VariantesInstalacao.clear();
    const db::Resultado r = conexao->consultar(QStringLiteral(
        "SELECT P.DESCRICAO, D.CODPRODRELACIONADO FROM PRODUTO P LEFT JOIN PRODUTODETALHE D ON D.CODPROD = "
        "P.CODPROD WHERE P.TIPOPROD = 'S' ORDER BY P.DESCRICAO"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].texto(u"DESCRICAO").trimmed(), QStringLiteral("INSTALACAO"));
    const QString relacionado = r[0].texto(u"CODPRODRELACIONADO").trimmed();
    ASSERT_FALSE(relacionado.isEmpty());
    EXPECT_TRUE(r[1].texto(u"CODPRODRELACIONADO").trimmed().isEmpty());
    EXPECT_EQ(conexao
                  ->consultar(QStringLiteral("SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :P"),
                              {{QStringLiteral("P"), relacionado}})
                  .primeira()
                  .texto(u"TIPOPROD")
                  .trimmed(),
              QStringLiteral("R"));
}

// A group confirmed with Enter clears the subgroup unless it is the product's stored group.
TEST_F(CadProdFormTest, GrupoNovoLimpaSubgrupo)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'TINTAS')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', "
                       "'005', 'PARAFUSOS')"));
    conexao->executarDireto(
        QStringLiteral("UPDATE PRODUTO SET CODGRUPO = '001', CODSUBGRUPO = '005' WHERE CODPROD = "
                       "'000007'"));
    const struct
    {
        const char *grupo;
        bool mantem;
    } casos[] = {{"1", true}, {"2", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grupo);
        tecla(Qt::Key_F3);
        chave("7");
        ASSERT_EQ(campo("CodSubGrupo")->text(), QStringLiteral("005"));
        campo("CodGrupo")->setFocus();
        campo("CodGrupo")->setText(QLatin1String(c.grupo));
        tecla(Qt::Key_Return);
        EXPECT_EQ(campo("CodSubGrupo")->text().isEmpty(), !c.mantem);
        form->botao(Botao::Cancelar)->click();
    }
    // A new product: any group confirmed starts its subgroup anew.
    tecla(Qt::Key_F2);
    campo("CodSubGrupo")->setText(QStringLiteral("005"));
    campo("CodGrupo")->setFocus();
    campo("CodGrupo")->setText(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("CodSubGrupo")->text().isEmpty());
}

// A name beside its code for a row registered after the form opened: the subgroup shown with its
// product and typed after its group in an Inclusão, a location typed.
TEST_F(CadProdFormTest, NomeDoSubgrupoAoLado)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', "
                       "'005', 'PARAFUSOS')"));
    conexao->executarDireto(
        QStringLiteral("UPDATE PRODUTO SET CODGRUPO = '001', CODSUBGRUPO = '005' WHERE CODPROD = "
                       "'000007'"));
    auto *nome = form->findChild<QComboBox *>(QStringLiteral("MostraCodSubGrupo"));
    ASSERT_NE(nome, nullptr);
    tecla(Qt::Key_F5);
    chave("7");
    EXPECT_EQ(nome->currentText(), QStringLiteral("PARAFUSOS"));
    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F2);
    campo("CodGrupo")->setFocus();
    QTest::keyClicks(campo("CodGrupo"), QStringLiteral("1"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("CodSubGrupo"));
    QTest::keyClicks(campo("CodSubGrupo"), QStringLiteral("005"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("PARAFUSOS"));
    // A location registered meanwhile, typed and left with Enter.
    conexao->executarDireto(
        QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('A1', 'PRATELEIRA A1')"));
    auto *local = form->findChild<QComboBox *>(QStringLiteral("MostraCodLocal"));
    ASSERT_NE(local, nullptr);
    campo("CodLocal")->setFocus();
    QTest::keyClicks(campo("CodLocal"), QStringLiteral("A1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(local->currentText(), QStringLiteral("PRATELEIRA A1"));
}

// The menu item opens the form inside the main window's area at 1366x768, every page with room.
TEST_F(CadProdFormTest, MenuAbreNaTela)
{
    delete form.data();
    instalaFormsProdutos();
    instalaCadastroProdutos();
    auto janela = abreComTamanhoSalvo(banco, "FCdProd", 1900, 1100, "Cad00002");
    QPointer<TFCdProd> aberto = shell::janelaAberta<TFCdProd>();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->windowTitle(), QStringLiteral("Cadastro de Produtos"));
    QWidget *quadro = aberto->window() == janela.get() ? aberto->parentWidget() : aberto.data();
    EXPECT_LE(quadro->frameGeometry().width(), 1366);
    EXPECT_LE(quadro->frameGeometry().height(), 740);
    for (int i = 0; i < aberto->PageProdutos->count(); ++i) {
        aberto->PageProdutos->setCurrentIndex(i);
        QWidget *pagina = aberto->PageProdutos->currentWidget();
        EXPECT_LE(pagina->minimumSizeHint().height(), aberto->PageProdutos->height())
            << aberto->PageProdutos->tabText(i).toStdString();
    }
    aberto->fecha();
}

} // namespace

// Idle and in an Inclusão, on each page: an Alt letter presses one control only, and the prices page
// answers its own.
TEST_F(CadProdFormTest, UmaLetraPorControleEmCadaPagina)
{
    for (bool inclusao : {false, true}) {
        if (inclusao)
            tecla(Qt::Key_F2);
        for (int i = 0; i < form->PageProdutos->count(); ++i) {
            SCOPED_TRACE(::testing::Message()
                         << inclusao << " " << form->PageProdutos->tabText(i).toStdString());
            form->PageProdutos->setCurrentIndex(i);
            QCoreApplication::processEvents();
            EXPECT_EQ(teste::letrasRepetidas(form.data()), QStringList());
            EXPECT_EQ(teste::letrasAlt(form.data()).value(S("Alt+F")), QStringList{S("Preços/Fornecedores")});
        }
    }
}
