#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Recusa.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace shell;

namespace {

class AmbienteQt : public ::testing::Environment
{
public:
    void SetUp() override { teste::aplicacao(); }
};

const auto *const g_ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

// A form with two tab pages: "Dados" with the edit that holds the focus, "Fiscal" with the fields
// a refusal names and, inside it, a tab widget of its own ("Impostos", "Outros").
class MostraRecusaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layoutJanela = new QVBoxLayout(&janela);
        abas = new QTabWidget;
        layoutJanela->addWidget(abas);
        auto *dados = new QWidget;
        inicial = new QLineEdit(dados);
        inicial->setObjectName(S("EdInicial"));
        fiscal = new QWidget;
        auto *layout = new QVBoxLayout(fiscal);
        ncm = new QLineEdit;
        ncm->setObjectName(S("EdNcm"));
        ncm->setText(S("1234"));
        origem = new QComboBox;
        origem->setObjectName(S("CbOrigem"));
        origem->addItems({S("0"), S("1")});
        origem->setCurrentIndex(1);
        grupo = new EditorPesquisa(
            4, [](const QString &c) { return c.isEmpty() ? QString() : S("Combustíveis"); });
        grupo->setObjectName(S("CODGRUPO"));
        grupo->defineValor(S("0001"));
        internas = new QTabWidget;
        internas->addTab(new QWidget, S("Impostos"));
        internas->addTab(new QWidget, S("Outros"));
        layout->addWidget(ncm);
        layout->addWidget(origem);
        layout->addWidget(grupo);
        layout->addWidget(internas);
        abas->addTab(dados, S("Dados"));
        abas->addTab(fiscal, S("Fiscal"));
        janela.show();
        inicial->setFocus();
    }

    QWidget janela;
    QTabWidget *abas = nullptr;
    QTabWidget *internas = nullptr;
    QWidget *fiscal = nullptr;
    QLineEdit *inicial = nullptr;
    QLineEdit *ncm = nullptr;
    QComboBox *origem = nullptr;
    EditorPesquisa *grupo = nullptr;
    MensageiroGravador gravador;
};

} // namespace

TEST_F(MostraRecusaTest, AcceptedShowsOnlyItsWarningsAndMovesNothing)
{
    EXPECT_TRUE(mostraRecusa(&janela, Recusa::nenhuma()));
    EXPECT_TRUE(gravador.mensagens().empty());

    Recusa r;
    r.campo = S("EdNcm"); // a field without a refusal text is no refusal
    r.avisa(S("Preço abaixo do custo."), TipoMensagem::Exclamacao, S("Atenção"));
    r.avisa(S("Sem fornecedor."));
    EXPECT_TRUE(mostraRecusa(&janela, r));
    ASSERT_EQ(gravador.mensagens().size(), 2u);
    EXPECT_EQ(gravador.mensagens()[0].tipo, TipoMensagem::Exclamacao);
    EXPECT_EQ(gravador.mensagens()[0].titulo, S("Atenção"));
    EXPECT_EQ(gravador.mensagens()[1].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(gravador.mensagens()[1].titulo, QApplication::applicationDisplayName());
    EXPECT_EQ(gravador.textos(), (QStringList{S("Preço abaixo do custo."), S("Sem fornecedor.")}));
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(janela.focusWidget(), inicial);
    EXPECT_EQ(ncm->text(), S("1234"));
}

TEST_F(MostraRecusaTest, RefusalShowsItsBoxAfterTheWarningsAndFocusesTheFieldOnItsPage)
{
    struct Caso
    {
        TipoMensagem tipo;
        const char *titulo;
        QString tituloMostrado;
    };
    for (const Caso &c : {Caso{TipoMensagem::Aviso, "", QApplication::applicationDisplayName()},
                          Caso{TipoMensagem::Erro, "Alerta", S("Alerta")},
                          Caso{TipoMensagem::Informacao, "Informação", S("Informação")}}) {
        SCOPED_TRACE(c.titulo);
        gravador.limpa();
        abas->setCurrentIndex(0);
        inicial->setFocus();
        Recusa r = Recusa::de(S("NCM inválido!"), S("EdNcm"), c.tipo).comTitulo(S(c.titulo));
        r.avisa(S("Produto sem grade."));
        EXPECT_FALSE(mostraRecusa(&janela, r));
        ASSERT_EQ(gravador.mensagens().size(), 2u);
        EXPECT_EQ(gravador.mensagens()[0].texto, S("Produto sem grade."));
        EXPECT_EQ(gravador.mensagens()[1].tipo, c.tipo);
        EXPECT_EQ(gravador.mensagens()[1].titulo, c.tituloMostrado);
        EXPECT_EQ(gravador.mensagens()[1].texto, S("NCM inválido!"));
        EXPECT_EQ(abas->currentWidget(), fiscal);
        EXPECT_EQ(janela.focusWidget(), ncm);
        EXPECT_EQ(ncm->text(), S("1234")); // not asked to clear
    }
}

TEST_F(MostraRecusaTest, ClearingEmptiesTheNamedFieldOfEachKind)
{
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("NCM inválido!"), S("EdNcm")).limpando()));
    EXPECT_TRUE(ncm->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), ncm);

    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Origem inválida!"), S("CbOrigem")).limpando()));
    EXPECT_EQ(origem->currentIndex(), -1);

    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Grupo não cadastrado!"), S("CODGRUPO")).limpando()));
    EXPECT_TRUE(grupo->valor().isEmpty());
    EXPECT_TRUE(grupo->descricao().isEmpty());
    EXPECT_TRUE(grupo->isAncestorOf(janela.focusWidget()) || janela.focusWidget() == grupo);
}

TEST_F(MostraRecusaTest, SilentRefusalOnlyFocuses)
{
    Recusa r = Recusa::semTexto(S("EdNcm"));
    r.texto = S("não aparece");
    EXPECT_FALSE(mostraRecusa(&janela, r));
    EXPECT_TRUE(gravador.mensagens().empty());
    EXPECT_EQ(abas->currentWidget(), fiscal);
    EXPECT_EQ(janela.focusWidget(), ncm);
}

TEST_F(MostraRecusaTest, PageAndInnerPageComeForwardByCaption)
{
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Informe a alíquota.")).naPagina(S("Fiscal/Outros"))));
    EXPECT_EQ(abas->currentWidget(), fiscal);
    EXPECT_EQ(internas->currentIndex(), 1);
    EXPECT_EQ(gravador.textos(), QStringList{S("Informe a alíquota.")});
}

// A caption that holds a "/" of its own is one page, not a page and an inner one.
TEST_F(MostraRecusaTest, PageWhoseCaptionHoldsASlash)
{
    auto *precos = new QWidget;
    abas->addTab(precos, S("Preços/&Fornecedores"));
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Preço inválido.")).naPagina(S("Preços/&Fornecedores"))));
    EXPECT_EQ(abas->currentWidget(), precos);
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Informe a alíquota.")).naPagina(S("Fiscal/Outros"))));
    EXPECT_EQ(abas->currentWidget(), fiscal);
    EXPECT_EQ(internas->currentIndex(), 1);
}

TEST_F(MostraRecusaTest, MissingOrDisabledFieldStillShowsTheBox)
{
    ncm->setEnabled(false);
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("NCM inválido!"), S("EdNcm"))));
    EXPECT_NE(janela.focusWidget(), ncm);
    EXPECT_FALSE(mostraRecusa(&janela, Recusa::de(S("Campo?"), S("NaoExiste")).limpando()));
    EXPECT_FALSE(mostraRecusa(nullptr, Recusa::de(S("Sem formulário."), S("EdNcm"))));
    EXPECT_EQ(gravador.textos(), (QStringList{S("NCM inválido!"), S("Campo?"), S("Sem formulário.")}));
    EXPECT_EQ(ncm->text(), S("1234"));
}

// The retry of a unit of work that keeps meeting lock conflicts asks through the box once the
// question is installed, as the program installs it at start.
TEST(PerguntaRetentativa, PerguntaNaCaixaInstalada)
{
    instalaPerguntaRetentativa();
    for (const bool resposta : {false, true}) {
        MensageiroGravador gravador(resposta);
        EXPECT_EQ(EsperaDeadlock().continuaTentando(32), resposta);
        ASSERT_EQ(gravador.mensagens().size(), 1u);
        EXPECT_EQ(gravador.mensagens()[0].titulo, S("Confirmação"));
        EXPECT_EQ(
            gravador.textos()[0],
            S("Falha na gravação de estoque.\rDeadlock após 32 tentativas.\rDeseja continuar tentando?"));
    }
    perguntaRetentativaInstalada() = {};
}

namespace {

// Answers the questions in the order given and keeps their captions and texts.
class RespostasEmOrdem : public Mensageiro
{
public:
    explicit RespostasEmOrdem(std::vector<bool> respostas) : m_respostas(std::move(respostas))
    {
        m_anterior = defineMensageiro(this);
    }
    ~RespostasEmOrdem() override { defineMensageiro(m_anterior); }
    void mostrar(TipoMensagem, const QString &titulo, const QString &texto) override
    {
        mostradas << titulo + u'|' + texto;
    }
    bool confirmar(const QString &titulo, const QString &texto) override
    {
        perguntas << titulo + u'|' + texto;
        return m_respostas.at(std::size_t(perguntas.size() - 1));
    }
    QStringList perguntas, mostradas;

private:
    std::vector<bool> m_respostas;
    Mensageiro *m_anterior = nullptr;
};

} // namespace

// A unit that asks once per row and once at the end stops at each question not yet answered, and
// runs again from the start until it has every answer: each row keeps its own, the box is the
// Yes/No "Confirmação" (or the refusal's caption), and a refusal that is no question comes back
// unasked.
TEST(PerguntaDaRecusa, RodaDeNovoComCadaRespostaEmOrdem)
{
    RespostasEmOrdem caixa({true, false, true});
    Respostas respostas;
    int rodadas = 0;
    std::vector<bool> gravado;
    const Recusa r = respondendo(respostas, [&] {
        ++rodadas;
        respostas.recomeca();
        try {
            std::vector<bool> linhas;
            for (int linha = 0; linha < 2; ++linha)
                linhas.push_back(respostas.pergunta(S("Gera caixa?")));
            if (!respostas.pergunta(S("Confirma?")))
                return Recusa::de(S("Não confirmado."));
            gravado = linhas;
            return Recusa{};
        } catch (const ErroPergunta &e) {
            Recusa q = Recusa::perguntando(e.texto());
            if (e.texto() == u"Confirma?")
                q.comTitulo(S("Atenção"));
            return q;
        }
    });
    EXPECT_TRUE(r.aceita());
    EXPECT_EQ(rodadas, 4);
    EXPECT_EQ(gravado, (std::vector<bool>{true, false}));
    EXPECT_EQ(caixa.perguntas, (QStringList{S("Confirmação|Gera caixa?"), S("Confirmação|Gera caixa?"),
                                            S("Atenção|Confirma?")}));
    EXPECT_TRUE(caixa.mostradas.isEmpty());

    Respostas nenhuma;
    EXPECT_FALSE(respondePergunta(Recusa::de(S("Valor inválido.")), nenhuma));
    EXPECT_TRUE(nenhuma.vazia());
    EXPECT_EQ(caixa.perguntas.size(), 3);
    EXPECT_THROW(nenhuma.pergunta(S("Gera caixa?")), ErroPergunta);
}
