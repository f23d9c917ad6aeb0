#include "shell/ui/Editores.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <array>

using namespace shell;

namespace {

CampoCadastro texto(const char *coluna, int largura, const char *rotulo, bool aoLado = false)
{
    return {.campo = QLatin1String(coluna),
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = aoLado};
}

CampoCadastro marca(const char *coluna, const char *rotulo)
{
    return {.campo = QLatin1String(coluna),
            .tipo = TipoCampo::Marca,
            .largura = 1,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = true};
}

// Beside the key a run of marks; a long text alone; two pairs; a pair and a lone mark; three in a row.
const DescricaoCadastro &cadastroEmPares()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadPares"),
        .titulo = QStringLiteral("Cadastro em Pares"),
        .tabela = QStringLiteral("PRODUTO"),
        .entidade = QStringLiteral("Produto;o"),
        .chave = {.campo = QStringLiteral("CODPROD"),
                  .tipo = TipoCampo::Codigo,
                  .largura = 6,
                  .rotulo = QStringLiteral("Código:")},
        .campos = {marca("ATIVO", "Ativo"), marca("CONTROLELOTE", "Lote"),
                   texto("DESCRICAO", 60, "Descrição:"), texto("CAMPOLIVRE1", 20, "Livre 1:"),
                   texto("CAMPOLIVRE2", 20, "Livre 2:", true), texto("CAMPOLIVRE3", 20, "Livre 3:"),
                   marca("CONTROLESERIE", "Série"), texto("CAMPOLIVRE4", 20, "Livre 4:"),
                   texto("DESCRICAO2", 10, "Outra:", true), texto("DESCRICAO3", 10, "Mais:", true)},
        .paresPorLinha = 2,
    };
    return d;
}

const PesquisaCampo mensagens{QStringLiteral("TABMENS"), QStringLiteral("CODMENSAGEM"),
                              QStringLiteral("DESCRICAO")};

// A code with its list beside, alone in its row, over a text alone.
const DescricaoCadastro &cadastroComLista()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro r = cadastroEmPares();
        r.nomeForm = QStringLiteral("FCadParesLista");
        CampoCadastro codigo = texto("MENSAGEM01", 3, "Mensagem:");
        codigo.pesquisa = &mensagens;
        codigo.listaAoLado = true;
        CampoCadastro lookup = texto("MENSAGEM02", 3, "Outra:");
        lookup.tipo = TipoCampo::Pesquisa;
        lookup.pesquisa = &mensagens;
        lookup.listaAoLado = true;
        r.campos = {codigo, lookup, texto("DESCRICAO", 60, "Descrição:")};
        return r;
    }();
    return d;
}

CampoCadastro naPagina(CampoCadastro c, const char *pagina)
{
    c.pagina = QString::fromUtf8(pagina);
    return c;
}

// Three pairs a row on the first page, two on the second: beside the key a run of marks; a full row;
// a pair; a field alone; a fourth field beside, after the third.
const DescricaoCadastro &cadastroEmTresPares()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadTresPares"),
        .titulo = QStringLiteral("Cadastro em Três Pares"),
        .tabela = QStringLiteral("PRODUTO"),
        .entidade = QStringLiteral("Produto;o"),
        .chave = naPagina({.campo = QStringLiteral("CODPROD"),
                           .tipo = TipoCampo::Codigo,
                           .largura = 6,
                           .rotulo = QStringLiteral("Código:")},
                          "Um"),
        .campos = {naPagina(marca("ATIVO", "Ativo"), "Um"), naPagina(marca("CONTROLELOTE", "Lote"), "Um"),
                   naPagina(texto("CAMPOLIVRE1", 10, "Livre 1:"), "Um"),
                   naPagina(texto("CAMPOLIVRE2", 10, "Livre 2:", true), "Um"),
                   naPagina(texto("CAMPOLIVRE3", 10, "Livre 3:", true), "Um"),
                   naPagina(texto("CAMPOLIVRE4", 10, "Livre 4:"), "Um"),
                   naPagina(texto("EMBALAGEM", 10, "Embalagem:", true), "Um"),
                   naPagina(texto("DESCRICAO", 60, "Descrição:"), "Um"),
                   naPagina(texto("DESCRICAO2", 8, "Outra:"), "Um"),
                   naPagina(texto("DESCRICAO3", 8, "Mais:", true), "Um"),
                   naPagina(texto("CFOPDENTROUF", 4, "CFOP:", true), "Um"),
                   naPagina(texto("CFOPFORAUF", 4, "Fora:", true), "Um"),
                   naPagina(texto("CODFABRIC", 5, "Fabricante:"), "Dois"),
                   naPagina(texto("CODVOLUME", 3, "Volume:", true), "Dois"),
                   naPagina(texto("CODFRETE", 3, "Frete:", true), "Dois")},
        .paresPorLinha = 3,
        .paresPorPagina = {{QStringLiteral("Dois"), 2}},
    };
    return d;
}

class ParesPorLinhaTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        abre(new TFrmCadastroBasico(&cadastroEmPares()));
        form->resize(900, 500);
        QCoreApplication::processEvents();
    }
    QWidget *editor(const char *coluna) { return form->editor(QLatin1String(coluna)); }
    QLabel *rotulo(const char *coluna)
    {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == editor(coluna))
                return l;
        return nullptr;
    }
    QRect onde(const QWidget *w) { return QRect(w->mapTo(form.data(), QPoint(0, 0)), w->size()); }
    // The row, first column and columns the field's editor (or the row of editors it sits in) takes
    // in its grid; all -1 when it is in none.
    std::array<int, 3> lugar(const char *coluna)
    {
        QWidget *e = editor(coluna);
        for (QGridLayout *g : form->findChildren<QGridLayout *>())
            for (int i = 0; i < g->count(); ++i) {
                QLayoutItem *item = g->itemAt(i);
                if (item->widget() != e && !(item->layout() && item->layout()->indexOf(e) >= 0))
                    continue;
                int linha = 0, col = 0, linhas = 0, cols = 0;
                g->getItemPosition(i, &linha, &col, &linhas, &cols);
                return {linha, col, cols};
            }
        return {-1, -1, -1};
    }
};

} // namespace

// The right pairs line up in two columns of captions and inputs, whatever the width on the left;
// a lone mark takes the input's column, a run of marks the caption's; a field alone in its row
// spans both without pushing them; a third field beside follows on the same row.
TEST_F(ParesPorLinhaTest, DoisParesAlinhadosPorLinha)
{
    ASSERT_TRUE(rotulo("CAMPOLIVRE2") && rotulo("DESCRICAO2"));
    const int colunaRotulo = onde(rotulo("CAMPOLIVRE2")).left();
    const int colunaEntrada = onde(editor("CAMPOLIVRE2")).left();
    EXPECT_EQ(onde(rotulo("DESCRICAO2")).left(), colunaRotulo);
    EXPECT_EQ(onde(editor("DESCRICAO2")).left(), colunaEntrada);
    EXPECT_EQ(onde(editor("CONTROLESERIE")).left(), colunaEntrada);
    EXPECT_EQ(onde(editor("ATIVO")).left(), colunaRotulo);
    EXPECT_GT(onde(editor("CONTROLELOTE")).left(), onde(editor("ATIVO")).right());
    // Row, column, columns taken.
    const struct
    {
        const char *campo;
        std::array<int, 3> lugar;
    } lugares[] = {{"CODPROD", {0, 1, 1}},     {"ATIVO", {0, 2, 2}},         {"CONTROLELOTE", {0, 2, 2}},
                   {"DESCRICAO", {1, 1, 3}},   {"CAMPOLIVRE1", {2, 1, 1}},   {"CAMPOLIVRE2", {2, 3, 1}},
                   {"CAMPOLIVRE3", {3, 1, 1}}, {"CONTROLESERIE", {3, 3, 1}}, {"CAMPOLIVRE4", {4, 1, 1}},
                   {"DESCRICAO2", {4, 3, 1}},  {"DESCRICAO3", {4, 3, 1}}};
    for (const auto &l : lugares)
        EXPECT_EQ(lugar(l.campo), l.lugar) << l.campo;
    EXPECT_GT(onde(editor("DESCRICAO3")).left(), onde(editor("DESCRICAO2")).right());
    // Each beside the one on its left.
    for (const auto &[esquerda, direita] :
         {std::pair{"CODPROD", "ATIVO"}, std::pair{"CAMPOLIVRE1", "CAMPOLIVRE2"},
          std::pair{"CAMPOLIVRE3", "CONTROLESERIE"}, std::pair{"CAMPOLIVRE4", "DESCRICAO3"}})
        EXPECT_EQ(onde(editor(esquerda)).center().y(), onde(editor(direita)).center().y()) << direita;
    // Enter walks them in the description's order.
    tecla(Qt::Key_F2);
    chave("7");
    for (const char *c : {"ATIVO", "CONTROLELOTE", "DESCRICAO", "CAMPOLIVRE1", "CAMPOLIVRE2", "CAMPOLIVRE3",
                          "CONTROLESERIE", "CAMPOLIVRE4", "DESCRICAO2", "DESCRICAO3"}) {
        EXPECT_TRUE(editor(c)->hasFocus()) << c;
        tecla(Qt::Key_Return);
    }
}

// An input fills its pair and one alone both pairs, whatever its width; a code with a list beside keeps
// its width and the list fills the rest of the row.
TEST_F(ParesPorLinhaTest, EntradasEnchemSeuPar)
{
    const int fimEsquerdo = onde(editor("CAMPOLIVRE1")).right();
    const int fim = onde(editor("CAMPOLIVRE2")).right();
    EXPECT_LT(fimEsquerdo, onde(rotulo("CAMPOLIVRE2")).left());
    EXPECT_GT(editor("CAMPOLIVRE1")->width(), editor("CAMPOLIVRE1")->minimumWidth());
    const struct
    {
        const char *campo;
        bool ateOFim; // the right pair's end, else the left one's
    } casos[] = {{"CODPROD", false},
                 {"CAMPOLIVRE3", false},
                 {"CAMPOLIVRE4", false},
                 {"DESCRICAO", true},
                 {"DESCRICAO3", true}};
    for (const auto &c : casos)
        EXPECT_EQ(onde(editor(c.campo)).right(), c.ateOFim ? fim : fimEsquerdo) << c.campo;

    delete form.data();
    abre(new TFrmCadastroBasico(&cadastroComLista()));
    form->resize(900, 500);
    QCoreApplication::processEvents();
    const int fimLinha = onde(editor("DESCRICAO")).right();
    for (const char *campo : {"MENSAGEM01", "MENSAGEM02"}) {
        SCOPED_TRACE(campo);
        QComboBox *lista = form->listaAoLado(QLatin1String(campo));
        ASSERT_TRUE(lista);
        QWidget *codigo = editor(campo);
        if (auto *p = qobject_cast<EditorPesquisa *>(codigo))
            codigo = p->codigo();
        EXPECT_EQ(codigo->minimumWidth(), codigo->maximumWidth());
        EXPECT_GT(onde(lista).left(), onde(codigo).right());
        EXPECT_GE(onde(lista).right(), fimLinha - 16);
    }
}

// So many pairs a row as the register (or its page) says, each column of captions and inputs lined
// up: a run of marks in one pair, one past the last pair following it there, one alone spanning the
// row; a page of two pairs keeps its own columns.
TEST_F(ParesPorLinhaTest, TresParesEUmaPaginaDeDois)
{
    delete form.data();
    abre(new TFrmCadastroBasico(&cadastroEmTresPares()));
    form->resize(1000, 500);
    QCoreApplication::processEvents();
    const struct
    {
        const char *campo;
        std::array<int, 3> lugar;
    } lugares[] = {
        {"CODPROD", {0, 1, 1}},     {"ATIVO", {0, 2, 2}},       {"CONTROLELOTE", {0, 2, 2}},
        {"CAMPOLIVRE1", {1, 1, 1}}, {"CAMPOLIVRE2", {1, 3, 1}}, {"CAMPOLIVRE3", {1, 5, 1}},
        {"CAMPOLIVRE4", {2, 1, 1}}, {"EMBALAGEM", {2, 3, 1}},   {"DESCRICAO", {3, 1, 5}},
        {"DESCRICAO2", {4, 1, 1}},  {"DESCRICAO3", {4, 3, 1}},  {"CFOPDENTROUF", {4, 5, 1}},
        {"CFOPFORAUF", {4, 5, 1}},  {"CODFABRIC", {0, 1, 1}},   {"CODVOLUME", {0, 3, 1}},
        {"CODFRETE", {0, 3, 1}},
    };
    for (const auto &l : lugares)
        EXPECT_EQ(lugar(l.campo), l.lugar) << l.campo;
    // The third pair's captions and inputs in one column whatever is on their left.
    EXPECT_EQ(onde(rotulo("CAMPOLIVRE3")).left(), onde(rotulo("CFOPDENTROUF")).left());
    EXPECT_EQ(onde(editor("CAMPOLIVRE3")).left(), onde(editor("CFOPDENTROUF")).left());
    EXPECT_EQ(onde(editor("EMBALAGEM")).left(), onde(editor("DESCRICAO3")).left());
    EXPECT_GT(onde(editor("CFOPFORAUF")).left(), onde(editor("CFOPDENTROUF")).right());
}
