// The parameter fields of a layout built on the generator's panel: where they go (panel or tab
// sheets), their kinds and sizes, the checks run when a field is left and before a run, the pick
// list that follows the code and fills it, the values handed to the run, and freeing them.
#include "reports/generator/consultas/Filtros.h"
#include "reports/generator/consultas/ui/MontaFiltros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace relatorios::consultas;

namespace {

db::Resultado tabela(const std::vector<std::pair<const char *, const char *>> &linhas)
{
    auto c = std::make_shared<const db::Colunas>(QStringList{S("CHAVE"), S("LISTAGEM")});
    std::vector<db::Linha> ls;
    for (const auto &[k, v] : linhas)
        ls.emplace_back(c, std::vector<db::Valor>{S(k), S(v)});
    return db::Resultado(c, std::move(ls));
}

DefinicaoParametro parametro(const char *nome, const char *tipo, const char *tamanho, const char *descricao,
                             const char *tabela = "")
{
    return FDefinicaoParametro(S(nome), S(tipo), S(tamanho), S(descricao), S(tabela),
                               *tabela ? S("CODIGO") : QString(), *tabela ? S("NOME") : QString());
}

class MontaFiltros : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        janela.resize(700, 188 + 40);
        painel = new QWidget(&janela);
        painel->setGeometry(0, 0, 700, 188);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        builder.defineHoje(QDate(2024, 3, 5));
    }
    // Clients 000045 ANA and 000046 BIA, in name order; the days of the closed shifts.
    TFGRelMontaFiltros builder{[this](const DefinicaoParametro &d) {
        ++listasLidas;
        if (d.tabela == QLatin1String("FALTA"))
            throw ErroDefinicao(
                S("A lista do parâmetro %1 não foi aberta: a tabela FALTA não existe.").arg(d.nome));
        if (d.tabela == QLatin1String("TURNOS")) {
            // Keys of a timestamp column: at midnight they read as the date the field shows.
            auto c = std::make_shared<const db::Colunas>(QStringList{S("CHAVE"), S("LISTAGEM")});
            std::vector<db::Linha> ls;
            ls.emplace_back(c, std::vector<db::Valor>{QDateTime(QDate(2024, 3, 1), QTime(0, 0)), S("Sexta")});
            ls.emplace_back(c,
                            std::vector<db::Valor>{QDateTime(QDate(2024, 3, 4), QTime(0, 0)), S("Segunda")});
            return db::Resultado(c, std::move(ls));
        }
        if (d.tabela == QLatin1String("PRECOS"))
            return tabela({{"3,5", "Gasolina"}});
        return tabela({{"000045", "ANA"}, {"000046", "BIA"}});
    }};
    QWidget janela;
    QWidget *painel = nullptr;
    int listasLidas = 0;
    shell::MensageiroGravador mensagens;

    template <class T> T *campo(ListaFiltros *l, const char *nome)
    {
        return qobject_cast<T *>(TFGRelMontaFiltros::FObjetoDaLista(l, S(nome)));
    }
};

TEST_F(MontaFiltros, NoPainelOuEmAbas)
{
    const struct
    {
        int quantidade;
        std::vector<const char *> abas; // none: on the panel itself
    } casos[] = {
        {1, {}},
        {7, {}},
        {8, {"Filtros 1", "Filtros 2"}},
        {12, {"Filtros 1", "Filtros 2"}},
        {13, {"Filtros 1", "Filtros 2", "Filtros 3"}},
    };
    for (const auto &c : casos) {
        std::vector<DefinicaoParametro> linhas;
        for (int i = 0; i < c.quantidade; ++i)
            linhas.push_back(parametro(qPrintable(QStringLiteral("P%1").arg(i)), "T", "10", "Texto"));
        linhas.push_back(parametro("", "T", "10", "sem nome")); // rows without a name are skipped
        ListaFiltros *l = builder.FMontaFiltros(linhas, painel);
        auto *abas = campo<QTabWidget>(l, "*PageControl");
        EXPECT_EQ(abas != nullptr, !c.abas.empty()) << c.quantidade;
        if (abas) {
            ASSERT_EQ(abas->count(), int(c.abas.size())) << c.quantidade;
            for (int i = 0; i < abas->count(); ++i)
                EXPECT_EQ(abas->tabText(i), S(c.abas[std::size_t(i)])) << c.quantidade;
            // Each field lies inside its sheet.
            for (int i = 0; i < c.quantidade; ++i) {
                auto *e = campo<QLineEdit>(l, qPrintable(QStringLiteral("P%1").arg(i)));
                ASSERT_TRUE(e);
                EXPECT_LE(e->geometry().bottom(), painel->height() - abas->tabBar()->sizeHint().height())
                    << c.quantidade << " P" << i;
            }
        } else {
            EXPECT_EQ(campo<QLineEdit>(l, "P0")->parentWidget(), painel);
        }
        int parametros = 0;
        for (const auto &[n, o] : l->entradas)
            parametros += !n.startsWith(QLatin1Char('*'));
        EXPECT_EQ(parametros, c.quantidade);
        builder.PLiberaFiltros(l);
        EXPECT_TRUE(painel->children().isEmpty()) << c.quantidade;
    }
}

// Enter and Tab go from field to field across the sheets, bringing each sheet forward; Shift+Tab back.
TEST_F(MontaFiltros, TecladoAtravessaAsAbas)
{
    std::vector<DefinicaoParametro> linhas;
    for (int i = 0; i < 9; ++i)
        linhas.push_back(parametro(qPrintable(QStringLiteral("P%1").arg(i)), "T", "10", "Texto"));
    // A control of the window after the panel, as the generator's Imprimir is.
    auto *depois = new QLineEdit(&janela);
    depois->move(0, 200);
    depois->show();
    QWidget::setTabOrder(painel, depois);
    ListaFiltros *l = builder.FMontaFiltros(linhas, painel);
    auto *abas = campo<QTabWidget>(l, "*PageControl");
    ASSERT_TRUE(abas);
    campo<QLineEdit>(l, "P0")->setFocus();
    for (int i = 1; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), campo<QLineEdit>(l, qPrintable(QStringLiteral("P%1").arg(i))))
            << i;
    }
    EXPECT_EQ(abas->currentIndex(), 1);
    QTest::keyClicks(QApplication::focusWidget(), S("ANA"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), campo<QLineEdit>(l, "P5"));
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(campo<QLineEdit>(l, "P8")->text(), S("ANA"));
    // Enter on the last field leaves the fields for what follows the panel.
    campo<QLineEdit>(l, "P8")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), depois);
}

TEST_F(MontaFiltros, TiposTamanhosEPosicoes)
{
    ListaFiltros *l = builder.FMontaFiltros(
        {parametro("PCLIENTE", "C", "6", "Cliente", "CLIENTE"), parametro("PDATA", "D", "", "Data inicial"),
         parametro("PVALOR", "N", "2", "Valor mínimo"), parametro("PQTD", "N", "", "Quantidade"),
         parametro("PNOME", "T", "20", "Um nome bem mais comprido"), parametro("PLIVRE", "T", "", "Livre")},
        painel);
    auto *codigo = campo<QLineEdit>(l, "PCLIENTE");
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->maxLength(), 6);
    EXPECT_EQ(codigo->inputMask(), S("000000;_"));
    EXPECT_TRUE(campo<shell::EditorData>(l, "PDATA"));
    ASSERT_TRUE(campo<shell::EditorValor>(l, "PVALOR"));
    EXPECT_EQ(campo<shell::EditorValor>(l, "PVALOR")->casas(), 2);
    EXPECT_EQ(campo<shell::EditorValor>(l, "PQTD")->casas(), 0);
    EXPECT_EQ(campo<QLineEdit>(l, "PNOME")->maxLength(), 20);
    EXPECT_EQ(campo<QLineEdit>(l, "PLIVRE")->maxLength(), 32767); // an empty size: no limit
    // One column of fields right of the widest caption, rows 25 px apart, captions 4 px lower.
    const int esquerda = codigo->x();
    const QFontMetrics fm(painel->font());
    EXPECT_EQ(esquerda, fm.horizontalAdvance(S("Um nome bem mais comprido")) + 16);
    const char *nomes[] = {"PCLIENTE", "PDATA", "PVALOR", "PQTD", "PNOME", "PLIVRE"};
    for (int i = 0; i < 6; ++i) {
        auto *w = campo<QWidget>(l, nomes[i]);
        EXPECT_EQ(w->geometry(), QRect(esquerda, 4 + 25 * i, w->width(), 21)) << nomes[i];
        auto *rotulo = campo<QLabel>(l, qPrintable(S("*Label-") + S(nomes[i])));
        ASSERT_TRUE(rotulo) << nomes[i];
        EXPECT_EQ(rotulo->pos(), QPoint(8, 8 + 25 * i)) << nomes[i];
        // Nothing cut: the field shows its whole size in the form's font.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && e->maxLength() < 100) {
            EXPECT_GE(e->width(), fm.horizontalAdvance(QString(e->maxLength(), QLatin1Char('0'))))
                << nomes[i];
        }
    }
    // The pick list beside the code, to the panel's right margin; its rows and model are entries too.
    auto *lookup = campo<QComboBox>(l, "*Lookup-PCLIENTE");
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->geometry(), QRect(codigo->x() + codigo->width() + 2, 4, 700 - 8 - lookup->x(), 21));
    EXPECT_TRUE(campo<ConsultaLista>(l, "*Query-PCLIENTE"));
    EXPECT_TRUE(TFGRelMontaFiltros::FObjetoDaLista(l, S("*DataSource-PCLIENTE")));
    EXPECT_EQ(listasLidas, 1);
    EXPECT_EQ(TFGRelMontaFiltros::FNomeNaLista(l, codigo), S("PCLIENTE"));
    EXPECT_EQ(builder.FListaDoControle(lookup), l);
}

TEST_F(MontaFiltros, ConferenciasAoSairEMensagens)
{
    ListaFiltros *l = builder.FMontaFiltros(
        {parametro("PCLIENTE", "C", "6", "Cliente", "CLIENTE"), parametro("PLIVRE", "C", "", "Código livre"),
         parametro("PNOME", "T", "10", "Vendedor", "CLIENTE"), parametro("PDIA", "D", "", "Turno", "TURNOS"),
         parametro("PDATA", "D", "", "Data")},
        painel);
    const struct
    {
        const char *campo, *digitado, *mostrado, *mensagem;
    } casos[] = {
        {"PCLIENTE", "45", "000045", ""},
        {"PCLIENTE", "", "", ""},
        {"PCLIENTE", "47", "", "Código não encontrado!"},
        {"PLIVRE", "4A", "", "4A não é um código válido!"},
        {"PLIVRE", "0123", "0123", ""},
        {"PNOME", "000046", "000046", ""},
        {"PNOME", "BIA", "", "Vendedor não encontrado(a)!"},
        {"PDIA", "05/03/2024", "", "Data não encontrada!"},
        // A blank date is today's, which this list lacks: the field keeps the focus until a key is typed.
        {"PDIA", "", "", "Data não encontrada!"},
        {"PDIA", "4/3", "04/03/2024", ""},
        {"PDATA", "", "05/03/2024", ""},
        {"PDATA", "31/02/2024", "", "31/02/2024 não é uma data válida!"},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        auto *e = campo<QLineEdit>(l, c.campo);
        ASSERT_TRUE(e) << c.campo;
        e->setFocus();
        e->clear();
        if (*c.digitado)
            QTest::keyClicks(e, S(c.digitado));
        if (auto *d = qobject_cast<shell::EditorData *>(e); d && !*c.digitado)
            d->setText(S("  /  /    "));
        // Enter leaves the field: the check runs, and a refusal keeps the focus on it, emptied.
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(shell::textoDigitado(e), S(c.mostrado)) << c.campo << " " << c.digitado;
        EXPECT_EQ(mensagens.textos(), *c.mensagem ? QStringList{S(c.mensagem)} : QStringList())
            << c.campo << " " << c.digitado;
        if (*c.mensagem) {
            EXPECT_TRUE(e->hasFocus()) << c.campo << " " << c.digitado;
        }
    }

    // Before a run every field is checked again; the first refusal stops the pass.
    campo<QLineEdit>(l, "PCLIENTE")->setText(S("000099"));
    campo<QLineEdit>(l, "PNOME")->setText(S("ZZZ"));
    campo<QLineEdit>(l, "PDATA")->setFocus();
    mensagens.limpa();
    EXPECT_FALSE(builder.FValidaFiltros(l));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código não encontrado!")});
    EXPECT_EQ(campo<QLineEdit>(l, "PCLIENTE")->text(), QString());
    mensagens.limpa();
    EXPECT_FALSE(builder.FValidaFiltros(l));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Vendedor não encontrado(a)!")});
    mensagens.limpa();
    EXPECT_TRUE(builder.FValidaFiltros(l));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(MontaFiltros, ListaSegueOCodigoEPreencheOCampo)
{
    ListaFiltros *l = builder.FMontaFiltros({parametro("PCLIENTE", "C", "6", "Cliente", "CLIENTE"),
                                             parametro("PPRECO", "N", "2", "Preço", "PRECOS"),
                                             parametro("PNOME", "T", "0", "Nome")},
                                            painel);
    auto *codigo = campo<QLineEdit>(l, "PCLIENTE");
    auto *lista = campo<QComboBox>(l, "*Lookup-PCLIENTE");
    // Shown in name order, each row keeping its key.
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(0), S("ANA"));
    EXPECT_EQ(lista->currentIndex(), -1);
    codigo->setFocus();
    QTest::keyClicks(codigo, S("46"));
    EXPECT_EQ(lista->currentText(), S("BIA"));
    QTest::keyClick(codigo, Qt::Key_Backspace);
    QTest::keyClick(codigo, Qt::Key_Backspace);
    EXPECT_EQ(lista->currentIndex(), -1);
    // Entering the list with no key drops it on its first row; a pick fills the code.
    builder.LookupEnter(lista);
    EXPECT_EQ(lista->currentText(), S("ANA"));
    lista->setCurrentIndex(1);
    builder.LookupClick(lista);
    EXPECT_EQ(codigo->text(), S("000046"));
    // Leaving the list checks its field as leaving the field would.
    codigo->setText(S("000047"));
    builder.LookupExit(lista);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código não encontrado!")});
    // A number field takes the key's value.
    auto *precos = campo<QComboBox>(l, "*Lookup-PPRECO");
    precos->setCurrentIndex(0);
    builder.LookupClick(precos);
    EXPECT_EQ(campo<shell::EditorValor>(l, "PPRECO")->valor(), D("3.50"));
}

TEST_F(MontaFiltros, ValoresPorTipo)
{
    ListaFiltros *l = builder.FMontaFiltros(
        {parametro("PCOD", "C", "6", "Código"), parametro("PREAL", "N", "2", "Real"),
         parametro("PINT", "N", "0", "Inteiro"), parametro("PDATA", "D", "", "Data"),
         parametro("PVAZIA", "D", "", "Vazia"), parametro("PTEXTO", "T", "10", "Texto")},
        painel);
    campo<QLineEdit>(l, "PCOD")->setText(S("45"));
    campo<QLineEdit>(l, "PREAL")->setText(S("12,345"));
    campo<QLineEdit>(l, "PINT")->setText(S("7,9"));
    campo<shell::EditorData>(l, "PDATA")->defineValor(QDate(2024, 3, 1));
    campo<QLineEdit>(l, "PTEXTO")->setText(S("ANA"));
    ASSERT_TRUE(builder.FValidaFiltros(l)); // the blank date stays blank only until checked
    campo<shell::EditorData>(l, "PVAZIA")->setText(S("  /  /    "));
    const ValoresParametros v = builder.FValoresFiltros(l);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], std::make_pair(S("PCOD"), db::Valor(S("000045"))));
    EXPECT_EQ(v[1].first, S("PREAL"));
    EXPECT_TRUE(std::holds_alternative<double>(v[1].second));
    EXPECT_EQ(v[2], std::make_pair(S("PINT"), db::Valor(std::int64_t(7))));
    EXPECT_EQ(v[3], std::make_pair(S("PDATA"), db::Valor(QDateTime(QDate(2024, 3, 1), QTime(0, 0)))));
    EXPECT_TRUE(db::ehNulo(v[4].second)); // a blank date is a parameter left blank
    EXPECT_EQ(v[5], std::make_pair(S("PTEXTO"), db::Valor(S("ANA"))));
    // As filter values: the blank date switches its condition off, the others are written.
    EXPECT_EQ(FValorFiltroLayout(2, S("PVAZIA"), v), QString());
    EXPECT_EQ(FValorFiltroLayout(2, S("pdata"), v), S("03/01/2024"));
    EXPECT_EQ(FValorFiltroLayout(2, S("PCOD"), v), S("'000045'"));
}

TEST_F(MontaFiltros, ListaQueNaoAbreELayoutsSeguidos)
{
    ListaFiltros *primeiro =
        builder.FMontaFiltros({parametro("PCLIENTE", "C", "6", "Cliente", "CLIENTE")}, painel);
    EXPECT_EQ(primeiro->numero, 1);
    // A pick list that cannot be read leaves nothing of that layout.
    try {
        builder.FMontaFiltros({parametro("PA", "T", "5", "A"), parametro("PB", "C", "3", "B", "FALTA")},
                              painel);
        FAIL() << "built a pick list over a missing table";
    } catch (const ErroDefinicao &e) {
        EXPECT_EQ(e.mensagem(), S("A lista do parâmetro PB não foi aberta: a tabela FALTA não existe."));
    }
    int filhos = 0;
    for (QObject *o : painel->children())
        filhos += builder.FListaDoControle(o) != primeiro ? 1 : 0;
    EXPECT_EQ(filhos, 0);
    // The next layout's fields carry their own number, so each handler finds its own list.
    ListaFiltros *segundo =
        builder.FMontaFiltros({parametro("PCLIENTE", "C", "6", "Outro", "CLIENTE")}, painel);
    EXPECT_EQ(segundo->numero, 2);
    auto *c2 = campo<QLineEdit>(segundo, "PCLIENTE");
    QPointer<QLineEdit> c1 = campo<QLineEdit>(primeiro, "PCLIENTE");
    c2->setText(S("46"));
    builder.CodigoExit(c2);
    EXPECT_EQ(c2->text(), S("000046"));
    EXPECT_EQ(c1->text(), QString());
    builder.PLiberaFiltros(primeiro);
    EXPECT_TRUE(c1.isNull());
    EXPECT_EQ(builder.FListaDoControle(c2), segundo);
}

} // namespace
