#include "products/DescricaoCadProd.h"
#include "products/VerificacoesProduto.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;
using shell::ModoTela;

namespace {

// The product description on the register form every described register runs on.
class DescricaoCadProdNoFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        abre(new shell::TFrmCadastroBasico(&descricaoCadProd()));
    }
    QTabWidget *paginas() const { return form->findChild<QTabWidget *>(QStringLiteral("Paginas")); }
    void mostraPagina(const QString &titulo)
    {
        for (int i = 0; i < paginas()->count(); ++i)
            if (paginas()->tabText(i) == titulo)
                paginas()->setCurrentIndex(i);
    }
};

} // namespace

// Every described control is made under the name the product's checks and companions know it by,
// an input or a mark as described, on its page; the codes with a list have it, the small buttons
// sit right beside their fields.
TEST_F(DescricaoCadProdNoFormTest, CadaControleComSeuNomeESeuLugar)
{
    std::vector<shell::CampoCadastro> campos{descricaoCadProd().chave};
    campos.insert(campos.end(), descricaoCadProd().campos.begin(), descricaoCadProd().campos.end());
    for (const shell::CampoCadastro &c : campos) {
        SCOPED_TRACE(c.nome.toStdString());
        QWidget *w = form->findChild<QWidget *>(c.nome);
        ASSERT_NE(w, nullptr);
        if (c.tipo == shell::TipoCampo::Marca) {
            EXPECT_NE(qobject_cast<QCheckBox *>(w), nullptr);
        } else {
            EXPECT_NE(qobject_cast<QLineEdit *>(w), nullptr);
        }
        EXPECT_EQ(c.listaAoLado, form->listaAoLado(c.nome) != nullptr);
        if (!c.pagina.isEmpty()) {
            QWidget *pagina = nullptr;
            for (int i = 0; i < paginas()->count(); ++i)
                if (paginas()->tabText(i) == c.pagina)
                    pagina = paginas()->widget(i);
            ASSERT_NE(pagina, nullptr);
            EXPECT_TRUE(pagina->isAncestorOf(w));
        }
    }
    const QStringList titulos = {PaginaIniciais, PaginaTributarios, PaginaPrecos, PaginaPessoais};
    ASSERT_EQ(paginas()->count(), titulos.size());
    for (int i = 0; i < paginas()->count(); ++i)
        EXPECT_EQ(paginas()->tabText(i), titulos[i]);
    for (const shell::BotaoCadastro &b : descricaoCadProd().botoes) {
        SCOPED_TRACE(b.nome.toStdString());
        QPushButton *botao = form->botaoDescrito(b.nome);
        ASSERT_NE(botao, nullptr);
        if (!b.aoLadoDe.isEmpty()) {
            EXPECT_EQ(botao->parentWidget(), form->findChild<QWidget *>(b.aoLadoDe)->parentWidget());
        }
        // A page's own on its page, inside the tab it names there ("page/sub-page").
        if (!b.pagina.isEmpty()) {
            QString sub;
            bool achada = false;
            for (int i = 0; i < paginas()->count(); ++i) {
                const QString titulo = paginas()->tabText(i);
                if (b.pagina == titulo || b.pagina.startsWith(titulo + u'/')) {
                    achada = true;
                    EXPECT_TRUE(paginas()->widget(i)->isAncestorOf(botao));
                    sub = b.pagina.mid(titulo.size() + 1);
                }
            }
            EXPECT_TRUE(achada);
            bool naSubpagina = sub.isEmpty();
            for (QTabWidget *abas : form->findChildren<QTabWidget *>())
                for (int i = 0; i < abas->count(); ++i)
                    if (!sub.isEmpty() && abas->tabText(i) == sub && abas->widget(i)->isAncestorOf(botao))
                        naSubpagina = true;
            EXPECT_TRUE(naSubpagina);
        }
    }
    // Four pairs a row on the first page, three on the prices: each input as wide as its column
    // whatever its length, each column's captions and inputs lined up.
    form->resize(form->tamanhoInicial(QRect(0, 0, 1366, 768)));
    const auto mostra = [this](const QString &titulo) {
        mostraPagina(titulo);
        QCoreApplication::processEvents();
    };
    const auto x = [this](const char *nome) {
        return form->findChild<QWidget *>(QLatin1String(nome))->mapTo(form.data(), QPoint(0, 0)).x();
    };
    const auto largura = [this](const char *nome) {
        return form->findChild<QWidget *>(QLatin1String(nome))->width();
    };
    mostra(PaginaIniciais);
    const char *colunas[][2] = {
        {"CodProd", "Descricao"}, {"Referencia", "Descricao2"}, {"RefFabricante", "Descricao3"}};
    for (const auto &[cima, baixo] : colunas) {
        SCOPED_TRACE(cima);
        EXPECT_EQ(x(cima), x(baixo));
        EXPECT_EQ(largura(cima), largura(baixo));
    }
    // The group's code and its "+", and the kind's letter and its list, each together as wide as the
    // column.
    const auto direita = [&](const char *nome) { return x(nome) + largura(nome); };
    EXPECT_EQ(x("CodGrupo"), x("FatorConversao"));
    EXPECT_EQ(direita("BtIncluiGrupo"), direita("FatorConversao"));
    EXPECT_EQ(x("TipoProd"), x("CodGrupo"));
    EXPECT_EQ(direita("MostraTipoProd"), direita("BtIncluiGrupo"));
    EXPECT_LT(x("Referencia"), x("RefFabricante"));
    mostra(PaginaPrecos);
    EXPECT_EQ(x("PrecoCusto"), x("Sugestao"));
    EXPECT_EQ(largura("Lucro"), largura("Lucro2"));
    EXPECT_LT(x("PrecoCusto"), x("PrecoMedio"));
    // "Outras Tributações" lies over the main tax tab, out of sight until shown.
    QWidget *outras = form->sobreposto(GrupoOutrasTributacoes);
    ASSERT_NE(outras, nullptr);
    EXPECT_TRUE(outras->isAncestorOf(form->findChild<QWidget *>(QStringLiteral("AliqIcmsDiversos2"))));
    EXPECT_TRUE(outras->isHidden());
}

// Leaving an Inclusão with something typed or an Alteração asks first (No keeps it), an Inclusão left
// as it began and a Consulta end at once; F12 presses the suppliers' button only with the prices page in
// front.
TEST_F(DescricaoCadProdNoFormTest, AbandonoETeclaDaPaginaDePrecos)
{
    const struct
    {
        Qt::Key modo;
        bool resposta, perguntada, fica;
        bool digita = true;
    } casos[] = {{Qt::Key_F2, false, true, true},
                 {Qt::Key_F2, true, true, false},
                 {Qt::Key_F2, false, false, false, false},
                 {Qt::Key_F5, false, false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(::testing::Message()
                     << "F" << int(c.modo - Qt::Key_F1 + 1) << " " << c.resposta << " " << c.digita);
        tecla(c.modo);
        const ModoTela modo = form->Modo();
        ASSERT_NE(modo, ModoTela::Nenhum);
        if (c.digita)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        mensagens.limpa();
        mensagens.resposta = c.resposta;
        tecla(Qt::Key_Escape);
        EXPECT_EQ(mensagens.textos().contains(S("Deseja realmente abortar esta operação?")), c.perguntada);
        EXPECT_EQ(form->Modo(), c.fica ? modo : ModoTela::Nenhum);
        mensagens.resposta = true;
        if (form->Modo() != ModoTela::Nenhum)
            tecla(Qt::Key_Escape);
        ASSERT_EQ(form->Modo(), ModoTela::Nenhum);
    }

    int fornecedores = 0;
    form->ligaBotao(QStringLiteral("OutrosFornecedores"), [&fornecedores] { ++fornecedores; });
    tecla(Qt::Key_F2);
    for (const QString &pagina : {PaginaIniciais, PaginaTributarios, PaginaPrecos}) {
        SCOPED_TRACE(pagina.toStdString());
        mostraPagina(pagina);
        const int antes = fornecedores;
        tecla(Qt::Key_F12);
        EXPECT_EQ(fornecedores - antes, pagina == PaginaPrecos ? 1 : 0);
    }
}

// The kinds are listed by their captions beside the letter: the letter typed moves the list, a pick
// writes the letter.
TEST_F(DescricaoCadProdNoFormTest, TiposPelaLegendaAoLadoDaLetra)
{
    QComboBox *lista = form->listaAoLado(QStringLiteral("TipoProd"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objectName(), QStringLiteral("MostraTipoProd"));
    auto *letra = form->findChild<QLineEdit *>(QStringLiteral("TipoProd"));
    ASSERT_NE(letra, nullptr);
    EXPECT_LT(letra->width(), lista->width());
    QStringList legendas;
    for (int i = 0; i < lista->count(); ++i)
        legendas << lista->itemText(i);
    EXPECT_EQ(legendas,
              (QStringList{QString(), S("<T>erceiros"), S("<P>rópria"), S("<I>mportado"), S("<S>erviço")}));

    tecla(Qt::Key_F2);
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {{"P", "<P>rópria"}, {"s", "<S>erviço"}, {"X", ""}, {"", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        letra->clear();
        QTest::keyClicks(letra, QLatin1String(c.digitado));
        EXPECT_EQ(lista->currentText(), S(c.mostrado));
    }
    const int importado = lista->findText(S("<I>mportado"));
    ASSERT_GT(importado, 0);
    lista->setCurrentIndex(importado);
    Q_EMIT lista->activated(importado);
    EXPECT_EQ(letra->text(), S("I"));
}
