#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace shell;

namespace {

const PesquisaCampo subgrupos{QStringLiteral("SUBGRUP"), QStringLiteral("CODSUBGRUPO"),
                              QStringLiteral("DESCRICAO")};
const PesquisaCampo mensagens{QStringLiteral("TABMENS"), QStringLiteral("CODMENSAGEM"),
                              QStringLiteral("DESCRICAO")};

// The subgroup listed by the group typed before it, with its "+"; a message listed whole.
const DescricaoCadastro &cadastroComListas()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadListas"),
        .titulo = QStringLiteral("Cadastro com Listas"),
        .campos = {{.campo = QStringLiteral("CODGRUPO"), .largura = 3, .rotulo = QStringLiteral("Grupo")},
                   {.campo = QStringLiteral("CODSUBGRUPO"),
                    .largura = 3,
                    .rotulo = QStringLiteral("Sub-Grupo"),
                    .pesquisa = &subgrupos,
                    .nome = QStringLiteral("CodSubGrupo"),
                    .listaAoLado = true,
                    .listaPor = QStringLiteral("CODGRUPO"),
                    .focoAposEsc = {QStringLiteral("Nenhum"), QStringLiteral("DESCRICAO")}},
                   {.campo = QStringLiteral("MENSAGEM01"),
                    .largura = 3,
                    .rotulo = QStringLiteral("Mensagem"),
                    .pesquisa = &mensagens,
                    .listaAoLado = true},
                   teste::campoDescricao()},
        .botoes = {{.nome = QStringLiteral("btIncluiSubGrupo"),
                    .legenda = QStringLiteral("+"),
                    .dica = QStringLiteral("Inclui Sub-Grupo"),
                    .aoLadoDe = QStringLiteral("CodSubGrupo")}},
    });
    return d;
}

class ListaDoCodigoTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const auto &[grupo, sub, nome] :
             {std::tuple{"01", "01", "BEBIDAS"}, std::tuple{"01", "02", "AGUAS"},
              std::tuple{"02", "01", "PNEUS"}})
            conexao->executar(QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) "
                                             "VALUES (:G, :S, :D)"),
                              {{QStringLiteral("G"), QLatin1String(grupo)},
                               {QStringLiteral("S"), QLatin1String(sub)},
                               {QStringLiteral("D"), QLatin1String(nome)}});
        conexao->executar(
            QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('001', 'ISENTO')"));
        abre(new TFrmCadastroBasico(&cadastroComListas()));
        form->ligaBotao(QStringLiteral("btIncluiSubGrupo"), [this] { ++inclusoes; });
    }
    static QStringList textos(const QComboBox *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->itemText(i);
        return t;
    }
    // Inclusão of a new code, the focus on the group.
    void inclui()
    {
        tecla(Qt::Key_F2);
        digita(QStringLiteral("5"));
        tecla(Qt::Key_Return);
        ASSERT_TRUE(campo("CODGRUPO")->hasFocus());
    }
    void abreLista(QComboBox *lista)
    {
        lista->showPopup();
        QCoreApplication::processEvents();
        ASSERT_TRUE(lista->view()->isVisible());
    }

    int inclusoes = 0;
};

} // namespace

// The list sits after its code and before its "+", follows the code's state and what is typed, writes
// the code picked, and reads its rows again on each drop-down, of the group on screen only.
TEST_F(ListaDoCodigoTest, AListaAoLadoSegueOCodigoERecarregaAoAbrir)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroComListas()), QStringList());
    QComboBox *lista = form->listaAoLado(QStringLiteral("CodSubGrupo"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->objectName(), QStringLiteral("MostraCodSubGrupo"));
    EXPECT_EQ(form->listaAoLado(QStringLiteral("CODGRUPO")), nullptr);
    QLineEdit *codigo = campo("CODSUBGRUPO");
    auto *mais = form->botaoDescrito(QStringLiteral("btIncluiSubGrupo"));
    ASSERT_TRUE(mais);
    EXPECT_EQ(mais->toolTip(), QStringLiteral("Inclui Sub-Grupo"));
    // As narrow as its caption, not a bar button's width, and its caption whole.
    const int texto = mais->fontMetrics().horizontalAdvance(QStringLiteral("+"));
    EXPECT_GE(mais->width(), texto);
    EXPECT_LE(mais->width(), std::max(26, texto + 20));
    EXPECT_GE(mais->width(), mais->minimumSizeHint().width());
    // One row: the code, its list, the "+", each after the other.
    auto *caixa = qobject_cast<QHBoxLayout *>([&]() -> QLayout * {
        for (QLayout *l : form->findChildren<QLayout *>())
            if (l->indexOf(codigo) >= 0)
                return l;
        return nullptr;
    }());
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->indexOf(lista), caixa->indexOf(codigo) + 1);
    EXPECT_EQ(caixa->indexOf(mais), caixa->indexOf(codigo) + 2);
    EXPECT_EQ(lista->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(mais->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_FALSE(mais->isEnabled());

    inclui();
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_TRUE(mais->isEnabled());
    mais->click();
    EXPECT_EQ(inclusoes, 1);
    digita(QStringLiteral("01"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(codigo->hasFocus()); // Enter passes over the list
    abreLista(lista);
    EXPECT_EQ(textos(lista), (QStringList{QString(), QStringLiteral("AGUAS"), QStringLiteral("BEBIDAS")}));
    lista->hidePopup();
    // A row another window adds meanwhile is there on the next drop-down.
    conexao->executar(QStringLiteral(
        "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('01', '03', 'SUCOS')"));
    abreLista(lista);
    EXPECT_EQ(textos(lista), (QStringList{QString(), QStringLiteral("AGUAS"), QStringLiteral("BEBIDAS"),
                                          QStringLiteral("SUCOS")}));
    lista->hidePopup();
    codigo->setFocus();
    digita(QStringLiteral("01"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("BEBIDAS"));
    lista->setCurrentIndex(1);
    Q_EMIT lista->activated(1);
    EXPECT_EQ(codigo->text(), QStringLiteral("02"));

    QComboBox *mensagem = form->listaAoLado(QStringLiteral("MENSAGEM01"));
    ASSERT_TRUE(mensagem);
    EXPECT_EQ(textos(mensagem), (QStringList{QString(), QStringLiteral("ISENTO")}));

    form->botao(Botao::Cancelar)->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_FALSE(mais->isEnabled());
    // Hidden with its code.
    codigo->hide();
    EXPECT_TRUE(lista->isHidden());
    codigo->show();
    EXPECT_FALSE(lista->isHidden());
}

// Esc in an open list closes it and clears its code, the focus on the first enabled control the field
// names (else on the code), and the Inclusão goes on; a second Esc, with no list open, is the form's.
TEST_F(ListaDoCodigoTest, EscNaListaAbertaFechaELimpaSemCancelar)
{
    inclui();
    digita(QStringLiteral("01"));
    tecla(Qt::Key_Return);
    QLineEdit *codigo = campo("CODSUBGRUPO");
    ASSERT_TRUE(codigo->hasFocus());
    digita(QStringLiteral("01"));
    QComboBox *lista = form->listaAoLado(QStringLiteral("CodSubGrupo"));
    abreLista(lista);
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(codigo->text(), QString());
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);

    QLineEdit *msg = campo("MENSAGEM01");
    msg->setFocus();
    digita(QStringLiteral("001"));
    QComboBox *mensagem = form->listaAoLado(QStringLiteral("MENSAGEM01"));
    abreLista(mensagem);
    QTest::keyClick(mensagem->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mensagem->view()->isVisible());
    EXPECT_EQ(msg->text(), QString());
    EXPECT_TRUE(msg->hasFocus());
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}
