// The read-only list screen of a description: the branch's rows of its query, the current row and the
// notes kept over a refresh, actions by key, Enter and button, Esc closing, and the description's check.
#include "shell/cadastro/ListaConsulta.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmListaConsulta.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Waiting rows of two branches; a row shows its name in capitals and a column its actions fill.
const DescricaoListaConsulta &listaFila()
{
    static const DescricaoListaConsulta d = [] {
        DescricaoListaConsulta d;
        d.nomeForm = S("FListaFila");
        d.titulo = S("Fila");
        d.consulta = S("SELECT CODIGO, NOME FROM FILA_TESTE WHERE CODEMPRESA = :PCODEMPRESA ORDER BY CODIGO");
        d.chave = {S("CODIGO")};
        d.colunas = {
            {S("Código"), S("CODIGO")},
            {S("Nome"), S("NOME"), {}, [](const db::Linha &l) { return l.texto(u"NOME").toUpper(); }},
            {S("Resultado")}};
        d.acoes = {{S("BtMarcar"), S("&Marcar"), 5}, {S("BtSempre"), S("&Sempre"), 7, false}};
        d.acaoEnter = S("BtMarcar");
        d.textoVazio = S("Fila vazia.");
        d.textoQuantidade = [](int n) { return S("%1 na fila.").arg(n); };
        return d;
    }();
    return d;
}

QStringList linhas(const QTableWidget *g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList c;
        for (int j = 0; j < g->columnCount(); ++j)
            c << (g->item(i, j) ? g->item(i, j)->text() : QString());
        r << c.join(u'|');
    }
    return r;
}

class ListaConsulta : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    MensageiroGravador mensagens;

    void SetUp() override
    {
        teste::aplicacao();
        cx->executarDireto(
            S("CREATE TABLE FILA_TESTE (CODEMPRESA CHAR(2), CODIGO INTEGER, NOME VARCHAR(20))"));
        for (const char *sql : {"INSERT INTO FILA_TESTE VALUES ('01', 1, 'ana')",
                                "INSERT INTO FILA_TESTE VALUES ('01', 2, 'bia')",
                                "INSERT INTO FILA_TESTE VALUES ('01', 3, 'caio')",
                                "INSERT INTO FILA_TESTE VALUES ('02', 4, 'davi')"})
            cx->executar(S(sql));
    }
};

} // namespace

// The branch's rows only; a refresh (F6) reads what another station changed, keeps the current row by its
// key and the notes of the rows still listed, and drops those of the rows gone.
TEST_F(ListaConsulta, AtualizarMantemLinhaAtualENotas)
{
    TFrmListaConsulta f(listaFila(), *cx, S("01"));
    f.show();
    EXPECT_EQ(f.Modo(), ModoTela::Consulta);
    EXPECT_EQ(linhas(f.grade()), (QStringList{S("1|ANA|"), S("2|BIA|"), S("3|CAIO|")}));
    EXPECT_EQ(f.rotuloSituacao()->text(), S("3 na fila."));
    EXPECT_EQ(f.botaoAtualizar()->text(), S("F6 &Atualizar"));
    f.grade()->selectRow(1);
    f.anota(S("2"), 2, S("marcada"));
    f.anota(S("3"), 2, S("também"));
    EXPECT_EQ(linhas(f.grade()).value(1), S("2|BIA|marcada"));

    auto outra = banco.conectar();
    outra->executar(S("INSERT INTO FILA_TESTE VALUES ('01', 0, 'zeca')"));
    outra->executar(S("DELETE FROM FILA_TESTE WHERE CODIGO = 3"));
    QTest::keyClick(f.grade(), Qt::Key_F6);
    EXPECT_EQ(linhas(f.grade()), (QStringList{S("0|ZECA|"), S("1|ANA|"), S("2|BIA|marcada")}));
    EXPECT_EQ(f.chaveAtual(), S("2"));
    EXPECT_EQ(f.textoAtual(1), S("BIA"));

    // Back in the list, row 3 is a new one: the note it had went with it.
    outra->executar(S("INSERT INTO FILA_TESTE VALUES ('01', 3, 'caio')"));
    f.PAtualiza();
    EXPECT_EQ(linhas(f.grade()).value(3), S("3|CAIO|"));

    // Emptied: the empty text, the actions that need rows disabled, no current row.
    outra->executar(S("DELETE FROM FILA_TESTE"));
    f.botaoAtualizar()->click();
    EXPECT_EQ(f.grade()->rowCount(), 0);
    EXPECT_EQ(f.rotuloSituacao()->text(), S("Fila vazia."));
    EXPECT_FALSE(f.botaoAcao(S("BtMarcar"))->isEnabled());
    EXPECT_TRUE(f.botaoAcao(S("BtSempre"))->isEnabled());
    EXPECT_EQ(f.chaveAtual(), QString());
}

// An action runs from its key, its button and (the Enter action) Enter or a double click on a row, on the
// current row; a disabled one from none; what it lets escape is told, the list kept; Esc closes.
TEST_F(ListaConsulta, AcoesPorTeclaEnterEEsc)
{
    auto *f = new TFrmListaConsulta(listaFila(), *cx, S("01"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    QStringList feitas;
    f->ligaAcao(S("BtMarcar"), [&] { feitas << S("marcar ") + f->chaveAtual(); });
    f->ligaAcao(S("BtSempre"), [&] {
        feitas << S("sempre");
        throw ErroNegocio(S("Não foi possível."));
    });
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_EQ(QApplication::focusWidget(), f->grade());
    f->grade()->selectRow(2);
    QTest::keyClick(f->grade(), Qt::Key_F5);
    f->grade()->selectRow(0);
    QTest::keyClick(f->grade(), Qt::Key_Return);
    f->botaoAcao(S("BtMarcar"))->click();
    QTest::keyClick(f->grade(), Qt::Key_F7);
    EXPECT_EQ(feitas, (QStringList{S("marcar 3"), S("marcar 1"), S("marcar 1"), S("sempre")}));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens().back().tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Fila"));
    EXPECT_EQ(mensagens.mensagens().back().texto, S("Não foi possível."));
    EXPECT_EQ(f->grade()->rowCount(), 3);

    // A disabled action answers neither its key nor Enter.
    feitas.clear();
    f->botaoAcao(S("BtMarcar"))->setEnabled(false);
    QTest::keyClick(f->grade(), Qt::Key_F5);
    QTest::keyClick(f->grade(), Qt::Key_Return);
    EXPECT_EQ(feitas, QStringList());

    QPointer<TFrmListaConsulta> aberta = f;
    QTest::keyClick(f->grade(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull() || !aberta->isVisible());
    delete aberta.data();
}

// A size and widths saved narrower than the columns need (an older layout, another screen): the window
// grows to show every column, the last one's title whole, with no sideways scrolling.
TEST_F(ListaConsulta, TamanhoSalvoEstreitoCresce)
{
    QTemporaryDir pasta;
    const QString antes = TFrmBasico::caminhoEstadoJanelas();
    TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(S("Brisolt.ini"));
    {
        QFile ini(TFrmBasico::caminhoEstadoJanelas());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[FListaFila]\nLargura=120\nAltura=300\nGrade.Colunas=80,80,900\n");
    }
    TFrmListaConsulta f(listaFila(), *cx, S("01"));
    f.show();
    QCoreApplication::processEvents();
    TFrmBasico::caminhoEstadoJanelas() = antes;
    const int titulo = f.grade()->fontMetrics().horizontalAdvance(S("Resultado"));
    EXPECT_GE(f.grade()->columnWidth(2), titulo);
    EXPECT_LE(f.grade()->horizontalHeader()->length(), f.grade()->viewport()->width());
    EXPECT_EQ(f.height(), 300); // the saved height kept
}

TEST(ListaConsultaDescricao, ErrosDaDescricao)
{
    struct Caso
    {
        const char *nome;
        std::function<void(DescricaoListaConsulta &)> muda;
        QStringList erros;
    };
    const std::vector<Caso> casos = {
        {"a da fila", [](DescricaoListaConsulta &) {}, {}},
        {"tecla repetida",
         [](DescricaoListaConsulta &d) { d.acoes[1].tecla = 6; },
         {S("BtSempre: F6 já usada")}},
        {"tecla que não existe",
         [](DescricaoListaConsulta &d) { d.acoes[0].tecla = 13; },
         {S("BtMarcar: F13 não existe")}},
        {"Enter sem ação",
         [](DescricaoListaConsulta &d) { d.acaoEnter = S("BtOutro"); },
         {S("Enter: BtOutro não é uma ação da lista")}},
        {"sem chave nem título",
         [](DescricaoListaConsulta &d) {
             d.chave.clear();
             d.colunas[2].titulo.clear();
         },
         {S("coluna 3 sem título"), S("sem chave")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DescricaoListaConsulta d = listaFila();
        c.muda(d);
        EXPECT_EQ(FVerificaListaConsulta(d), c.erros);
    }
}
