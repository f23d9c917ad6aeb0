#include "security/HashSenha.h"
#include "security/ui/PermissoesUsuario.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

// Runs `passo` once the dialog's modal loop is running.
template <class Dialogo> void quandoAberto(Dialogo &d, std::function<void()> passo)
{
    QTimer::singleShot(0, &d, [passo = std::move(passo)] { passo(); });
}

struct BancoComTipos
{
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    BancoComTipos()
    {
        cx->executarDireto("CREATE TABLE TIPOVENDA_T (CODTVENDA VARCHAR(4), DESCRICAO VARCHAR(40))");
        for (const char *v : {"('0001', 'A vista')", "('0002', 'A prazo')", "('0003', 'Cartão')"})
            cx->executar(QStringLiteral("INSERT INTO TIPOVENDA_T VALUES ") + QString::fromUtf8(v));
    }
};

int linhaDe(QTableWidget *g, const QString &codigo)
{
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 1)->text() == codigo)
            return i;
    return -1;
}

} // namespace

TEST(MultiSelecao, OrdemDaEscolhaEDuplaAlternancia)
{
    teste::aplicacao();
    BancoComTipos b;
    TFDlgMultiSelecao d(*b.cx);
    d.carrega(FSqlSelecaoCodigos("TIPOVENDA_T", "CODTVENDA", "DESCRICAO", {}), "Seleção de Tipos de Venda",
              "0002");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleção de Tipos de Venda"));
    ASSERT_EQ(d.GridDados()->rowCount(), 3);
    EXPECT_FALSE(d.GridDados()->item(linhaDe(d.GridDados(), "0002"), 0)->text().isEmpty());
    d.alterna(linhaDe(d.GridDados(), "0003"));
    d.alterna(linhaDe(d.GridDados(), "0001"));
    d.alterna(linhaDe(d.GridDados(), "0001")); // twice: out again
    d.alterna(linhaDe(d.GridDados(), "0001"));
    // Codes kept from the current value first, then in the order chosen.
    EXPECT_EQ(d.resultado(), QStringLiteral("0002/0003/0001"));
    EXPECT_TRUE(d.GridDados()->item(linhaDe(d.GridDados(), "0003"), 0)->text().size() > 0);
}

TEST(MultiSelecao, CanceladoDevolveOValorAtualEOkVazioDevolveVazio)
{
    teste::preparaDialogoModal();
    BancoComTipos b;
    const QString sql = FSqlSelecaoCodigos("TIPOVENDA_T", "CODTVENDA", "DESCRICAO", "CODTVENDA <> '0003'");
    {
        TFDlgMultiSelecao d(*b.cx);
        QString resultado = "x";
        quandoAberto(d, [&] {
            EXPECT_EQ(d.GridDados()->rowCount(), 2); // the filter is applied
            d.alterna(0);
            d.alterna(1);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        d.PExecuta(sql, "t", resultado, "0001/0002");
        EXPECT_EQ(resultado, QStringLiteral("0001/0002"));
    }
    {
        TFDlgMultiSelecao d(*b.cx);
        QString resultado = "x";
        quandoAberto(d, [&] {
            EXPECT_TRUE(d.Selecionados().isEmpty());
            d.findChild<QPushButton *>("btOk")->click();
        });
        d.PExecuta(sql, "t", resultado, "");
        EXPECT_TRUE(resultado.isEmpty());
    }
    {
        // Enter and Space on the grid toggle the current row.
        TFDlgMultiSelecao d(*b.cx);
        QString resultado;
        quandoAberto(d, [&] {
            d.GridDados()->setFocus();
            d.GridDados()->setCurrentCell(1, 1);
            QTest::keyClick(d.GridDados(), Qt::Key_Space);
            d.GridDados()->setCurrentCell(0, 1);
            QTest::keyClick(d.GridDados(), Qt::Key_Return);
            d.findChild<QPushButton *>("btOk")->click();
        });
        d.PExecuta(sql, "t", resultado, "");
        EXPECT_EQ(resultado, QStringLiteral("0002/0001"));
    }
}

TEST(SelecaoPrecos, MarcasEResultado)
{
    teste::preparaDialogoModal();
    {
        TFSelecaoAvulso d;
        QString r;
        quandoAberto(d, [&] {
            d.marcaTodos(false);
            d.ListItens()->item(1)->setCheckState(Qt::Checked);
            d.ListItens()->item(4)->setCheckState(Qt::Checked);
            QTest::keyClick(&d, Qt::Key_Return);
        });
        d.PExecuta("1/2/3/4/C/", r);
        EXPECT_EQ(r, QStringLiteral("2/C"));
    }
    {
        // Cancelled: the current value comes back in its normalised form.
        TFSelecaoAvulso d;
        QString r;
        quandoAberto(d, [&] {
            d.ListItens()->item(0)->setCheckState(Qt::Unchecked);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        d.PExecuta("1/2/3/4/C/", r);
        EXPECT_EQ(r, QStringLiteral("1/2/3/4/C"));
    }
    {
        TFSelecaoAvulso d;
        QString r = "x";
        quandoAberto(d, [&] {
            d.marcaTodos(false);
            d.accept();
        });
        d.PExecuta("3", r);
        EXPECT_TRUE(r.isEmpty());
    }
}

TEST(OperacoesPorUsuario, EscolhaMarcadorEGravacao)
{
    teste::aplicacao();
    iteracoesHashSenha() = 10;
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('001', 'Venda', 'S')");
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('002', 'Revenda', 'S')");
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('009', 'Inativa', 'N')");
    cx->executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('002', 'ANA')");
    CadastroUsuarios cad(*cx, "PST");

    TFDlgTpOperUsua d;
    d.PCarregaOperacoes(cad, "ana");
    ASSERT_EQ(d.GridDados()->rowCount(), 2);
    EXPECT_TRUE(d.GridDados()->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(d.GridDados()->item(1, 0)->text().isEmpty());
    d.confirma(); // Ok without a toggle: nothing to write
    EXPECT_FALSE(d.escolha().has_value());

    d.alterna(1); // the last mark goes: the "none" marker at once
    EXPECT_EQ(d.Selecionadas(), QStringList{"XXX"});
    EXPECT_EQ(d.escolha(), QStringList{});
    d.PCarregaOperacoes(cad, "ANA"); // reopened in the same edit: the choice survives
    EXPECT_TRUE(d.GridDados()->item(1, 0)->text().isEmpty());

    d.alterna(0);
    d.confirma();
    EXPECT_EQ(d.escolha(), QStringList{"001"});

    // The register writes the choice with the user.
    GravacaoUsuario g;
    g.inclusao = true;
    g.dados.usuario = "ANA";
    g.senha = "X";
    g.tipoAcesso = AcessoTotal;
    g.operacoes = d.escolha();
    cad.grava(g);
    const auto r = cx->consultar("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = 'ANA'");
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r[0].texto(u"CODOPER").trimmed(), QStringLiteral("001"));
}

TEST(OperacoesPorUsuario, SemTiposNaoAlterna)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    CadastroUsuarios cad(*cx, "PST");
    TFDlgTpOperUsua d;
    d.PCarregaOperacoes(cad, "ANA");
    EXPECT_FALSE(d.TemOperacoes());
    d.alterna(0);
    EXPECT_TRUE(d.Selecionadas().isEmpty());
}

TEST(ReplicacaoLista, MarcasFicamNosDados)
{
    teste::preparaDialogoModal();
    std::vector<LinhaPermissao> dados{{"", "BIA"}, {"", "CAIO"}, {"", "ZECA"}};
    TFrmPermUsua d;
    quandoAberto(d, [&] {
        QTableWidget *g = d.DBGPermissao();
        EXPECT_EQ(g->rowCount(), 3);
        d.alterna(0);
        d.alterna(0); // twice: "D"
        d.alterna(2);
        g->setFocus();
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Space);
        g->setCurrentCell(2, 0);
        QTest::keyClick(g, Qt::Key_Down); // the last row: no new row
        EXPECT_EQ(g->rowCount(), 3);
        d.close(); // however it closes, the marks stay
    });
    d.PExecuta(dados);
    EXPECT_EQ(dados[0].marcador, QStringLiteral("D"));
    EXPECT_EQ(FMarcados(dados), (QStringList{"CAIO", "ZECA"}));

    d.mostra(dados);
    d.marcaTodos(false);
    EXPECT_TRUE(FMarcados(dados).isEmpty());
    d.marcaTodos(true);
    EXPECT_EQ(FMarcados(dados).size(), 3);
}
