#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A page of its own fields and one whose fields sit on tabs of their own, a button at the foot of one.
const DescricaoCadastro &cadastroComSubpaginas()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadSubpaginas"),
        .titulo = QStringLiteral("Cadastro em Subpáginas"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .pagina = QStringLiteral("Gerais")},
                   {.campo = QStringLiteral("PRECO"),
                    .tipo = TipoCampo::Valor,
                    .rotulo = QStringLiteral("Preço"),
                    .pagina = QStringLiteral("Dados/Outros"),
                    .subpagina = QStringLiteral("Principais")},
                   {.campo = QStringLiteral("REFERENCIA"),
                    .largura = 20,
                    .rotulo = QStringLiteral("Referência"),
                    .pagina = QStringLiteral("Dados/Outros"),
                    .subpagina = QStringLiteral("Outros")}},
        .botoes = {{.nome = QStringLiteral("BtIcms"),
                    .legenda = QStringLiteral("&Icms"),
                    .pagina = QStringLiteral("Dados/Outros/Outros")}},
    });
    return d;
}

class PaginasInternasTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override { abreSobre(cadastroComSubpaginas()); }
};

} // namespace

// The fields of a sub-page sit on a tab inside their page (a caption may hold a slash); Enter and
// Up cross into and between them, bringing the page and the sub-page forward.
TEST_F(PaginasInternasTest, AbasDentroDeUmaPaginaEOEnterEntreElas)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroComSubpaginas()), QStringList());
    auto *paginas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    ASSERT_TRUE(paginas);
    ASSERT_EQ(paginas->count(), 2);
    EXPECT_EQ(paginas->tabText(1), QStringLiteral("Dados/Outros"));
    auto *internas = form->findChild<QTabWidget *>(QStringLiteral("Subpaginas0"));
    ASSERT_TRUE(internas);
    EXPECT_TRUE(paginas->widget(1)->isAncestorOf(internas));
    ASSERT_EQ(internas->count(), 2);
    EXPECT_EQ(internas->tabText(0), QStringLiteral("Principais"));
    EXPECT_EQ(internas->tabText(1), QStringLiteral("Outros"));
    EXPECT_TRUE(internas->widget(1)->isAncestorOf(campo("REFERENCIA")));
    EXPECT_TRUE(internas->widget(1)->isAncestorOf(form->botaoDescrito(QStringLiteral("BtIcms"))));

    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    internas->setCurrentIndex(1); // the sub-page last looked at stays in front
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(internas->currentIndex(), 0);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    EXPECT_EQ(internas->currentIndex(), 1);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    EXPECT_EQ(internas->currentIndex(), 0);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    EXPECT_EQ(paginas->currentIndex(), 0);
}

namespace {

// A field above the pages, then the pages and sub-pages of cadastroComSubpaginas.
const DescricaoCadastro &cadastroComCampoForaDasPaginas()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro r = cadastroComSubpaginas();
        r.nomeForm = QStringLiteral("FCadForaDasPaginas");
        r.campos.insert(r.campos.begin(), {.campo = QStringLiteral("REFFABRICANTE"),
                                           .largura = 20,
                                           .rotulo = QStringLiteral("Ref. Fabricante")});
        return r;
    }();
    return d;
}

} // namespace

// A page or sub-page brought forward by its tab takes the focus to its first field, so that what is
// typed next lands on the page in sight, not in the field above the pages the focus was on.
TEST_F(PaginasInternasTest, PaginaTrazidaAFrenteRecebeOFoco)
{
    delete form.data();
    abreSobre(cadastroComCampoForaDasPaginas());
    auto *paginas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    auto *internas = form->findChild<QTabWidget *>(QStringLiteral("Subpaginas0"));
    ASSERT_TRUE(paginas && internas);
    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("REFFABRICANTE")->hasFocus());
    const struct
    {
        QTabWidget *abas;
        int indice;
        const char *focado;
    } passos[] = {{paginas, 1, "PRECO"}, {internas, 1, "REFERENCIA"}, {paginas, 0, "DESCRICAO"}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.focado);
        p.abas->setCurrentIndex(p.indice);
        QCoreApplication::processEvents();
        EXPECT_TRUE(campo(p.focado)->hasFocus());
    }
    campo("REFFABRICANTE")->setFocus();
    paginas->setCurrentIndex(1);
    QCoreApplication::processEvents();
    digita(QStringLiteral("ABC"));
    EXPECT_EQ(campo("REFERENCIA")->text(), QStringLiteral("ABC"));
    EXPECT_EQ(campo("REFFABRICANTE")->text(), QString());
}

namespace {

// Pages and sub-pages of three fields and of one, the tab widgets as tall as the longest.
const DescricaoCadastro &cadastroDePaginasDesiguais()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro r = teste::sobreProdutos({
            .nomeForm = QStringLiteral("FCadPaginasDesiguais"),
            .titulo = QStringLiteral("Cadastro de Páginas Desiguais"),
        });
        const auto campo = [&](const char *coluna, const char *pagina, const char *subpagina) {
            r.campos.push_back({.campo = QString::fromLatin1(coluna),
                                .largura = 6,
                                .rotulo = QString::fromLatin1(coluna),
                                .pagina = QString::fromLatin1(pagina),
                                .subpagina = QString::fromLatin1(subpagina)});
        };
        for (const char *coluna : {"DESCRICAO", "DESCRICAO2", "DESCRICAO3"})
            campo(coluna, "Longa", "");
        campo("REFFABRICANTE", "Curta", "");
        for (const char *coluna : {"UNIDADEENT", "UNIDADESAIDA", "EMBALAGEM"})
            campo(coluna, "Abas", "Longa");
        campo("REFERENCIA", "Abas", "Curta");
        return r;
    }();
    return d;
}

} // namespace

// Ctrl+PgDown and Ctrl+PgUp bring the next and the previous page forward, round from the last to the
// first, and what is typed next goes into the first field of the page in front.
TEST_F(PaginasInternasTest, CtrlPgDownEPgUpTrocamAPagina)
{
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroDePaginasDesiguais())));
    auto *paginas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    ASSERT_NE(paginas, nullptr);
    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    const struct
    {
        Qt::Key tecla;
        int pagina;
        const char *focado;
    } passos[] = {{Qt::Key_PageDown, 1, "REFFABRICANTE"},
                  {Qt::Key_PageDown, 2, "UNIDADEENT"},
                  {Qt::Key_PageDown, 0, "DESCRICAO"},
                  {Qt::Key_PageUp, 2, "UNIDADEENT"},
                  {Qt::Key_PageUp, 1, "REFFABRICANTE"}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.focado);
        tecla(p.tecla, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(paginas->currentIndex(), p.pagina);
        EXPECT_TRUE(campo(p.focado)->hasFocus());
    }
    digita(QStringLiteral("ABC"));
    EXPECT_EQ(campo("REFFABRICANTE")->text(), QStringLiteral("ABC"));
    EXPECT_EQ(campo("DESCRICAO")->text(), QString());
}

// Each page's and sub-page's fields sit at the top of their tab, however short; the tabs inside a page
// fill it.
TEST_F(PaginasInternasTest, PaginaCurtaNoAltoDaAba)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroDePaginasDesiguais()), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroDePaginasDesiguais())));
    auto *paginas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    auto *internas = form->findChild<QTabWidget *>(QStringLiteral("Subpaginas0"));
    ASSERT_TRUE(paginas && internas);
    struct Caso
    {
        int pagina, subpagina;
        const char *campo;
    };
    for (const Caso &k : {Caso{0, -1, "DESCRICAO"}, Caso{1, -1, "REFFABRICANTE"}, Caso{2, 0, "UNIDADEENT"},
                          Caso{2, 1, "REFERENCIA"}}) {
        SCOPED_TRACE(k.campo);
        paginas->setCurrentIndex(k.pagina);
        if (k.subpagina >= 0)
            internas->setCurrentIndex(k.subpagina);
        QCoreApplication::processEvents();
        QWidget *aba = k.subpagina >= 0 ? internas->widget(k.subpagina) : paginas->widget(k.pagina);
        ASSERT_GT(aba->height(), 3 * campo(k.campo)->height());
        EXPECT_LT(campo(k.campo)->mapTo(aba, QPoint()).y(), campo(k.campo)->height());
    }
    const QMargins margens = paginas->widget(2)->layout()->contentsMargins();
    EXPECT_EQ(internas->height(), paginas->widget(2)->height() - margens.top() - margens.bottom());
}

namespace {

// A group laid over its page, opened by a button of the register's, going back to the description.
const DescricaoCadastro &cadastroSobreposto()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadSobreposto"),
        .titulo = QStringLiteral("Cadastro Sobreposto"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .pagina = QStringLiteral("Tributos")},
                   {.campo = QStringLiteral("REFERENCIA"),
                    .largura = 20,
                    .rotulo = QStringLiteral("Referência"),
                    .grupo = QStringLiteral("Outras"),
                    .pagina = QStringLiteral("Tributos")},
                   {.campo = QStringLiteral("PRECO"),
                    .tipo = TipoCampo::Valor,
                    .rotulo = QStringLiteral("Preço"),
                    .grupo = QStringLiteral("Outras"),
                    .pagina = QStringLiteral("Tributos"),
                    .verifica =
                        [](db::Conexao &, const RegistroCadastro &r, const QString &) {
                            const db::Valor preco = r.at(QStringLiteral("PRECO"));
                            if (db::ehNulo(preco) || db::paraDecimal(preco) <= Decimal())
                                return Recusa::de(QStringLiteral("Preço deve ser maior que zero!"));
                            return Recusa::nenhuma();
                        }}},
        .botoes = {{.nome = QStringLiteral("BtOutras"),
                    .legenda = QStringLiteral("&Outras"),
                    .pagina = QStringLiteral("Tributos")}},
        .sobrepostos = {{.grupo = QStringLiteral("Outras"),
                         .nome = QStringLiteral("GroupOutras"),
                         .volta = QStringLiteral("DESCRICAO"),
                         .nomeVoltar = QStringLiteral("SbVoltar"),
                         .dicaVoltar = QStringLiteral("Voltar às normais")}},
    });
    return d;
}

} // namespace

// Out of sight until the button shows it over the top of its page; its last field left forward (Enter
// checked, Tab not) hides it and goes back to the field named, a refusal there keeps it; Voltar and
// leaving the editing modes hide it.
TEST_F(PaginasInternasTest, GrupoSobrepostoAPaginaAbreEFecha)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroSobreposto()), QStringList());
    delete form.data();
    ASSERT_NO_FATAL_FAILURE(abre(new TFrmCadastroBasico(&cadastroSobreposto())));
    form->ligaBotao(QStringLiteral("BtOutras"), [this] { form->mostraSobreposto(QStringLiteral("Outras")); });
    QWidget *quadro = form->sobreposto(QStringLiteral("Outras"));
    ASSERT_TRUE(quadro);
    EXPECT_EQ(form->sobreposto(QStringLiteral("Nenhum")), nullptr);
    EXPECT_EQ(quadro->objectName(), QStringLiteral("GroupOutras"));
    auto *voltar = quadro->findChild<QPushButton *>(QStringLiteral("SbVoltar"));
    ASSERT_TRUE(voltar);
    EXPECT_EQ(voltar->toolTip(), QStringLiteral("Voltar às normais"));
    EXPECT_FALSE(quadro->isVisible());

    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    tecla(Qt::Key_Return); // the group's fields are passed over while it is hidden
    EXPECT_FALSE(quadro->isAncestorOf(QApplication::focusWidget()));

    auto abre = [&] {
        form->botaoDescrito(QStringLiteral("BtOutras"))->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(quadro->isVisible());
        EXPECT_TRUE(campo("REFERENCIA")->hasFocus());
    };
    abre();
    // Over the page's own fields, from the top.
    EXPECT_TRUE(quadro->geometry().intersects(campo("DESCRICAO")->geometry()));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    digita(QStringLiteral("0"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Preço deve ser maior que zero!")});
    EXPECT_TRUE(quadro->isVisible());
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    mensagens.limpa();
    campo("PRECO")->clear();
    digita(QStringLiteral("3,50"));
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_FALSE(quadro->isVisible());
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());

    abre();
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(campo("PRECO")->hasFocus());
    tecla(Qt::Key_Tab);
    EXPECT_FALSE(quadro->isVisible());
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());

    abre();
    voltar->click();
    EXPECT_FALSE(quadro->isVisible());

    abre();
    form->botao(Botao::Cancelar)->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(quadro->isVisible());
}

namespace {

// A key of the register's own that belongs to one page.
const DescricaoCadastro &cadastroTeclaDaPagina()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadTeclaPagina"),
        .titulo = QStringLiteral("Cadastro Tecla da Página"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .pagina = QStringLiteral("Gerais")},
                   {.campo = QStringLiteral("PRECO"),
                    .tipo = TipoCampo::Valor,
                    .rotulo = QStringLiteral("Preço"),
                    .pagina = QStringLiteral("Preços/&Fornecedores")}},
        .botoes = {{.nome = QStringLiteral("OutrosFornecedores"),
                    .legenda = QStringLiteral("F12 - Fornecedores"),
                    .tecla = 12,
                    .quando = BotaoCadastro::Quando::Sempre,
                    .paginaDaTecla = QStringLiteral("Preços/&Fornecedores")}},
    });
    return d;
}

} // namespace

// F12 presses its button only while its page is in front; the button itself answers a click anywhere.
TEST_F(PaginasInternasTest, TeclaQueSoValeEmUmaPagina)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroTeclaDaPagina()), QStringList());
    delete form.data();
    abre(new TFrmCadastroBasico(&cadastroTeclaDaPagina()));
    int pressionado = 0;
    form->ligaBotao(QStringLiteral("OutrosFornecedores"), [&pressionado] { ++pressionado; });
    auto *paginas = form->findChild<QTabWidget *>(QStringLiteral("Paginas"));
    ASSERT_TRUE(paginas);
    tecla(Qt::Key_F12);
    EXPECT_EQ(pressionado, 0);
    paginas->setCurrentIndex(1);
    tecla(Qt::Key_F12);
    EXPECT_EQ(pressionado, 1);
    paginas->setCurrentIndex(0);
    form->botaoDescrito(QStringLiteral("OutrosFornecedores"))->click();
    EXPECT_EQ(pressionado, 2);
    // A page the register has not is refused by the layout check.
    DescricaoCadastro errada = cadastroTeclaDaPagina();
    errada.botoes[0].paginaDaTecla = QStringLiteral("Nenhuma");
    errada.botoes.push_back({.nome = QStringLiteral("btMais"),
                             .legenda = QStringLiteral("+"),
                             .aoLadoDe = QStringLiteral("NADA")});
    EXPECT_EQ(FVerificaDisposicao(errada),
              (QStringList{QStringLiteral("botão OutrosFornecedores: tecla na página Nenhuma inexistente"),
                           QStringLiteral("botão btMais: ao lado de NADA, campo inexistente")}));
}

// A sub-page the installation leaves out (its tab hidden) is passed by: Enter goes from the last field
// before it on to Ok, never into a field out of sight.
TEST_F(PaginasInternasTest, SubpaginaEscondidaFicaForaDoEnter)
{
    auto *internas = form->findChild<QTabWidget *>(QStringLiteral("Subpaginas0"));
    ASSERT_TRUE(internas);
    internas->setTabVisible(1, false);
    tecla(Qt::Key_F2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    tecla(Qt::Key_Return);
    ASSERT_TRUE(campo("PRECO")->hasFocus());
    tecla(Qt::Key_Return);
    EXPECT_FALSE(campo("REFERENCIA")->hasFocus());
    EXPECT_EQ(internas->currentIndex(), 0);
    EXPECT_TRUE(form->botao(Botao::Ok)->hasFocus());
}
