#include "printing/ConfiguracaoImpressao.h"
#include "printing/Etiquetas.h"
#include "printing/PrintFast.h"
#include "printing/ui/EtqPro.h"
#include "printing/ui/TelaImp.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

using namespace impressao;

namespace {
void insere(db::Conexao &c)
{
    for (const char *s :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000001', 'GASOLINA', "
          "'LT', 5.49)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000002', 'ETANOL', "
          "'LT', 1234.5)"})
        c.executar(QString::fromLatin1(s));
    c.confirmarTransacao();
}
void escreve(QTableWidget *g, int l, int c, const QString &t)
{
    g->setItem(l, c, new QTableWidgetItem(t));
}
} // namespace

TEST(EtqProUi, FiltroDigitacaoEMarcas)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;

    TFEtqPro f(*c);
    EXPECT_TRUE(f.TipoImpressora->button(1)->isEnabled());
    f.NumeroEtiquetas->setValue(0);
    f.BtProcessaFiltroClick();
    EXPECT_EQ(f.NumeroEtiquetas->value(), 1);
    ASSERT_EQ(f.GridProd->rowCount(), 2);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColDescricao)->text(), QStringLiteral("ETANOL"));
    EXPECT_TRUE(f.BtImprimir->isEnabled());
    EXPECT_FALSE(f.TipoImpressora->button(0)->isEnabled());
    f.alternaMarca(0);
    EXPECT_EQ(f.produtosMarcados(), (std::vector<std::pair<QString, int>>{{QStringLiteral("000001"), 1}}));

    // Typed rows: an unknown code clears the row; a count of zero puts the default back.
    f.BtNovoRelatorioClick();
    EXPECT_FALSE(f.BtImprimir->isEnabled());
    f.GridProd->setRowCount(1);
    escreve(f.GridProd, 0, TFEtqPro::ColProduto, QStringLiteral("99"));
    f.PValidaCelula(0, TFEtqPro::ColProduto);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código não cadastrado!")});
    EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens().front().titulo, QStringLiteral("Atenção"));
    EXPECT_TRUE(f.GridProd->item(0, TFEtqPro::ColProduto)->text().isEmpty());
    escreve(f.GridProd, 0, TFEtqPro::ColProduto, QStringLiteral("2"));
    f.PValidaCelula(0, TFEtqPro::ColProduto);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColProduto)->text(), QStringLiteral("000002"));
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColUnidade)->text(), QStringLiteral("LT"));
    mensagens.limpa();
    escreve(f.GridProd, 0, TFEtqPro::ColQuantidade, QStringLiteral("0"));
    f.PValidaCelula(0, TFEtqPro::ColQuantidade);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Quantidade deve ser maior que zero!")});
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens().back().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColQuantidade)->text(), QStringLiteral("1"));
    // A blank count is refused and left blank, the row not marked.
    mensagens.limpa();
    escreve(f.GridProd, 0, TFEtqPro::ColQuantidade, QString());
    f.PValidaCelula(0, TFEtqPro::ColQuantidade);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Quantidade não pode ficar em branco!")});
    EXPECT_TRUE(f.GridProd->item(0, TFEtqPro::ColQuantidade)->text().isEmpty());
    EXPECT_EQ(f.GridProd->rowCount(), 1);
    escreve(f.GridProd, 0, TFEtqPro::ColQuantidade, QStringLiteral("4"));
    f.PValidaCelula(0, TFEtqPro::ColQuantidade);
    EXPECT_EQ(f.GridProd->rowCount(), 2);
    EXPECT_EQ(f.produtosMarcados(), (std::vector<std::pair<QString, int>>{{QStringLiteral("000002"), 4}}));

    // Deleting asks first and keeps one empty row.
    mensagens.resposta = true;
    f.PExcluiLinha(1);
    f.PExcluiLinha(0);
    EXPECT_EQ(f.GridProd->rowCount(), 1);
    EXPECT_TRUE(f.produtosMarcados().empty());
    mensagens.resposta = false;

    // Nothing in the range.
    f.BtNovoRelatorioClick();
    f.ProdutoInic->setText(QStringLiteral("X"));
    mensagens.limpa();
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Nenhum registro foi selecionado!")});
    EXPECT_TRUE(f.ProdutoInic->text().isEmpty());
}

TEST(EtqProUi, LayoutPersonalizado)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    LayoutEtiqueta l;
    l.codEtiq = QStringLiteral("005");
    l.nome = QStringLiteral("PRECO");
    l.linha = 16;
    l.coluna = 5;
    l.mascara = QStringLiteral("###,##0.00");
    l.comando = PMontaComando({QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.PRECO")}, false);
    ASSERT_TRUE(gravaEtiqueta(*c, l, QStringLiteral("01")).aceita());

    TFEtqPro f(*c);
    ASSERT_EQ(f.MostraEtiq->count(), 1); // the layouts of products, by name
    EXPECT_EQ(f.MostraEtiq->itemText(0), QStringLiteral("005 - PRECO"));
    f.TipoImpressora->button(8)->click();
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Selecione uma etiqueta personalizada.")});
    mensagens.limpa();
    f.CodEtiq->setText(QStringLiteral("9"));
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Etiqueta não cadastrada!")});
    f.CodEtiq->setText(QStringLiteral("5"));
    EXPECT_EQ(f.MostraEtiq->currentIndex(), 0);
    f.RdOrdem->button(1)->setChecked(true);
    f.ProdutoInic->setText(QStringLiteral("2"));
    f.NumeroEtiquetas->setValue(3);
    f.BtProcessaFiltroClick();
    ASSERT_EQ(f.GridProd->rowCount(), 1);
    EXPECT_EQ(f.GridProd->columnCount(), 4);
    const auto itens = f.itensMarcados();
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_TRUE(itens[0].marcado);
    EXPECT_EQ(itens[0].valores, (QStringList{QStringLiteral("000002"), QStringLiteral("1.234,50")}));
    EXPECT_EQ(itens[0].quantidade, 3);

    // Typed codes are looked up by the layout's key and take the layout's values.
    mensagens.limpa();
    f.PInsereLinha();
    escreve(f.GridProd, 1, 1, QStringLiteral("77"));
    f.PValidaCelula(1, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código não cadastrado!")});
    escreve(f.GridProd, 1, 1, QStringLiteral("1"));
    f.PValidaCelula(1, 1);
    EXPECT_EQ(f.GridProd->item(1, 1)->text(), QStringLiteral("000001"));
    EXPECT_EQ(f.GridProd->item(1, 2)->text(), QStringLiteral("5,49"));
    EXPECT_EQ(f.GridProd->item(1, 3)->text(), QStringLiteral("3"));
    escreve(f.GridProd, 1, 3, QStringLiteral("0"));
    f.PValidaCelula(1, 3);
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Quantidade deve ser maior que zero!"));
    escreve(f.GridProd, 1, 3, QStringLiteral("2"));
    f.PValidaCelula(1, 3);
    EXPECT_EQ(f.GridProd->rowCount(), 3); // the last row, once counted, is marked and followed by a new one
    EXPECT_EQ(f.itensMarcados()[1].quantidade, 2);
}

TEST(EtqProUi, AvisoPiscanteTiposDeFolhaEEscDuranteImpressao)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;
    TFEtqPro f(*c);
    f.show();
    // Shown 1500 ms, hidden 500 ms.
    EXPECT_TRUE(f.LbAviso->isVisible());
    EXPECT_EQ(f.Timer1->interval(), 1500);
    f.Timer1Timer();
    EXPECT_FALSE(f.LbAviso->isVisible());
    EXPECT_EQ(f.Timer1->interval(), 500);
    f.Timer1Timer();
    EXPECT_TRUE(f.LbAviso->isVisible());

    // The design-file kind is offered only with its file; chosen without it, back to kind 0.
    EXPECT_FALSE(f.TipoImpressora->button(9)->isVisibleTo(&f));
    f.TipoImpressoraClick(9);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Não foi encontrado o arquivo para a impressão!")});
    EXPECT_EQ(f.tipo(), 0);
    // Code or reference only for kind 5.
    f.TipoImpressora->button(5)->click();
    EXPECT_TRUE(f.PnCodRefer->isVisibleTo(&f));
    f.TipoImpressora->button(1)->click();
    EXPECT_FALSE(f.PnCodRefer->isVisibleTo(&f));

    f.BtProcessaFiltroClick();
    ASSERT_EQ(f.GridProd->rowCount(), 2);
    f.GridProd->item(0, TFEtqPro::ColQuantidade)->setText(QStringLiteral("2"));
    f.alternaMarca(1);
    const auto ops = f.etiquetasFolha();
    int codigos = 0;
    for (const auto &o : ops)
        codigos += o.tipo == OperacaoEtiqueta::CodigoBarras;
    EXPECT_EQ(codigos, 2); // two labels of the first product only

    // Esc while the labels are being produced only warns; the preview is closed by the test.
    mensagens.limpa();
    bool viuImprimindo = false;
    QTimer::singleShot(0, [&] {
        viuImprimindo = f.imprimindo();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &esc);
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    f.BtImprimirClick();
    EXPECT_TRUE(viuImprimindo);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("A tecla  ESC foi pressionada.")));
    EXPECT_FALSE(f.imprimindo());
}

// A new database previews matrix labels with its own layout: "Visualizar" shows them, and no
// printer is asked for.
TEST(EtqProUi, MatricialVisualizadaNoBancoNovo)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    conexaoImpressao() = [&] { return c.get(); };
    shell::MensageiroGravador mensagens;
    TelaImp(); // the prompt installs the forms' preview, which the test's replaces
    QStringList previa;
    bool preview = false;
    const ApresentadorPreview anterior =
        defineApresentadorPreview([&](TPrintFast &pf, const DadosPreview &d) {
            preview = pf.Preview;
            previa = d.texto;
        });
    TFEtqPro f(*c);
    f.show();
    f.BtProcessaFiltroClick();
    ASSERT_EQ(f.GridProd->rowCount(), 2);
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (auto *t = qobject_cast<TTelaImp *>(m))
            t->BtVisualizar->click();
        else if (m)
            m->close(); // nothing else may wait for an answer
    });
    responde.start(20);
    f.BtImprimirClick();
    responde.stop();
    defineApresentadorPreview(anterior);
    EXPECT_TRUE(preview);
    const QString texto = previa.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("000002")) && texto.contains(QStringLiteral("ETANOL")) &&
                texto.contains(QStringLiteral("1.234,50")))
        << texto.toStdString();
    EXPECT_FALSE(mensagens.textos().contains(QStringLiteral("Impressora sendo utilizada ou não pronta.")))
        << mensagens.textos().join(u'|').toStdString();
}

TEST(EtqProUi, PesquisaNoCodigoVazio)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    TFEtqPro f(*c);
    f.GridProd->setRowCount(1);
    f.PValidaCelula(0, TFEtqPro::ColProduto); // no search installed: nothing happens
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColProduto), nullptr);
    int chamadas = 0;
    pesquisaProdutoEtiqueta() = [&]() -> std::optional<ProdutoEtiqueta> {
        ++chamadas;
        return ProdutoEtiqueta{
            QStringLiteral("000002"), QStringLiteral("ETANOL"), QStringLiteral("LT"), {}, {}};
    };
    f.PValidaCelula(0, TFEtqPro::ColProduto);
    pesquisaProdutoEtiqueta() = nullptr;
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColDescricao)->text(), QStringLiteral("ETANOL"));
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColQuantidade)->text(), QStringLiteral("1"));
}

TEST(EtqProUi, ImportacaoDeNotaEMovimentoComGrade)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    for (const auto &[nome, ddl] : std::vector<std::pair<const char *, const char *>>{
             {"FORNECE",
              "CREATE TABLE FORNECE (CODFORNEC VARCHAR(6) NOT NULL PRIMARY KEY, NOME VARCHAR(60))"},
             {"NFENTRC", "CREATE TABLE NFENTRC (CODEMPRESA VARCHAR(2), CODFORNEC VARCHAR(6), NUMERONF "
                         "VARCHAR(10), DT_EMISSAO DATE, DT_ENTRADA DATE)"},
             {"NFENTRI", "CREATE TABLE NFENTRI (CODEMPRESA VARCHAR(2), CODFORNEC VARCHAR(6), NUMERONF "
                         "VARCHAR(10), CODPROD VARCHAR(6), CODGRADE VARCHAR(4), QTDUNIDSAIDA NUMERIC(18,4))"},
             {"MVENTSAI", "CREATE TABLE MVENTSAI (CODEMPRESA VARCHAR(2), CODGRADE VARCHAR(4), DOCUMENTO "
                          "VARCHAR(10), DT_MOVIMENTO DATE, TIPOMOV "
                          "VARCHAR(1), CODPROD VARCHAR(6), QUANTIDADE NUMERIC(18,4))"}})
        if (!shell::FExisteTabela(*c, QString::fromLatin1(nome)))
            c->executarDireto(QString::fromLatin1(ddl));
    // The stock steps make the purchase items without the sale-unit quantity.
    if (!shell::FExisteCampo(*c, QStringLiteral("NFENTRI"), QStringLiteral("QTDUNIDSAIDA")))
        c->executarDireto(QStringLiteral("ALTER TABLE NFENTRI ADD QTDUNIDSAIDA NUMERIC(18,4)"));
    c->confirmarTransacao();
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    for (const char *s :
         {"UPDATE PARAFAT SET CONTROLEGRADE = 'S'",
          "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000003', 'ALFA')",
          "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA) VALUES ('01', "
          "'000003', '200', '2026-03-05', '2026-03-06')",
          "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QTDUNIDSAIDA) VALUES "
          "('01', "
          "'000003', '200', '000002', '', 5)",
          "INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, CODPROD, "
          "QUANTIDADE) "
          "VALUES ('01', '', 'D1', "
          "'2026-04-01', 'S', '000001', 2.4)"})
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();
    shell::MensageiroGravador mensagens;
    TFEtqPro f(*c);
    ASSERT_TRUE(f.controleGrade());
    EXPECT_EQ(f.GridProd->columnCount(), 7); // with the grade and its hidden code
    EXPECT_TRUE(f.GridProd->isColumnHidden(TFEtqPro::ColCodGrade));

    f.BtNfClick();
    EXPECT_TRUE(f.GBNotaFisc->isVisibleTo(&f));
    EXPECT_FALSE(f.BtProcessa->isEnabled());
    f.BtProcessaNotaClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Data inicial deve ser preenchida!")});
    mensagens.limpa();
    f.DataIni->setText(QStringLiteral("01/03/2026"));
    f.DataFim->setText(QStringLiteral("31/03/2026"));
    f.QuantidadeNf->setChecked(true);
    f.BtProcessaNotaClick();
    ASSERT_EQ(f.GridFornecedor->rowCount(), 1);
    EXPECT_EQ(f.GridFornecedor->item(0, 2)->text(), QStringLiteral("200"));
    f.PImportaNotaFiscal(0);
    EXPECT_FALSE(f.GBNotaFisc->isVisibleTo(&f));
    ASSERT_EQ(f.GridProd->rowCount(), 1);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColProduto)->text(), QStringLiteral("000002"));
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColQuantidade)->text(), QStringLiteral("5"));
    EXPECT_TRUE(f.BtImprimir->isEnabled());

    // The movement type: letters shown by name, others refused.
    f.BtMovimentoClick();
    for (const auto &[letra, combo, ok] : std::vector<std::tuple<const char *, const char *, bool>>{
             {"s", "Saída", true}, {"E", "Entrada", true}, {"C", "Compra", true}, {"X", "", false}}) {
        f.TipoMov->setText(QString::fromLatin1(letra));
        EXPECT_EQ(f.TipoMovExit(), ok) << letra;
        EXPECT_EQ(f.MostraMovimento->currentText(), QString::fromUtf8(combo)) << letra;
    }
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Tipo inválido!")});
    f.MostraMovimentoChange(2); // chosen in the combo
    EXPECT_EQ(f.TipoMov->text(), QStringLiteral("C"));
    f.TipoMov->setText(QStringLiteral("S"));
    f.BtProcessaMovimentoClick(); // empty dates: every period
    ASSERT_EQ(f.GridEntSai->rowCount(), 1);
    EXPECT_EQ(f.GridEntSai->item(0, 3)->text(), QStringLiteral("Saída"));
    f.PImportaMovimento(0);
    ASSERT_EQ(f.GridProd->rowCount(), 2);
    EXPECT_EQ(f.GridProd->item(1, TFEtqPro::ColQuantidade)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.GridProd->item(1, TFEtqPro::ColGrade)->text(), QStringLiteral("GRADE PADRÃO"));
    const auto itens = f.itensFolha();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].produto.descGrade, QStringLiteral("GRADE PADRÃO"));

    // Without grade control every imported line is a row, also the same product twice.
    c->executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = 'N'"));
    c->executar(
        QStringLiteral("INSERT INTO MVENTSAI (CODEMPRESA, CODGRADE, DOCUMENTO, DT_MOVIMENTO, TIPOMOV, "
                       "CODPROD, QUANTIDADE) VALUES ('01', '0000', 'D1', '2026-04-01', 'S', '000001', 1)"));
    c->confirmarTransacao();
    TFEtqPro g(*c);
    g.BtMovimentoClick();
    g.BtProcessaMovimentoClick();
    ASSERT_EQ(g.GridEntSai->rowCount(), 1);
    g.PImportaMovimento(0);
    EXPECT_EQ(g.GridProd->rowCount(), 2);
}

TEST(EtqProUi, FaixaDeProdutos)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;
    TFEtqPro f(*c);
    f.RdOrdem->button(1)->setChecked(true);
    f.ProdutoInic->setText(QStringLiteral("2"));
    EXPECT_TRUE(f.FValidaProdutoFaixa(f.ProdutoInic));
    EXPECT_EQ(f.ProdutoInic->text(), QStringLiteral("000002"));
    EXPECT_EQ(f.MostraProdutoInic->text(), QStringLiteral("ETANOL"));
    f.ProdutoFim->setText(QStringLiteral("77"));
    EXPECT_FALSE(f.FValidaProdutoFaixa(f.ProdutoFim));
    EXPECT_TRUE(f.ProdutoFim->text().isEmpty());
    f.ProdutoFim->setText(QStringLiteral("1"));
    f.show();
    f.ProdutoInic->setFocus();
    ASSERT_EQ(f.focusWidget(), f.ProdutoInic);
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(),
              (QStringList{QStringLiteral("Produto inválido!"),
                           QStringLiteral("Produto final não pode ser menor que o inicial!")}));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens().back().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(f.focusWidget(), f.ProdutoFim);
    EXPECT_EQ(f.ProdutoFim->text(), QStringLiteral("1")); // kept for the user to correct
    EXPECT_EQ(f.GridProd->rowCount(), 0);
}
