#include "shell/nucleo/Mensagens.h"
#include "shell/ui/EditorGrade.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace shell;

namespace {

// A grid of the kinds a form uses: a required name, a price, a yes/no and a value list, with one
// hidden value per row.
class GradeExemplo : public TGerenciadorStringGrid
{
public:
    explicit GradeExemplo(QTableWidget *g) : TGerenciadorStringGrid(g) { PInicia(); }
    using TGerenciadorStringGrid::FLinhaVazia;
    using TGerenciadorStringGrid::FValidaLinha;

protected:
    void PConfiguraGrid() override
    {
        Titulos = {QString(), QStringLiteral("Nome"), QStringLiteral("Preço"), QStringLiteral("Ativo"),
                   QStringLiteral("Tipo")};
        PAtribuiTipoColuna(3, TTipoColunaStringGrid::cgdCheck);
        PAtribuiTipoColuna(4, TTipoColunaStringGrid::cgdCombo);
        PAtribuiAlinhamentoDireita(2, true);
        ColunasOcultas = 1;
        PermiteIncluirLinhas = true;
        PermiteExcluirLinhas = true;
    }
    void PCarregaItensCombo(int, int, QStringList &itens) override
    {
        itens = {QStringLiteral("AZUL"), QStringLiteral("VERDE")};
    }
    bool FValidaCelula(int col, int row) override
    {
        if (col == 1)
            return FValidaPreenchido(col, row);
        if (col == 2)
            return FValidaNumero(col, row, QStringLiteral("#0.00")) && FValidaNaoNegativo(col, row);
        return true;
    }
};

class GerenciadorStringGridTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        janela = std::make_unique<QWidget>();
        janela->resize(600, 300);
        grade = new QTableWidget(janela.get());
        grade->resize(580, 280);
        g = new GradeExemplo(grade);
        g->PHabilita(true);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        grade->setFocus();
    }
    QWidget *foco() { return QApplication::focusWidget() ? QApplication::focusWidget() : grade; }
    void tecla(Qt::Key k)
    {
        QTest::keyClick(foco(), k);
        QCoreApplication::processEvents();
    }
    // Types into the current cell and confirms it with Enter.
    void digita(const QString &texto)
    {
        for (QChar c : texto)
            QTest::keyClicks(foco(), QString(c));
        tecla(Qt::Key_Return);
    }
    void linha(int row, const QString &nome, const QString &preco, const QString &ativo,
               const QString &oculto)
    {
        while (g->FUltimaLinha() < row)
            grade->setRowCount(grade->rowCount() + 1);
        g->PAtribuiCelula(1, row, nome);
        g->PAtribuiCelula(2, row, preco);
        g->PAtribuiCelula(3, row, ativo);
        g->PAtribuiCelulaOculta(0, row, oculto);
    }
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<QWidget> janela;
    QTableWidget *grade = nullptr;
    GradeExemplo *g = nullptr;
};

// The typed price is written back in the grid's number form; what is no number is refused and the
// cell stays selected.
TEST_F(GerenciadorStringGridTest, PrecoDigitadoNormalizadoOuRecusado)
{
    const struct
    {
        const char *digitado;
        const char *celula;
        const char *aviso; // nullptr: accepted
    } casos[] = {
        {"1.234,56", "1234,56", nullptr},
        {"12.5", "12,50", nullptr},
        {"12", "12,00", nullptr},
        {"abc", "abc", "\"abc\" não é um valor numérico válido."},
        {"-2", "-2,00", "Preço não pode ser inferior a zero."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        g->PLimpaGrid();
        g->PSelecionaCelula(1, 1);
        digita(QStringLiteral("CANETA"));
        ASSERT_EQ(g->FColunaCorrente(), 2);
        mensagens.limpa();
        digita(QString::fromUtf8(c.digitado));
        EXPECT_EQ(g->FCelula(2, 1), QString::fromUtf8(c.celula));
        if (c.aviso) {
            EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.aviso)});
            EXPECT_EQ(g->FColunaCorrente(), 2);
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
            EXPECT_EQ(g->FColunaCorrente(), 3);
        }
    }
}

// Enter past the last column checks the row and appends one, but never a second empty one; a
// refused row stays where it is.
TEST_F(GerenciadorStringGridTest, EnterNoFimDaLinhaIncluiUmaLinha)
{
    g->PSelecionaCelula(1, 1);
    tecla(Qt::Key_Return); // the name is required
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Nome não pode ficar em branco.")});
    EXPECT_EQ(g->FColunaCorrente(), 1);
    digita(QStringLiteral("LAPIS"));
    digita(QStringLiteral("3"));
    tecla(Qt::Key_Return); // the yes/no
    ASSERT_EQ(g->FColunaCorrente(), 4);
    tecla(Qt::Key_Return); // the last column
    EXPECT_EQ(g->FUltimaLinha(), 2);
    EXPECT_EQ(g->FLinhaCorrente(), 2);
    EXPECT_EQ(g->FColunaCorrente(), 1);

    // On the new empty row the last column's Enter adds nothing more (its name is refused first).
    mensagens.limpa();
    g->PSelecionaCelula(4, 2);
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Nome não pode ficar em branco.")});
    EXPECT_EQ(g->FUltimaLinha(), 2);
    g->PIncluir(); // the last row is empty: no row is added
    EXPECT_EQ(g->FUltimaLinha(), 2);
}

// A yes/no cell reads its first letter; Space toggles it to "S" or "N" and double click does too.
TEST_F(GerenciadorStringGridTest, MarcacaoAlternadaPorEspaco)
{
    for (const char *texto : {"t", "y", "*", "S"}) {
        g->PAtribuiCelula(3, 1, QString::fromLatin1(texto));
        EXPECT_TRUE(g->FCelulaMarcada(3, 1)) << texto;
        g->PSelecionaCelula(3, 1);
        tecla(Qt::Key_Space);
        EXPECT_EQ(g->FCelula(3, 1), QStringLiteral("N")) << texto;
    }
    tecla(Qt::Key_Space);
    EXPECT_EQ(g->FCelula(3, 1), QStringLiteral("S"));
    const QRect r = grade->visualRect(grade->model()->index(0, 2));
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g->FCelula(3, 1), QStringLiteral("N"));

    // Not editable: keys leave the cell alone.
    g->PHabilita(false);
    tecla(Qt::Key_Space);
    EXPECT_EQ(g->FCelula(3, 1), QStringLiteral("N"));
}

// A letter in the value-list column opens the list with it; Enter takes the value and moves on.
TEST_F(GerenciadorStringGridTest, ListaDeValoresAbertaPelaLetra)
{
    linha(1, QStringLiteral("A"), QStringLiteral("1,00"), QStringLiteral("S"), QString());
    g->PSelecionaCelula(4, 1);
    QTest::keyClicks(grade, QStringLiteral("v"));
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText().toUpper(), QStringLiteral("VERDE")); // completed from the list
    tecla(Qt::Key_Return);
    EXPECT_FALSE(g->FEditorAberto());
    EXPECT_EQ(g->FCelula(4, 1), QStringLiteral("VERDE")); // as the list writes it
    EXPECT_EQ(g->FLinhaCorrente(), 2);                    // the row was checked and left

    // Backspace empties the cell and opens the list.
    g->PSelecionaCelula(4, 1);
    tecla(Qt::Key_Backspace);
    EXPECT_TRUE(g->FEditorAberto());
    combo = qobject_cast<QComboBox *>(grade->indexWidget(grade->currentIndex()));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->currentText().isEmpty());
    g->PCancelar();
    EXPECT_EQ(g->FCelula(4, 1), QStringLiteral("VERDE"));
}

// Deleting asks first; a lone empty row is never deleted and nothing is asked; hidden values
// move up with their rows.
TEST_F(GerenciadorStringGridTest, ExclusaoLevaOsValoresOcultos)
{
    g->PSelecionaCelula(1, 1);
    tecla(Qt::Key_Delete);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(g->FUltimaLinha(), 1);

    linha(1, QStringLiteral("A"), QStringLiteral("1,00"), QStringLiteral("S"), QStringLiteral("oculto-a"));
    linha(2, QStringLiteral("B"), QStringLiteral("2,00"), QStringLiteral("N"), QStringLiteral("oculto-b"));
    linha(3, QStringLiteral("C"), QStringLiteral("3,00"), QStringLiteral("S"), QStringLiteral("oculto-c"));
    mensagens.resposta = false;
    g->PSelecionaCelula(1, 1);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Confirma a exclusão desta linha?")});
    EXPECT_EQ(g->FUltimaLinha(), 3);

    mensagens.resposta = true;
    g->PExcluir(1);
    ASSERT_EQ(g->FUltimaLinha(), 2);
    EXPECT_EQ(g->FCelula(1, 1), QStringLiteral("B"));
    EXPECT_EQ(g->FCelulaOculta(0, 1), QStringLiteral("oculto-b"));
    EXPECT_EQ(g->FCelulaOculta(0, 2), QStringLiteral("oculto-c"));
    EXPECT_TRUE(grade->isColumnHidden(4)); // the hidden value is never shown

    // The last row left is emptied, hidden value included, and stays.
    g->PExcluir(2);
    g->PExcluir(1);
    EXPECT_EQ(g->FUltimaLinha(), 1);
    EXPECT_TRUE(g->FLinhaVazia(1));
}

// Cancelar puts back the row as it was when it was entered; Ok keeps the edits.
TEST_F(GerenciadorStringGridTest, CancelarDesfazALinha)
{
    linha(1, QStringLiteral("A"), QStringLiteral("1,00"), QStringLiteral("S"), QStringLiteral("x"));
    linha(2, QStringLiteral("B"), QStringLiteral("2,00"), QStringLiteral("N"), QStringLiteral("y"));
    g->PSelecionaCelula(1, 2);
    digita(QStringLiteral("OUTRO"));
    digita(QStringLiteral("9"));
    tecla(Qt::Key_Space);
    ASSERT_EQ(g->FCelula(1, 2), QStringLiteral("OUTRO"));
    EXPECT_TRUE(g->FLinhaEmEdicao());
    g->PCancelar();
    EXPECT_EQ(g->FCelula(1, 2), QStringLiteral("B"));
    EXPECT_EQ(g->FCelula(2, 2), QStringLiteral("2,00"));
    EXPECT_EQ(g->FCelula(3, 2), QStringLiteral("N"));
    EXPECT_EQ(g->FCelulaOculta(0, 2), QStringLiteral("y"));
    EXPECT_FALSE(g->FLinhaEmEdicao());

    g->PSelecionaCelula(1, 1);
    digita(QStringLiteral("NOVO"));
    g->POk();
    EXPECT_EQ(g->FLinhaCorrente(), 2);
    g->PCancelar();
    EXPECT_EQ(g->FCelula(1, 1), QStringLiteral("NOVO"));
}

// The whole grid passes when its rows are empty or valid; a bad row selects its cell.
TEST_F(GerenciadorStringGridTest, ValidaGradeParaNaPrimeiraLinhaRecusada)
{
    EXPECT_TRUE(g->FValidaGrid()); // one empty row
    linha(1, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("S"), QString());
    linha(2, QString(), QString(), QString(), QString());
    linha(3, QStringLiteral("C"), QStringLiteral("x"), QString(), QString());
    EXPECT_FALSE(g->FValidaGrid());
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("\"x\" não é um valor numérico válido.")});
    EXPECT_EQ(g->FLinhaCorrente(), 3);
    EXPECT_EQ(g->FColunaCorrente(), 2);
    EXPECT_EQ(g->FCelula(2, 1), QStringLiteral("1,00"));
}

// A code, a name and a price, the code required; the columns counted as the options say.
class EditorOpcoes : public TGerenciadorStringGrid
{
public:
    EditorOpcoes(QTableWidget *g, OpcoesEditorGrade o) : TGerenciadorStringGrid(g, std::move(o))
    {
        PInicia();
    }

protected:
    void PConfiguraGrid() override
    {
        Titulos = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Preço")};
        if (opcoes().numeraAposTitulos)
            Titulos.prepend(QString());
        PermiteIncluirLinhas = true;
        PermiteExcluirLinhas = true;
    }
    bool FValidaCelula(int col, int row) override
    {
        return col != FPrimeiraLinha() || FValidaPreenchido(col, row);
    }
};

// Each option on its own, with the default beside it where the two differ. Rows and columns of
// the cases count from 0 (the first data row and column); the editor is addressed in its numbering.
TEST(OpcoesEditorGrade, CadaOpcaoMudaSoOQueDeclara)
{
    teste::aplicacao();
    using Acao = std::function<void(EditorOpcoes &, QWidget *)>;
    const auto teclas = [](std::vector<Qt::Key> ks) -> Acao {
        return [ks](EditorOpcoes &, QWidget *grade) {
            for (Qt::Key k : ks) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grade, k);
                QCoreApplication::processEvents();
            }
        };
    };
    // Types over the cell, Enter, then the action.
    const auto digitaE = [](const char *texto, Acao depois) -> Acao {
        return [texto, depois](EditorOpcoes &g, QWidget *grade) {
            for (QChar ch : QString::fromUtf8(texto))
                QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : grade,
                                 QString(ch));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            depois(g, grade);
        };
    };
    const struct
    {
        const char *nome;
        std::function<void(OpcoesEditorGrade &)> ajusta;
        QStringList antes; // rows "código|nome|preço"
        int linha, coluna; // where the action starts
        Acao acao;
        QStringList depois;
        int linhaFinal, colunaFinal;
        QStringList mensagens;
    } casos[] = {
        // Enter at the last cell: the row checked, then a row added; or not checked; or only after a row with
        // its key.
        {"Enter no fim confere a linha",
         [](OpcoesEditorGrade &) {},
         {"|LAPIS|1"},
         0,
         2,
         teclas({Qt::Key_Return}),
         {"|LAPIS|1"},
         0,
         0,
         {"Código não pode ficar em branco."}},
        {"Enter no fim sem conferir a linha",
         [](OpcoesEditorGrade &o) { o.enterConfereLinha = false; },
         {"|LAPIS|1"},
         0,
         2,
         teclas({Qt::Key_Return}),
         {"|LAPIS|1", "||"},
         1,
         0,
         {}},
        {"Enter no fim sem a chave fica",
         [](OpcoesEditorGrade &o) {
             o.numeraAposTitulos = false;
             o.enterConfereLinha = false;
             o.colunaChave = 0;
         },
         {"|LAPIS|1"},
         0,
         2,
         teclas({Qt::Key_Return}),
         {"|LAPIS|1"},
         0,
         2,
         {}},
        {"Enter no fim com a chave inclui",
         [](OpcoesEditorGrade &o) {
             o.numeraAposTitulos = false;
             o.enterConfereLinha = false;
             o.colunaChave = 0;
         },
         {"7|LAPIS|1"},
         0,
         2,
         teclas({Qt::Key_Return}),
         {"7|LAPIS|1", "||"},
         1,
         0,
         {}},
        {"Enter no meio vai a proxima linha",
         [](OpcoesEditorGrade &) {},
         {"7|LAPIS|1", "8|CANETA|2"},
         0,
         2,
         teclas({Qt::Key_Return}),
         {"7|LAPIS|1", "8|CANETA|2"},
         1,
         0,
         {}},
        {"Enter da chave salta",
         [](OpcoesEditorGrade &o) {
             o.colunaChave = 1;
             o.colunaAposChave = 3;
         },
         {"7|LAPIS|1"},
         0,
         0,
         teclas({Qt::Key_Return}),
         {"7|LAPIS|1"},
         0,
         2,
         {}},
        // Insert: nothing by default; a row after one with its key.
        {"Insert sem a opcao",
         [](OpcoesEditorGrade &) {},
         {"7|LAPIS|1"},
         0,
         1,
         teclas({Qt::Key_Insert}),
         {"7|LAPIS|1"},
         0,
         1,
         {}},
        {"Insert inclui",
         [](OpcoesEditorGrade &o) { o.insertIncluiLinha = true; },
         {"7|LAPIS|1"},
         0,
         1,
         teclas({Qt::Key_Insert}),
         {"7|LAPIS|1", "||"},
         1,
         0,
         {}},
        {"Insert sem a chave nao inclui",
         [](OpcoesEditorGrade &o) {
             o.insertIncluiLinha = true;
             o.colunaChave = 1;
         },
         {"|LAPIS|1"},
         0,
         1,
         teclas({Qt::Key_Insert}),
         {"|LAPIS|1"},
         0,
         1,
         {}},
        // Delete: asks with the standard text or the list's own, numbered as the grid counts.
        {"Delete pergunta e exclui",
         [](OpcoesEditorGrade &) {},
         {"7|LAPIS|1", "8|CANETA|2"},
         0,
         0,
         teclas({Qt::Key_Delete}),
         {"8|CANETA|2"},
         0,
         0,
         {"Confirma a exclusão desta linha?"}},
        {"Delete com a pergunta da lista",
         [](OpcoesEditorGrade &o) {
             o.numeraAposTitulos = false;
             o.perguntaExclusao = [](int row) { return QStringLiteral("Exclui a linha %1?").arg(row); };
         },
         {"7|LAPIS|1", "8|CANETA|2"},
         1,
         0,
         teclas({Qt::Key_Delete}),
         {"7|LAPIS|1"},
         0,
         0,
         {"Exclui a linha 1?"}},
        {"Delete da linha em branco do fim",
         [](OpcoesEditorGrade &) {},
         {"7|LAPIS|1", "||"},
         1,
         0,
         teclas({Qt::Key_Delete}),
         {"7|LAPIS|1"},
         0,
         0,
         {"Confirma a exclusão desta linha?"}},
        {"Delete da linha em branco que se digita",
         [](OpcoesEditorGrade &o) { o.linhaEmBrancoNoFim = true; },
         {"7|LAPIS|1", "||"},
         1,
         0,
         teclas({Qt::Key_Delete}),
         {"7|LAPIS|1", "||"},
         1,
         0,
         {}},
        {"Linha em branco do fim sai com o foco",
         [](OpcoesEditorGrade &o) { o.linhaEmBrancoNoFim = true; },
         {"7|LAPIS|1", "||"},
         0,
         1,
         [](EditorOpcoes &g, QWidget *) { g.PSaiu(); },
         {"7|LAPIS|1"},
         0,
         1,
         {}},
        // Undo of the row, capitals.
        {"Cancelar desfaz a linha",
         [](OpcoesEditorGrade &) {},
         {"7|LAPIS|1"},
         0,
         1,
         digitaE("borracha", [](EditorOpcoes &g, QWidget *) { g.PCancelar(); }),
         {"7|LAPIS|1"},
         0,
         2,
         {}},
        {"Cancelar sem desfazer",
         [](OpcoesEditorGrade &o) {
             o.desfazLinha = false;
             o.maiusculas = true;
         },
         {"7|LAPIS|1"},
         0,
         1,
         digitaE("borracha", [](EditorOpcoes &g, QWidget *) { g.PCancelar(); }),
         {"7|BORRACHA|1"},
         0,
         2,
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        shell::MensageiroGravador mensagens{true};
        QWidget janela;
        janela.resize(500, 250);
        auto *grade = new QTableWidget(&janela);
        grade->resize(480, 230);
        OpcoesEditorGrade o;
        c.ajusta(o);
        auto *g = new EditorOpcoes(grade, o);
        g->PHabilita(true);
        const int b = g->FPrimeiraLinha();
        grade->setRowCount(int(c.antes.size()));
        for (int r = 0; r < c.antes.size(); ++r) {
            const QStringList cel = c.antes[r].split(u'|');
            for (int k = 0; k < cel.size(); ++k)
                g->PAtribuiCelula(k + b, r + b, cel[k]);
        }
        ASSERT_EQ(grade->item(0, 1)->text(), c.antes[0].split(u'|')[1]); // the numbering reaches the cells
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        grade->setFocus();
        g->PSelecionaCelula(c.coluna + b, c.linha + b);
        c.acao(*g, grade);
        QStringList linhas;
        for (int r = 0; r < grade->rowCount(); ++r) {
            QStringList cel;
            for (int k = 0; k < 3; ++k)
                cel << g->FCelula(k + b, r + b);
            linhas << cel.join(u'|');
        }
        EXPECT_EQ(linhas, c.depois);
        EXPECT_EQ(g->FLinhaCorrente() - b, c.linhaFinal);
        EXPECT_EQ(g->FColunaCorrente() - b, c.colunaFinal);
        EXPECT_EQ(mensagens.textos(), c.mensagens);
    }
}

} // namespace
