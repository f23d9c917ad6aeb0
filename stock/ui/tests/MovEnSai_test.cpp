#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "stock/MovEnSai.h"
#include "stock/ui/MovEnSai.h"
#include "stock/ui/PesqReferencia.h"
#include "stock/ui/tests/FormEstoqueTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class MovEnSaiFormTest : public teste::FormEstoqueTeste<TFMovEnSai>
{
protected:
    void SetUp() override
    {
        abre({
            "DELETE FROM PARAFAT",
            "INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT, CONTROLESERIE, VALIDARESTOQUE, "
            "INFPCUSTOENTSAI, TAMANHOSERIAL) VALUES (0, 2, 'S', 'S', 'S', 6)",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000001', "
            "'OLEO 1L', 'UN', 0, 'S')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, CONTROLESERIE) VALUES "
            "('000002', 'BATERIA', 'UN', 0, 'S', 'S')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000003', "
            "'FILTRO', 'UN', 0, 'S')",
            "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', "
            "'0000', 0)",
            "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', "
            "'0000', 0)",
            "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000003', '01', "
            "'0000', 0)",
        });
        form->pedeFaixaSeries = [this](QString &a, QString &b) {
            a = faixa.first;
            b = faixa.second;
            return true;
        };
    }
    void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    void digita(const char *t)
    {
        // One key at a time to whatever has the focus: the grid hands the keys after the first
        // to the cell editor it opened.
        for (const QChar c : QString::fromUtf8(t))
            QTest::keyClicks(foco(), QString(c));
        tecla(Qt::Key_Return);
    }
    QString celula(int l, int c)
    {
        const QTableWidgetItem *i = form->GridEntSai->item(l, c);
        return i ? i->text() : QString();
    }
    int conta(const char *sql) { return int(cx->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N")); }

    std::pair<QString, QString> faixa;
};

// A clerk types an entry of three items with the keyboard: Enter per column, a serial range with
// F5, the Delete key on a row, and Ok.
TEST_F(MovEnSaiFormTest, EntradaDigitadaPeloTeclado)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(form->modo(), shell::ModoTela::Inclusao);
    // The date stays the working date (not typed without MUDADATAES); kind and document.
    digita("E");
    digita("NF77");
    ASSERT_EQ(foco(), form->GridEntSai);
    EXPECT_FALSE(form->EdDocumento->isEnabled());

    digita("1");
    EXPECT_EQ(celula(0, TFMovEnSai::ColDescricao), S("OLEO 1L"));
    EXPECT_EQ(celula(0, TFMovEnSai::ColGrade), S("0000 - GRADE PADRÃO"));
    EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColQtde));
    // Without decimals the quantity is shown ungrouped, as the search grids show numbers.
    digita("1.000");
    EXPECT_EQ(celula(0, TFMovEnSai::ColQtde), S("1000"));
    digita("2,5");
    EXPECT_EQ(form->GridEntSai->currentRow(), 1);

    // The serial product: the serial grid opens for its quantity and F5 numbers it.
    digita("2");
    digita("3");
    digita("4");
    ASSERT_TRUE(form->GridSeries->isVisible());
    ASSERT_EQ(form->GridSeries->rowCount(), 3);
    faixa = {S("11"), S("13")};
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->GridSeries->item(2, 0)->text(), S("13"));
    form->GridSeries->setCurrentCell(2, 0);
    tecla(Qt::Key_Return);
    ASSERT_EQ(foco(), form->GridEntSai);
    EXPECT_EQ(form->GridEntSai->currentRow(), 2);

    // A third row, then Delete takes it away again.
    digita("3");
    digita("1");
    digita("1");
    form->GridEntSai->setCurrentCell(2, TFMovEnSai::ColCodigo);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(celula(2, TFMovEnSai::ColCodigo), QString());
    // Values with decimals go without thousands separators.
    EXPECT_EQ(form->EdTotal->text(), S("2512,00"));

    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'NF77'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTSER WHERE DOCUMENTO = 'NF77'"), 3);
    EXPECT_EQ(conta("SELECT CAST(ESTOQUE AS INTEGER) AS N FROM COMPPROD WHERE CODPROD = '000001'"), 1000);
    // The form stays in inclusion with an empty document.
    EXPECT_EQ(form->modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(form->EdDocumento->text().isEmpty());
}

// The buttons carry their keys in their hints; the status line's hint follows the mode and the
// serial list shows its two hints with it.
TEST_F(MovEnSaiFormTest, DicasDosBotoesEDaLinhaDeStatus)
{
    const struct
    {
        QPushButton *botao;
        const char *dica;
    } botoes[] = {{form->BtIncluir, "F2 - Inclusão"},
                  {form->BtAlterar, "F3 - Alteração"},
                  {form->BtExcluir, "F4 - Exclusão"},
                  {form->BtConsultar, "F5 - Consulta"},
                  {form->BtImprime, "F6 - Lista"},
                  {form->BtPesquisa, "F8 - Pesquisa"},
                  {form->BtVoltar, "Voltar da Pesquisa"},
                  {form->BtConfigura, "Configura"},
                  {form->BtCancelar, "Aborta inclusão/alteração itens"},
                  {form->BtSair, "<ESC> - Sair"}};
    for (const auto &b : botoes)
        EXPECT_EQ(b.botao->toolTip(), S(b.dica));

    EXPECT_EQ(form->LbDica->text(), QString());
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->LbStatus->text(), S("Inclusão"));
    EXPECT_EQ(form->LbDica->text(), S("<DEL> Exclui um Item."));
    digita("E");
    digita("D1");
    digita("2");
    digita("2");
    digita("10");
    ASSERT_TRUE(form->GridSeries->isVisible());
    EXPECT_EQ(form->GridSeries->horizontalHeaderItem(0)->text(), S("Nºs Série"));
    for (QLabel *dica : {form->LbSeries, form->LbSeriesEnd})
        EXPECT_TRUE(dica->isVisible()) << dica->text().toStdString();
    EXPECT_EQ(form->LbSeries->text(), S("Para incluir o nº de série automático tecle F5."));
    EXPECT_EQ(form->LbSeriesEnd->text(), S("Para alternar entre as listas tecle  <End> "));
    form->BtCancelar->click();
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);
    EXPECT_EQ(form->LbDica->text(), QString());
    for (QLabel *dica : {form->LbSeries, form->LbSeriesEnd})
        EXPECT_FALSE(dica->isVisible()) << dica->text().toStdString();
}

// A quantity of three decimals typed with the keypad dot and a price with thousands dots are
// read as the masks would show them (the dot used to be dropped: 2.5 became 25).
TEST_F(MovEnSaiFormTest, PontoDoTecladoNumericoNaQuantidade)
{
    shell::globais().UsuarioAtual = QStringLiteral("MESTRE");
    form->pedeConfiguracao = [this] {
        cx->executar(QStringLiteral("UPDATE PARAFAT SET DECIMAISQTDEENT = 3"));
    };
    form->btConfClick();
    tecla(Qt::Key_F2);
    digita("E");
    digita("NF78");
    digita("1");
    digita("2.5");
    EXPECT_EQ(celula(0, TFMovEnSai::ColQtde), S("2,500"));
    digita("1.000,10");
    EXPECT_EQ(form->EdTotal->text(), S("2500,25"));
    form->BtOk->click();
    const db::Resultado r =
        cx->consultar(S("SELECT QUANTIDADE AS Q, VALORUNIT AS V FROM MVENTSAI WHERE DOCUMENTO = 'NF78'"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().decimal(u"Q"), D("2.5"));
    EXPECT_EQ(r.primeira().decimal(u"V"), D("1000.1"));
}

TEST_F(MovEnSaiFormTest, RecusasDoCabecalhoEEscPergunta)
{
    tecla(Qt::Key_F2);
    digita("S");
    digita("X1");
    // An exit of a product without stock: the row goes away.
    digita("1");
    digita("5");
    EXPECT_TRUE(msg.textos().contains(S("Não há estoque para este produto!")));
    EXPECT_EQ(celula(0, TFMovEnSai::ColCodigo), QString());

    // Esc with an item typed asks first; No keeps the document.
    digita("3");
    EXPECT_EQ(celula(0, TFMovEnSai::ColDescricao), S("FILTRO"));
    msg.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(msg.textos().contains(S("Tem certeza de que deseja abortar esta movimentação?")));
    EXPECT_EQ(form->modo(), shell::ModoTela::Inclusao);
    msg.resposta = true;
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);

    // A number already used is refused on inclusion.
    cx->executar(
        QStringLiteral("INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                       "CODGRADE, QUANTIDADE) VALUES ('01', '2025-03-10', 'E', 'D1', '000001', '0000', 1)"));
    msg.limpa();
    tecla(Qt::Key_F2);
    digita("E");
    digita("D1");
    EXPECT_EQ(msg.textos(), QStringList{S("Documento já cadastrado!")});
    EXPECT_EQ(foco(), form->EdDocumento);
    digita("D2");
    EXPECT_EQ(foco(), form->GridEntSai);
}

// A kit typed in the code cell is refused and its row stays empty; a blocked product likewise.
// A serial typed twice in one item's list is refused while typing: the cell is emptied.
TEST_F(MovEnSaiFormTest, KitBloqueadoESerieRepetidaRecusadosAoDigitar)
{
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000004', "
             "'KIT TROCA', 'UN', 0, 'S')",
             "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000004', '000001', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, PRODBLOQUEADO) VALUES "
             "('000005', 'PARADO', 'UN', 0, 'S', 'S')",
         })
        cx->executar(QString::fromUtf8(s));
    tecla(Qt::Key_F2);
    digita("E");
    digita("K1");
    ASSERT_EQ(foco(), form->GridEntSai);
    const struct
    {
        const char *codigo, *mensagem;
    } recusados[] = {
        {"4", "O produto KIT TROCA é um Kit e não pode haver movimentação do estoque!\rA movimentação deve "
              "ser feita apenas para seu(s) componente(s)."},
        {"5", "Produto bloqueado para movimentação!"},
    };
    for (const auto &c : recusados) {
        SCOPED_TRACE(c.codigo);
        msg.limpa();
        digita(c.codigo);
        EXPECT_EQ(msg.textos(), QStringList{S(c.mensagem)});
        EXPECT_EQ(celula(0, TFMovEnSai::ColCodigo), QString());
        EXPECT_EQ(celula(0, TFMovEnSai::ColDescricao), QString());
        EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColCodigo));
    }

    msg.limpa();
    digita("2");
    digita("2");
    digita("7");
    ASSERT_TRUE(form->GridSeries->isVisible());
    ASSERT_EQ(foco(), form->GridSeries);
    digita("S1");
    EXPECT_EQ(form->GridSeries->currentRow(), 1);
    digita("S1");
    EXPECT_EQ(msg.textos(),
              (QStringList{S("Confirma este item?"), S("Este número de série já foi digitado na lista!")}));
    EXPECT_EQ(form->GridSeries->item(1, 0)->text(), QString());
    EXPECT_EQ(form->GridSeries->currentRow(), 1);
    digita("S2");
    ASSERT_EQ(foco(), form->GridEntSai);
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTSER WHERE DOCUMENTO = 'K1'"), 2);
}

// A branch without documents has nothing to alter, delete or consult; Delete on an empty row, a
// number that is no number, a zero quantity or price, and a No to "Confirma este item?" each
// leave the row to be typed again; the stock labels follow the product typed.
TEST_F(MovEnSaiFormTest, ItemConferidoAoDigitar)
{
    for (const auto &[tecla_, texto] : {std::pair{Qt::Key_F3, "Não existem movimentos cadastrados!"},
                                        std::pair{Qt::Key_F4, "Não existe nenhum movimento cadastrado!"},
                                        std::pair{Qt::Key_F5, "Não existem movimentos cadastrados!"}}) {
        msg.limpa();
        tecla(tecla_);
        EXPECT_EQ(msg.textos(), QStringList{S(texto)});
        EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);
    }
    cx->executar(
        S("UPDATE COMPPROD SET ESTOQUE = 7, QUANTBLOQUEADA = 2, PRECOCUSTO = 3 WHERE CODPROD = '000001'"));
    tecla(Qt::Key_F2);
    digita("E");
    digita("N1");
    msg.limpa();
    tecla(Qt::Key_Delete);
    EXPECT_EQ(msg.textos(), QStringList{S("Impossível excluir um ítem que não foi digitado.")});

    digita("1");
    EXPECT_EQ(form->LbEstoqueDisponivel->text(), S("Estoque Disponível: 5,00"));
    EXPECT_EQ(form->LbEstoqueAtual->text(), S("Estoque Atual: 7,00"));
    EXPECT_EQ(form->LbPrecoCusto->text(), S("Preço de Custo: 3,00"));
    EXPECT_FALSE(form->LbLote->isVisible()) << "no lot control";
    const struct
    {
        const char *qtde, *mensagem;
    } quantidades[] = {{"1,2,3", "Número inválido."},
                       {"123456789", "Número inválido!"},
                       {"0", "Quantidade não pode ficar em branco!"}};
    for (const auto &c : quantidades) {
        SCOPED_TRACE(c.qtde);
        msg.limpa();
        form->GridEntSai->setCurrentCell(0, TFMovEnSai::ColQtde);
        digita(c.qtde);
        EXPECT_EQ(msg.textos(), QStringList{S(c.mensagem)});
        EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColQtde));
    }
    digita("2");
    msg.limpa();
    digita("0");
    EXPECT_EQ(msg.textos(), QStringList{S("Preço não pode ficar em branco!")});
    msg.limpa();
    msg.resposta = false;
    digita("4");
    EXPECT_EQ(msg.textos(), QStringList{S("Confirma este item?")});
    EXPECT_EQ(celula(0, TFMovEnSai::ColCodigo), QString()) << "No empties the row";
    EXPECT_EQ(form->GridEntSai->rowCount(), 1) << "and adds none";
    EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColCodigo));
    msg.resposta = true;
    digita("1");
    digita("2");
    digita("4");
    EXPECT_EQ(form->GridEntSai->rowCount(), 2);
    // A quantity left unchecked that is no number stops Ok naming its row.
    form->GridEntSai->item(0, TFMovEnSai::ColQtde)->setText(S("2x"));
    msg.limpa();
    form->BtOk->click();
    EXPECT_EQ(msg.textos(),
              QStringList{S("Erro de quantidade na linha 1: \"2x\" não é um valor numérico válido.")});
    form->GridEntSai->item(0, TFMovEnSai::ColQtde)->setText(S("2"));
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'N1'"), 1);

    // Consulted, the grid takes no typing; a product made inactive keeps the document from alteration.
    msg.limpa();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    tecla(Qt::Key_Return); // the date, as it stands
    digita("E");
    digita("N1");
    form->GridEntSai->setFocus();
    QTest::keyClicks(form->GridEntSai, S("9"));
    EXPECT_EQ(msg.textos(),
              QStringList{S("Não é possível realizar alterações no modo de consulta.\rÉ possível "
                            "somente a visualização dos registros.")});
    tecla(Qt::Key_Escape);
    cx->executar(S("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000001'"));
    msg.limpa();
    tecla(Qt::Key_F3);
    tecla(Qt::Key_Return);
    digita("E");
    digita("N1");
    EXPECT_EQ(msg.textos(),
              QStringList{S("Não é possível alterar movimentos com produtos bloqueados.\rProduto "
                            "bloqueado: 000001 - OLEO 1L.")});
    EXPECT_EQ(form->modo(), shell::ModoTela::Alteracao);
    EXPECT_TRUE(form->EdDocumento->text().isEmpty());
}

// A serial that left is taken back in only when the clerk agrees. Leaving the serial list short of
// the quantity asks whether to go on: No lowers the quantity to the serials typed or, with none,
// takes the item out.
TEST_F(MovEnSaiFormTest, SeriesConferidasComAQuantidade)
{
    for (const char *s : {
             "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
             "MOVATUAL) "
             "VALUES ('X1', '000002', '01', '54', 'V1', '0000000000', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, CONTROLESERIE) VALUES "
             "('000004', 'PNEU', 'UN', 0, 'S', 'S')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000004', '01', '0000', "
             "0)",
         })
        cx->executar(QString::fromUtf8(s));
    tecla(Qt::Key_F2);
    digita("E");
    digita("Q1");
    digita("2");
    digita("3");
    digita("7");
    ASSERT_EQ(foco(), form->GridSeries);
    msg.limpa();
    msg.resposta = false;
    digita("X1");
    const QString pergunta =
        S("Este Nº de Série já foi vendido, para o Produto corrente, na saída \"V1\".\rDeseja "
          "entrar novamente com o mesmo?");
    EXPECT_EQ(msg.textos(), QStringList{pergunta});
    EXPECT_EQ(form->GridSeries->item(0, 0)->text(), QString()) << "No leaves it out";
    msg.resposta = true;
    digita("X1");
    EXPECT_EQ(form->GridSeries->currentRow(), 1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->GridSeries->currentRow(), 2);
    msg.limpa();
    msg.resposta = false;
    tecla(Qt::Key_Return);
    EXPECT_EQ(msg.textos(),
              (QStringList{
                  S("Ainda falta(m) ser informado(s) 2 Nº(s) de Série.\rDeseja terminar de informá-lo(s)?"),
                  S("A Quantidade do Produto atual será reduzida para a\rquantidade de Nºs de Série já "
                    "digitados!")}));
    EXPECT_EQ(celula(0, TFMovEnSai::ColQtde), S("1"));
    ASSERT_EQ(foco(), form->GridEntSai);

    msg.resposta = true;
    digita("4");
    digita("1");
    digita("5");
    ASSERT_EQ(foco(), form->GridSeries);
    msg.limpa();
    msg.resposta = false;
    tecla(Qt::Key_Return);
    EXPECT_EQ(msg.textos(), QStringList{S("Se os Nºs de Série deste produto não forem informados, ele será "
                                          "excluído!\rDeseja informar esses Nºs de Série?")});
    EXPECT_EQ(celula(1, TFMovEnSai::ColCodigo), QString()) << "the item went";
    msg.resposta = true;
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTSER WHERE NUMSERIE = 'X1' AND DOCUMENTO = 'Q1'"), 1);
    EXPECT_EQ(conta("SELECT CAST(SUM(QUANTIDADE) AS INTEGER) AS N FROM MVENTSAI WHERE DOCUMENTO = 'Q1'"), 1);
}

// The lot dialog: an exit picks from the lots with a balance and sees what is left of the one
// chosen; a lot not found is refused, or only warned about by the setting; the manufacturer must be
// registered and, when the settings ask, given; an entry may not repeat a lot it already has.
TEST_F(MovEnSaiFormTest, DialogoDoLote)
{
    for (const char *s : {
             "INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'FAB UM')",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, DT_ENTRADA, "
             "DT_FABRICACAO, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '05', '', 'D1', '000001', 'L1', "
             "'2025-03-01', "
             "'2025-01-02', 10, 4)",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, DT_ENTRADA, "
             "QUANTIDADE, QTDEBAIXADA) VALUES ('01', '05', '', 'D1', '000001', 'L2', '2025-03-01', 3, 3)",
         })
        cx->executar(QString::fromUtf8(s));
    ContextoLote saida{cx.get(), form->configuracao(),
                       DocumentoEntSai{S("01"), QDate(2025, 3, 10), S("S"), S("S9"), {}},
                       shell::ModoTela::Inclusao, S("000001")};
    {
        TFDigLotes d(LoteItem{}, saida);
        EXPECT_EQ(d.windowTitle(), S("Digite o lote"));
        d.show();
        d.EdLote->setFocus();
        QTest::keyClick(d.EdLote, Qt::Key_Return);
        ASSERT_TRUE(d.ListaLotes->isVisible());
        ASSERT_EQ(d.ListaLotes->count(), 1) << "L2 has nothing left";
        QTest::keyClick(d.ListaLotes, Qt::Key_Return);
        EXPECT_EQ(d.EdLote->text(), S("L1"));
        EXPECT_EQ(d.LbQtdeDisponivel->text(), S("Qtde Disponível: 6"));
        EXPECT_EQ(d.EdFabricacao->valor(), QDate(2025, 1, 2));
        msg.limpa();
        d.EdFabricante->setText(S("7"));
        d.BtOkClick();
        EXPECT_EQ(msg.textos(), QStringList{S("Fabricante não cadastrado.")});
        d.EdFabricante->setText(S("1"));
        d.EdGerminacao->setText(S("85,5"));
        d.BtOkClick();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(d.lote().fabricante, S("00001"));
        EXPECT_EQ(d.lote().germinacao, std::optional<Decimal>(D("85.5")));
    }
    const struct
    {
        bool avisa;
        const char *mensagem, *lote;
    } inexistentes[] = {{false, "Lote não cadastrado!", ""}, {true, "Atenção! Lote não cadastrado!", "L9"}};
    for (const auto &c : inexistentes) {
        SCOPED_TRACE(c.mensagem);
        ContextoLote ctx = saida;
        ctx.cfg.avisaNaoExisteLote = c.avisa;
        TFDigLotes d(LoteItem{}, ctx);
        d.show();
        d.EdLote->setText(S("L9"));
        msg.limpa();
        QTest::keyClick(d.EdLote, Qt::Key_Return);
        EXPECT_EQ(msg.textos(), QStringList{S(c.mensagem)});
        EXPECT_EQ(d.EdLote->text(), S(c.lote));
    }
    ContextoLote entrada = saida;
    entrada.doc = DocumentoEntSai{S("01"), QDate(2025, 3, 1), S("E"), S("D1"), {}};
    entrada.cfg.obrigaFabricanteLote = true;
    TFDigLotes d(LoteItem{S("L1"), {}, {}, {}, {}}, entrada);
    d.show();
    msg.limpa();
    d.BtOkClick();
    EXPECT_EQ(msg.textos(), QStringList{S("É obrigatório informar o fabricante.")});
    d.EdFabricante->setText(S("00001"));
    msg.limpa();
    d.BtOkClick();
    EXPECT_EQ(msg.textos(), QStringList{S("Lote já lançado para este produto")});
    EXPECT_TRUE(d.EdLote->text().isEmpty());
    EXPECT_NE(d.result(), int(QDialog::Accepted));
}

// A new lot of an entry typed from the keyboard alone: Enter goes field by field, the dates taking
// their digits, and from the last field Ok accepts the lot.
TEST_F(MovEnSaiFormTest, LoteDigitadoSoPeloTeclado)
{
    cx->executar(S("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'FAB UM')"));
    ContextoLote entrada{cx.get(), form->configuracao(),
                         DocumentoEntSai{S("01"), QDate(2025, 3, 10), S("E"), S("E9"), {}},
                         shell::ModoTela::Inclusao, S("000001")};
    TFDigLotes d(LoteItem{}, entrada);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.EdLote->setFocus();
    const char *digitados[] = {"L7", "01032025", "01032026", "1", "95"};
    for (const char *texto : digitados) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(d.result(), int(QDialog::Accepted)) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(d.EdFabricacao->valor(), QDate(2025, 3, 1));
    EXPECT_EQ(d.EdValidade->valor(), QDate(2026, 3, 1));
    EXPECT_EQ(d.EdFabricante->text(), S("00001"));
}

// The same product and grade twice, a product whose stock another row's product moves, and the
// notice of an entry of a product that has a stock product. Typing over the code of an item with
// serials, and in exclusion, is refused.
TEST_F(MovEnSaiFormTest, ProdutosRepetidosEProdutoDeBaixa)
{
    for (const char *s : {
             "UPDATE PARAFAT SET BAIXAENTRADAPRODBAIXA = 'N'",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000004', "
             "'CAMISA', "
             "'UN', 1, 'S')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000004', '0001')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000004', '01', '0001', "
             "0)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, CODPRODBAIXA, "
             "FATORCONVBAIXA, "
             "MULTDIVBAIXA) VALUES ('000005', 'OLEO CX', 'CX', 0, 'S', '000001', 12, 'M')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000005', '01', '0000', "
             "0)",
         })
        cx->executar(QString::fromUtf8(s));
    tecla(Qt::Key_F2);
    digita("E");
    digita("P1");
    msg.limpa();
    digita("5");
    EXPECT_EQ(msg.textos(),
              QStringList{S("O produto informado baixa estoque no produto 000001 com fator de conversão "
                            "12 M.\rEsta movimentação não será feita para o produto a baixar e sim "
                            "para o produto informado!")});
    digita("1");
    digita("1");
    digita("4");
    form->GridEntSai->setCurrentCell(1, TFMovEnSai::ColCodigo);
    digita("4");
    form->GridEntSai->setCurrentCell(1, TFMovEnSai::ColGrade);
    digita("1");
    digita("1");
    digita("1");
    form->GridEntSai->setCurrentCell(2, TFMovEnSai::ColCodigo);
    digita("4");
    form->GridEntSai->setCurrentCell(2, TFMovEnSai::ColGrade);
    msg.limpa();
    digita("1");
    EXPECT_EQ(msg.textos(), QStringList{S("Produto já registrado com a grade 0001 para esta movimentação!")});
    EXPECT_EQ(celula(2, TFMovEnSai::ColCodigo), QString());

    // With entries moving the stock product, that product may not come in beside it.
    cx->executar(S("UPDATE PARAFAT SET BAIXAENTRADAPRODBAIXA = 'S'"));
    shell::globais().UsuarioAtual = QStringLiteral("MESTRE");
    form->pedeConfiguracao = [] {};
    tecla(Qt::Key_Escape);
    form->btConfClick();
    tecla(Qt::Key_F2);
    digita("E");
    digita("P2");
    digita("5");
    digita("1");
    digita("4");
    msg.limpa();
    digita("1");
    EXPECT_EQ(msg.textos(),
              QStringList{S("Já existe produto que faz movimentação para o produto informado!")});
    EXPECT_EQ(celula(1, TFMovEnSai::ColCodigo), QString());

    // Serials typed: the code cell takes no typing over.
    digita("2");
    digita("1");
    digita("4");
    digita("Z1");
    form->GridEntSai->setFocus();
    form->GridEntSai->setCurrentCell(1, TFMovEnSai::ColCodigo);
    msg.limpa();
    QTest::keyClicks(form->GridEntSai, S("3"));
    EXPECT_EQ(msg.textos(),
              QStringList{S("Não é possível modificar este produto, pois ele possui controle de série!")});
    EXPECT_EQ(celula(1, TFMovEnSai::ColCodigo), S("000002"));
}

// A reference typed in the code cell: two products of it open the chooser, answered from the
// keyboard (Down and Enter takes the second, Esc none); one product is taken without it; a
// reference of no active product is refused. The chosen product fills the row.
TEST_F(MovEnSaiFormTest, ReferenciaDigitadaNaGrade)
{
    for (const char *s : {
             "DELETE FROM PARAPESQ",
             "INSERT INTO PARAPESQ (CHAVE1, CHAVE2, GRIDREFREP) VALUES ('Código Produto', 'Referência', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, REFERENCIA, GRADE, ATIVO, PRECO) VALUES "
             "('000004', 'VELA CURTA', 'UN', 'VELA-7', 0, 'S', 9)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, REFERENCIA, GRADE, ATIVO, PRECO) VALUES "
             "('000005', 'VELA LONGA', 'CX', 'VELA-7', 0, 'S', 11)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, REFERENCIA, GRADE, ATIVO, PRECO) VALUES "
             "('000006', 'CABO', 'UN', 'CABO-1', 0, 'S', 4)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, REFERENCIA, GRADE, ATIVO) VALUES "
             "('000007', 'VELHO', 'UN', 'VELHO-2', 0, 'N')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000004', '01', '0000', "
             "0)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000005', '01', '0000', "
             "0)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000006', '01', '0000', "
             "0)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', "
             "0)",
         })
        cx->executar(QString::fromUtf8(s));
    tecla(Qt::Key_F2);
    digita("E");
    digita("R1");
    ASSERT_EQ(foco(), form->GridEntSai);

    struct Caso
    {
        const char *digitado;
        std::vector<Qt::Key> noEscolhedor; // empty: the chooser must not open
        const char *codigo, *descricao, *unidade, *preco, *referencia, *mensagem;
    } casos[] = {
        {"vela-7", {Qt::Key_Down, Qt::Key_Return}, "000005", "VELA LONGA", "CX", "11,00", "VELA-7", nullptr},
        {"VELA-7", {Qt::Key_Escape}, "", "", "", "", "", nullptr},
        {"CABO-1", {}, "000006", "CABO", "UN", "4,00", "CABO-1", nullptr},
        {"VELHO-2", {}, "", "", "", "", "", "Código não cadastrado!"},
        {"NADA-9", {}, "", "", "", "", "", "Código não cadastrado!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        msg.limpa();
        const int linha = form->GridEntSai->rowCount() - 1;
        form->GridEntSai->setCurrentCell(linha, TFMovEnSai::ColCodigo);
        int linhasNoEscolhedor = -1;
        if (!c.noEscolhedor.empty())
            QTimer::singleShot(0, [&] {
                auto *d = qobject_cast<TFPesqReferencia *>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                linhasNoEscolhedor = d->Grid->rowCount();
                for (Qt::Key k : c.noEscolhedor)
                    QTest::keyClick(d->Grid, k);
            });
        digita(c.digitado);
        // The offscreen platform does not give the focus back when a dialog closes.
        QApplication::setActiveWindow(form);
        form->GridEntSai->setFocus();
        EXPECT_EQ(linhasNoEscolhedor, c.noEscolhedor.empty() ? -1 : 2) << "the chooser lists both products";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(celula(linha, TFMovEnSai::ColCodigo), S(c.codigo));
        EXPECT_EQ(celula(linha, TFMovEnSai::ColDescricao), S(c.descricao));
        EXPECT_EQ(celula(linha, TFMovEnSai::ColUnidade), S(c.unidade));
        EXPECT_EQ(celula(linha, TFMovEnSai::ColPreco), S(c.preco));
        EXPECT_EQ(celula(linha, TFMovEnSai::ColReferencia), S(c.referencia));
        EXPECT_EQ(msg.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        if (*c.codigo) {
            EXPECT_EQ(celula(linha, TFMovEnSai::ColGrade), S("0000 - GRADE PADRÃO"));
            EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColQtde)) << "on to the quantity";
            digita("2");
            digita("3");
        } else {
            EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColCodigo));
        }
    }
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'R1' AND CODPROD IN ('000005', "
                    "'000006')"),
              2);
}

// The serial list opening beside the item grid takes its width from the description: every column
// still shows without scrolling.
TEST_F(MovEnSaiFormTest, ColunasCabemComAListaDeSeries)
{
    tecla(Qt::Key_F2);
    digita("E");
    digita("S1");
    digita("2");
    digita("1");
    digita("10");
    ASSERT_TRUE(form->GridSeries->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(form->GridEntSai->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(form->GridEntSai->columnWidth(TFMovEnSai::ColDescricao), 150);
}

// A product with grades typed without its grade opens the list of its grades under the row: Down
// and Enter take the second and go on to the quantity; Esc closes the list back on the grade cell,
// where a grade can be typed instead.
TEST_F(MovEnSaiFormTest, ListaDeGradesAoDigitarOProduto)
{
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000008', "
             "'CAMISA', "
             "'UN', 1, 'S')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000008', '0002')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000008', '0001')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000008', '01', '0001', "
             "0)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000008', '01', '0002', "
             "0)",
         })
        cx->executar(QString::fromUtf8(s));
    tecla(Qt::Key_F2);
    digita("E");
    digita("G1");
    digita("8");
    ASSERT_TRUE(form->ListaGrade->isVisible());
    EXPECT_EQ(foco(), form->ListaGrade);
    ASSERT_EQ(form->ListaGrade->count(), 2);
    EXPECT_EQ(form->ListaGrade->item(0)->text(), S("0001 - P"));
    EXPECT_EQ(form->ListaGrade->currentRow(), 0);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->ListaGrade->isVisible());
    EXPECT_EQ(celula(0, TFMovEnSai::ColGrade), S("0002 - M"));
    EXPECT_EQ(foco(), form->GridEntSai);
    EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColQtde));
    digita("2");
    digita("5");

    // The same product again: Esc closes the list, the grade is typed.
    digita("8");
    ASSERT_TRUE(form->ListaGrade->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->ListaGrade->isVisible());
    EXPECT_EQ(form->modo(), shell::ModoTela::Inclusao)
        << "Esc on the list asks nothing and leaves the document";
    EXPECT_EQ(foco(), form->GridEntSai);
    EXPECT_EQ(form->GridEntSai->currentRow(), 1);
    EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColGrade));
    digita("1");
    EXPECT_EQ(celula(1, TFMovEnSai::ColGrade), S("0001 - P"));
    EXPECT_EQ(form->GridEntSai->currentColumn(), int(TFMovEnSai::ColQtde));
    digita("1");
    digita("5");
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'G1' AND CODPROD = '000008'"), 2);
}

// A stored document in Consulta: grade rows with their description, entries and exits not priced
// by the user at the ledger's average price on the document's date, purchases and typed costs at
// their stored price.
TEST_F(MovEnSaiFormTest, ConsultaMostraGradesEPrecoMedio)
{
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO) VALUES ('000008', "
             "'CAMISA', "
             "'UN', 1, 'S')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000008', '0002')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000008', '01', '0002', "
             "0)",
         })
        cx->executar(QString::fromUtf8(s));
    const ConfigEntSai cfg = FCarregaConfigEntSai(*cx);
    // The documents of the branch the form works in.
    const shell::Sessao sessao = shell::sessaoAtual();
    const auto item = [](const char *cod, const char *grade, const char *q, const char *p) {
        return ItemEntSai{S(cod), S(grade), D(q), D(p), {}, {}};
    };
    // The entry makes the average 3; the exit was stored at 2, the purchase at 7.
    PGravaDocumento(*cx, sessao, cfg,
                    {sessao.CodEmpresaAtual,
                     QDate(2025, 3, 1),
                     S("E"),
                     S("E1"),
                     {item("000001", "0000", "4", "3"), item("000008", "0002", "1", "5")}},
                    QStringLiteral("I"));
    PGravaDocumento(
        *cx, sessao, cfg,
        {sessao.CodEmpresaAtual, QDate(2025, 3, 5), S("S"), S("B1"), {item("000001", "0000", "1", "2")}},
        QStringLiteral("I"));
    PGravaDocumento(
        *cx, sessao, cfg,
        {sessao.CodEmpresaAtual, QDate(2025, 3, 6), S("C"), S("C1"), {item("000001", "0000", "2", "7")}},
        QStringLiteral("I"));

    const struct
    {
        const char *infPCusto, *tipo;
        const char *preco, *total; // of the first row
    } casos[] = {
        {"N", "E", "3,00", "12,00"}, {"N", "S", "3,00", "3,00"},  {"", "S", "3,00", "3,00"},
        {"S", "S", "2,00", "2,00"},  {"N", "C", "7,00", "14,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.infPCusto) + "/" + c.tipo);
        cx->executar(QStringLiteral("UPDATE PARAFAT SET INFPCUSTOENTSAI = :I"),
                     {{QStringLiteral("I"), S(c.infPCusto)}});
        TFMovEnSai f(*cx);
        f.pedeFiltro = [&] { return FiltroEntSai{S("01/01/1950"), S("01/01/2999"), S(c.tipo), false}; };
        f.BtPesqClick();
        ASSERT_EQ(f.GridPesquisa->rowCount(), 1);
        f.PMostraConsulta(0);
        ASSERT_EQ(f.modo(), shell::ModoTela::Pesquisa);
        const auto texto = [&](int l, int col) {
            return f.GridEntSai->item(l, col) ? f.GridEntSai->item(l, col)->text() : QString();
        };
        EXPECT_EQ(texto(0, TFMovEnSai::ColPreco), S(c.preco));
        EXPECT_EQ(texto(0, TFMovEnSai::ColTotal), S(c.total));
        EXPECT_EQ(texto(0, TFMovEnSai::ColGrade), S("0000 - GRADE PADRÃO"));
        if (*c.tipo == 'E') {
            EXPECT_EQ(texto(1, TFMovEnSai::ColGrade), S("0002 - M"));
        }
    }
}

// F8: the filter, the list of the documents found, Enter shows one in Consulta and F3 goes on
// altering it; Esc leaves the list; a filter that finds nothing says so.
TEST_F(MovEnSaiFormTest, PesquisaMostraODocumentoEscolhido)
{
    for (const char *s :
         {"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
          "QUANTIDADE, VALORUNIT) VALUES ('01', '2025-03-01', 'E', 'A1', '000001', '0000', 4, 2)",
          "INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
          "QUANTIDADE, VALORUNIT) VALUES ('01', '2025-03-01', 'E', 'A1', '000003', '0000', 1, 5)",
          "INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
          "QUANTIDADE, VALORUNIT) VALUES ('01', '2025-03-05', 'S', 'B1', '000001', '0000', 1, 2)"})
        cx->executar(QString::fromUtf8(s));
    FiltroEntSai filtro{S("01/01/1950"), S("01/01/2999"), S("E"), false};
    form->pedeFiltro = [&] { return filtro; };

    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesquisa->isVisible());
    EXPECT_FALSE(form->GridEntSai->isVisible());
    ASSERT_EQ(form->GridPesquisa->rowCount(), 1);
    EXPECT_EQ(form->GridPesquisa->item(0, 1)->text(), S("01/03/2025"));
    EXPECT_EQ(form->GridPesquisa->item(0, 3)->text(), S("A1"));
    EXPECT_EQ(foco(), form->GridPesquisa);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->modo(), shell::ModoTela::Pesquisa);
    EXPECT_FALSE(form->GridPesquisa->isVisible());
    EXPECT_EQ(form->EdData->valor(), QDate(2025, 3, 1));
    EXPECT_EQ(form->EdDocumento->text(), S("A1"));
    EXPECT_FALSE(form->EdDocumento->isEnabled());
    EXPECT_EQ(celula(1, TFMovEnSai::ColDescricao), S("FILTRO"));
    EXPECT_FALSE(form->BtIncluir->isEnabled());
    EXPECT_TRUE(form->BtAlterar->isEnabled());
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->modo(), shell::ModoTela::Alteracao);
    EXPECT_EQ(celula(0, TFMovEnSai::ColCodigo), S("000001"));
    EXPECT_TRUE(form->BtOk->isEnabled());
    // Esc without saving.
    msg.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);

    // Every kind; Esc on the list goes back to the idle form.
    filtro.tipo = S("T");
    tecla(Qt::Key_F8);
    EXPECT_EQ(form->GridPesquisa->rowCount(), 2);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->GridPesquisa->isVisible());
    EXPECT_TRUE(form->GridEntSai->isVisible());
    EXPECT_EQ(form->modo(), shell::ModoTela::Nenhum);

    msg.limpa();
    filtro = {S("01/01/2024"), S("31/12/2024"), S(""), false};
    tecla(Qt::Key_F8);
    EXPECT_EQ(msg.textos(),
              QStringList{S("Não existem movimentos cadastrados que satisfaçam aos filtros informados!")});
    EXPECT_FALSE(form->GridPesquisa->isVisible());
    // A cancelled filter does nothing.
    msg.limpa();
    filtro.cancelada = true;
    tecla(Qt::Key_F8);
    EXPECT_TRUE(msg.textos().isEmpty());
}

} // namespace
