#include "shell/ui/Editores.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// A choice list shows its captions, so it is as wide as the widest caption, not its stored value.
TEST(LarguraCampo, ListaTemALarguraDaMaiorLegenda)
{
    teste::aplicacao();
    const QFontMetrics fm(QApplication::font());
    const struct
    {
        QStringList valores, legendas;
        const char *maior;
    } casos[] = {
        {{"0", "1", "2"}, {"Retido", "Não Retido", "Medida do Bem"}, "Medida do Bem"},
        {{"P", "SERVICO"}, {"Produto"}, "SERVICO"}, // a value without a caption shows itself
        {{"A", "B"}, {}, "WW"},
    };
    for (const auto &c : casos) {
        CampoCadastro campo{
            .campo = QStringLiteral("X"), .largura = 1, .valores = c.valores, .legendas = c.legendas};
        EXPECT_GE(larguraCampo(campo, fm), fm.horizontalAdvance(QString::fromUtf8(c.maior)) + 20) << c.maior;
    }
}

// A letter picks the next caption it starts, then the next with a word it starts ("2 - Venda" by "v"),
// again and again through the list; a letter no caption has leaves the choice.
TEST(EditorLista, LetraEscolhePeloInicioOuPelaPalavra)
{
    teste::aplicacao();
    EditorLista lista({"", "1", "2", "3", "9"},
                      {"", "1 - Serviço", "2 - Venda", "3 - Revenda", "9 - Entrada"});
    const struct
    {
        const char *tecla, *valor;
    } passos[] = {{"2", "2"}, {"v", "2"}, {"V", "2"}, {"r", "3"},
                  {"e", "9"}, {"s", "1"}, {"x", "1"}, {"3", "3"}};
    for (const auto &p : passos) {
        QTest::keyClicks(&lista, QString::fromLatin1(p.tecla));
        EXPECT_EQ(lista.valor(), QString::fromLatin1(p.valor)) << p.tecla;
    }
    EditorLista tipos({"V", "A", "C"}, {"Vendedor", "Atendente", "Colaboradores"});
    QTest::keyClicks(&tipos, QStringLiteral("a"));
    EXPECT_EQ(tipos.valor(), QStringLiteral("A"));
    QTest::keyClicks(&tipos, QStringLiteral("c"));
    EXPECT_EQ(tipos.valor(), QStringLiteral("C"));
}

// The register editors read amounts by the one rule of typed numbers: the keypad dot is the
// decimal separator (it used to be dropped, 2.5 became 25), never more decimals than the field's.
TEST(EditorValor, LeComoDigitado)
{
    teste::aplicacao();
    const struct
    {
        const char *texto;
        int casas;
        bool valido;
        const char *valor;
    } casos[] = {
        {"1.234,50", 2, true, "1234.5"},
        {"2.5", 2, true, "2.5"},
        {"12.50", 2, true, "12.5"},
        {"1.500", 2, true, "1500"},
        {"1.500", 3, true, "1.5"},
        {"1.500", 0, true, "1500"},
        {"", 2, true, "0"},
        {"-3,5", 2, true, "-3.5"},
        {"2.5555", 2, false, "2.5555"},
        {"2.5", 0, false, "2.5"},
        {"1.2.3", 2, false, "0"},
        {"1,2,3", 4, false, "0"},
    };
    for (const auto &c : casos) {
        EditorValor e(c.casas);
        e.setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(e.valido(), c.valido) << c.texto << " " << c.casas;
        EXPECT_EQ(e.valor(), Decimal::doTexto(QString::fromLatin1(c.valor))) << c.texto << " " << c.casas;
    }
}

// A value shown in the editor follows the on-screen rule (thousands dots, the field's decimals) and
// reads back as the same value.
TEST(EditorValor, MostraComMilharesEVoltaIgual)
{
    teste::aplicacao();
    const struct
    {
        const char *valor;
        int casas;
        const char *texto;
    } casos[] = {
        {"1234.5", 2, "1.234,50"},
        {"14.7", 2, "14,70"},
        {"1.5", 3, "1,500"},
        {"15000", 0, "15.000"},
        {"-1234.5", 2, "-1.234,50"},
        {"9850", 3, "9.850,000"},
        {"1234567.1234", 4, "1.234.567,1234"},
    };
    for (const auto &c : casos) {
        EditorValor e(c.casas);
        const Decimal v = Decimal::doTexto(QString::fromLatin1(c.valor));
        e.defineValor(v);
        EXPECT_EQ(e.text(), QString::fromLatin1(c.texto)) << c.valor << " " << c.casas;
        EXPECT_TRUE(e.valido()) << c.valor;
        EXPECT_EQ(e.valor(), v) << c.valor << " " << c.casas;
    }
}

// What is typed is shown under the same rule once the field is left; a text that is no number is
// left as typed for its check.
TEST(EditorValor, DigitadoMostradoAoSair)
{
    teste::aplicacao();
    QWidget janela;
    auto *e = new EditorValor(2, &janela);
    auto *outro = new QLineEdit(&janela);
    auto *l = new QVBoxLayout(&janela);
    l->addWidget(e);
    l->addWidget(outro);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {{"18", "18,00"}, {"1234,5", "1.234,50"}, {"1.500", "1.500,00"}, {"", ""}, {"-", "-"}};
    for (const auto &c : casos) {
        e->setFocus();
        e->setText(QString::fromLatin1(c.digitado));
        outro->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e->text(), QString::fromUtf8(c.mostrado)) << c.digitado;
    }
}

// A field's own decimals and control name reach the editor the factory makes; without them the
// type's decimals and the column.
TEST(CriaEditor, CasasENomeDoCampo)
{
    teste::aplicacao();
    const struct
    {
        TipoCampo tipo;
        int casas;
        const char *nome, *objeto;
        int casasEditor;
    } casos[] = {
        {TipoCampo::Valor, -1, "", "PRECO", 2},          {TipoCampo::Valor, 3, "Preco", "Preco", 3},
        {TipoCampo::Valor, 0, "", "PRECO", 0},           {TipoCampo::Quantidade, -1, "", "PRECO", 4},
        {TipoCampo::Quantidade, 5, "Fator", "Fator", 5},
    };
    for (const auto &c : casos) {
        const CampoCadastro campo{.campo = QStringLiteral("PRECO"),
                                  .tipo = c.tipo,
                                  .nome = QLatin1String(c.nome),
                                  .casas = c.casas};
        std::unique_ptr<QWidget> w(criaEditor(campo, {}, nullptr));
        auto *v = qobject_cast<EditorValor *>(w.get());
        ASSERT_NE(v, nullptr) << c.casas;
        EXPECT_EQ(v->casas(), c.casasEditor) << c.casas;
        EXPECT_EQ(w->objectName(), QLatin1String(c.objeto)) << c.nome;
    }
    // A text keeps its width as its length, named as the field says.
    const CampoCadastro texto{
        .campo = QStringLiteral("REFERENCIA"), .largura = 20, .nome = QStringLiteral("Referencia")};
    std::unique_ptr<QWidget> w(criaEditor(texto, {}, nullptr));
    EXPECT_EQ(w->objectName(), QStringLiteral("Referencia"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w.get())->maxLength(), 20);
}

// One display rule by kind: an amount, a rate or a base shows two decimals and the rest of its field's
// only while significant; a quantity shows all of its own (litres with three). Typed, the field keeps
// every decimal it takes.
TEST(CriaEditor, DecimaisMostradosPeloTipo)
{
    teste::aplicacao();
    const struct
    {
        TipoCampo tipo;
        int casas;
        const char *valor, *mostrado;
    } casos[] = {
        {TipoCampo::Valor, 5, "100", "100,00"},
        {TipoCampo::Valor, 5, "12.34567", "12,34567"},
        {TipoCampo::Valor, 6, "0", "0,00"},
        {TipoCampo::Valor, -1, "6.29", "6,29"},
        {TipoCampo::Valor, 3, "6.299", "6,299"},
        {TipoCampo::Valor, 0, "7", "7"},
        {TipoCampo::Quantidade, 3, "15000", "15.000,000"},
        {TipoCampo::Quantidade, -1, "2", "2,0000"},
    };
    for (const auto &c : casos) {
        const CampoCadastro campo{.campo = QStringLiteral("X"), .tipo = c.tipo, .casas = c.casas};
        std::unique_ptr<QWidget> w(criaEditor(campo, {}, nullptr));
        auto *v = qobject_cast<EditorValor *>(w.get());
        ASSERT_NE(v, nullptr);
        const Decimal d = Decimal::doTexto(QString::fromLatin1(c.valor));
        v->defineValor(d);
        EXPECT_EQ(v->text(), QString::fromUtf8(c.mostrado)) << c.valor << " " << c.casas;
        EXPECT_EQ(v->valor(), d) << c.valor;
    }
    // Left after typing, the same rule shows it.
    QWidget pai;
    auto *base = qobject_cast<EditorValor *>(
        criaEditor({.campo = QStringLiteral("BASE"), .tipo = TipoCampo::Valor, .casas = 5}, {}, &pai));
    auto *outro = new QLineEdit(&pai);
    auto *l = new QVBoxLayout(&pai);
    l->addWidget(base);
    l->addWidget(outro);
    pai.show();
    pai.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pai));
    base->setFocus();
    QTest::keyClicks(base, QStringLiteral("100"));
    outro->setFocus();
    EXPECT_EQ(base->text(), QStringLiteral("100,00"));
}

// A field that takes no negatives refuses the minus wherever it is typed; the others take it in front.
TEST(CriaEditor, SemNegativosNaoTomaOMenos)
{
    teste::aplicacao();
    const struct
    {
        TipoCampo tipo;
        bool negativos;
        const char *digitado, *fica;
    } casos[] = {
        {TipoCampo::Valor, false, "12,5-", "12,5"}, {TipoCampo::Valor, false, "-3", "3"},
        {TipoCampo::Valor, true, "-3,5", "-3,5"},   {TipoCampo::Quantidade, false, "-1,5", "1,5"},
        {TipoCampo::Inteiro, false, "-15", "15"},   {TipoCampo::Inteiro, true, "-15", "-15"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.negativos ? " com" : " sem"));
        const CampoCadastro campo{
            .campo = QStringLiteral("X"), .tipo = c.tipo, .largura = 6, .negativos = c.negativos};
        std::unique_ptr<QWidget> w(criaEditor(campo, {}, nullptr));
        auto *e = qobject_cast<QLineEdit *>(w.get());
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, QString::fromLatin1(c.digitado));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.fica));
    }
}

} // namespace

// Options and a spin box read and take database values: a listed value chooses its button (an
// integer column's as a number), one not listed or none chooses nothing; a spin box reaches as
// many digits as the field's width and shows no value as its least.
TEST(CriaEditor, OpcoesEGiroComoValoresDoBanco)
{
    teste::aplicacao();
    const struct
    {
        TipoCampo tipo;
        db::Valor dado, lido;
        int marcado;
    } casos[] = {
        {TipoCampo::Texto, db::Valor(QStringLiteral("S")), db::Valor(QStringLiteral("S")), 1},
        {TipoCampo::Texto, db::Valor(QStringLiteral("N ")), db::Valor(QStringLiteral("N")), 0},
        {TipoCampo::Texto, db::Valor(QStringLiteral("X")), db::Nulo, -1},
        {TipoCampo::Texto, db::Nulo, db::Nulo, -1},
        {TipoCampo::Inteiro, db::Valor(std::int64_t(1)), db::Valor(std::int64_t(1)), 1},
    };
    for (const auto &c : casos) {
        const bool numerica = c.tipo == TipoCampo::Inteiro;
        const CampoCadastro campo{.campo = QStringLiteral("ESCOLHA"),
                                  .tipo = c.tipo,
                                  .rotulo = QStringLiteral("Escolha"),
                                  .valores = numerica ? QStringList{"0", "1"} : QStringList{"N", "S"},
                                  .legendas = {QStringLiteral("&Não"), QStringLiteral("S&im")},
                                  .opcoes = true};
        std::unique_ptr<QWidget> w(criaEditor(campo, {}, nullptr));
        auto *e = qobject_cast<EditorOpcoes *>(w.get());
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(ehGrupoRadio(e));
        defineValorBanco(e,
                         db::Valor(numerica ? db::Valor(std::int64_t(0)) : db::Valor(QStringLiteral("N"))));
        defineValorBanco(e, c.dado);
        EXPECT_EQ(itemGrupoRadio(e), c.marcado) << db::paraTexto(c.dado).toStdString();
        EXPECT_EQ(valorBanco(e), c.lido) << db::paraTexto(c.dado).toStdString();
    }

    const struct
    {
        int largura;
        db::Valor dado;
        int maximo, valor;
    } giros[] = {{3, db::Valor(std::int64_t(15)), 999, 15},
                 {6, db::Nulo, 999999, 0},
                 {0, db::Valor(std::int64_t(7)), 9, 7},
                 {12, db::Valor(std::int64_t(5)), 999999999, 5}};
    for (const auto &g : giros) {
        const CampoCadastro campo{
            .campo = QStringLiteral("TEMPO"), .tipo = TipoCampo::Inteiro, .largura = g.largura, .giro = true};
        std::unique_ptr<QWidget> w(criaEditor(campo, {}, nullptr));
        auto *s = qobject_cast<QSpinBox *>(w.get());
        ASSERT_NE(s, nullptr) << g.largura;
        EXPECT_EQ(s->maximum(), g.maximo) << g.largura;
        s->setValue(3);
        defineValorBanco(s, g.dado);
        EXPECT_EQ(s->value(), g.valor) << g.largura;
        EXPECT_EQ(valorBanco(s), db::Valor(std::int64_t(g.valor))) << g.largura;
    }
}

// A text of any length is typed over its lines and kept whole: line breaks and the spaces around
// them as typed, nothing cut to a width; left empty it is no value. More lines make it taller.
TEST(CriaEditor, TextoLivreEmLinhas)
{
    teste::aplicacao();
    auto memo = [](int linhas) {
        const CampoCadastro campo{
            .campo = QStringLiteral("OBSERVACAO"), .nome = QStringLiteral("Observacao"), .linhas = linhas};
        return std::unique_ptr<QWidget>(criaEditor(campo, {}, nullptr));
    };
    const auto duas = memo(2), cinco = memo(5);
    auto *m = qobject_cast<QPlainTextEdit *>(duas.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), QStringLiteral("Observacao"));
    EXPECT_LT(duas->height(), cinco->height());
    EXPECT_GE(duas->height(), 2 * duas->fontMetrics().lineSpacing());

    const QString longo = QStringLiteral("Entregar só pela manhã  \n  portão azul\n") + QString(300, u'x');
    for (const db::Valor &v : {db::Valor(longo), db::Valor(QStringLiteral(" x "))}) {
        defineValorBanco(m, v);
        EXPECT_EQ(valorBanco(m), v) << db::paraTexto(v).toStdString();
    }
    defineValorBanco(m, db::Nulo);
    EXPECT_TRUE(m->toPlainText().isEmpty());
    EXPECT_EQ(valorBanco(m), db::Nulo);
    // One line: a line edit as before.
    EXPECT_NE(qobject_cast<QLineEdit *>(memo(0).get()), nullptr);
}

// A described date shows an empty box while it is empty and elsewhere; taking the focus brings the
// mask back, so typing fills "dd/mm/yyyy" as before, and what is read and stored does not change.
TEST(CriaEditor, DataVaziaSemMascaraForaDoFoco)
{
    teste::aplicacao();
    QWidget janela;
    auto *l = new QHBoxLayout(&janela);
    const CampoCadastro campo{.campo = QStringLiteral("DT_CADASTRO"), .tipo = TipoCampo::Data};
    auto *d = qobject_cast<EditorData *>(criaEditor(campo, {}, &janela));
    ASSERT_NE(d, nullptr);
    auto *outro = new QLineEdit(&janela);
    l->addWidget(d);
    l->addWidget(outro);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    outro->setFocus();

    const struct
    {
        const char *digitado; // typed with the focus on the date; nullptr: the value set from the record
        QDate gravado;
        const char *foraDoFoco; // what the box shows once the focus left it
        bool vazio;
    } casos[] = {
        {"", QDate(), "", true},
        {"01022026", QDate(2026, 2, 1), "01/02/2026", false},
        {"31", QDate(), "31/  /    ", false}, // half a date keeps its mask, to be refused
        {nullptr, QDate(2025, 12, 24), "24/12/2025", false},
        {nullptr, QDate(), "", true},
    };
    for (const auto &c : casos) {
        const std::string nome = c.digitado ? c.digitado : "registro";
        if (c.digitado) {
            d->defineValor(QDate(2020, 5, 5));
            d->clear(); // left as the form clears it: no mask
            EXPECT_EQ(d->displayText(), QString()) << nome;
            d->setFocus();
            EXPECT_EQ(d->displayText(), QStringLiteral("  /  /    ")) << nome;
            d->setCursorPosition(0);
            QTest::keyClicks(d, QString::fromLatin1(c.digitado));
            outro->setFocus();
        } else
            defineValorBanco(d, c.gravado.isValid() ? db::Valor(c.gravado) : db::Nulo);
        EXPECT_EQ(d->displayText(), QString::fromLatin1(c.foraDoFoco)) << nome;
        EXPECT_EQ(d->vazio(), c.vazio) << nome;
        EXPECT_EQ(valorBanco(d), c.gravado.isValid() ? db::Valor(c.gravado) : db::Nulo) << nome;
    }
    d->clear();
    // The Enter that moved the focus on, reaching the box after it, leaves it empty.
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(d->displayText(), QString());
    EXPECT_TRUE(d->inputMask().isEmpty());
    // Editors of other forms keep the mask always.
    EditorData sempre;
    EXPECT_EQ(sempre.displayText(), QStringLiteral("  /  /    "));
}

// An empty date entered by the keyboard takes the date typed from its first digit, whatever left the
// cursor at the end of its mask (a dialog's "Limpar", a value cleared).
TEST(EditorData, VaziaRecebeADataDesdeOInicio)
{
    teste::aplicacao();
    QWidget janela;
    auto *l = new QHBoxLayout(&janela);
    auto *antes = new QLineEdit(&janela);
    auto *d = new EditorData(&janela);
    l->addWidget(antes);
    l->addWidget(d);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    for (const Qt::FocusReason razao : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(int(razao));
        antes->setFocus();
        d->defineValor({});
        d->setCursorPosition(d->displayText().size());
        d->setFocus(razao);
        QTest::keyClicks(d, QStringLiteral("01122026"));
        EXPECT_EQ(d->valor(), QDate(2026, 12, 1));
    }
    // A click anywhere in the empty box (the cursor where the mouse left it) types from the start too.
    antes->setFocus();
    d->defineValor({});
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 4, d->height() / 2));
    ASSERT_TRUE(d->hasFocus());
    QTest::keyClicks(d, QStringLiteral("14032026"));
    EXPECT_EQ(d->valor(), QDate(2026, 3, 14));
}
