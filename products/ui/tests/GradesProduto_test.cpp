#include "products/ui/Classificacao.h"
#include "products/ui/GradesProduto.h"
#include "products/ui/PesqProduto.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace produtos;
using namespace Qt::Literals::StringLiterals;

namespace {

// Product 000001 common (grades 0001 AZUL with a link to deduct, 0002 VERDE offered), 000002
// without grades, 000003 composite (sub-grades 01 P, 02 M, 03 G / 10 CURTA, 11 LONGA).
class GradesProdutoFormTest : public teste::FormTeste<shell::TFrmBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *s :
             {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'OLEO', 0)",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'CALCA', 3)",
              "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
              "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')",
              "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000001', '0001', '0110')",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'G', 1)",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'CURTA', 2)",
              "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('11', 'LONGA', 2)"})
            conexao->executarDireto(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        shell::globais().UsarIntegracao = false;
        teste::FormTeste<shell::TFrmBasico>::TearDown();
    }
    // What the product form hands over for product 000001.
    static ContextoProduto camisa()
    {
        ContextoProduto ctx;
        ctx.CodProd = QStringLiteral("000001");
        ctx.Descricao = QStringLiteral("CAMISA");
        ctx.TipoGrade = 1;
        return ctx;
    }
    QStringList linhas(const char *sql)
    {
        QStringList s;
        for (const db::Linha &l : conexao->consultar(QString::fromUtf8(sql))) {
            QStringList campos;
            for (int i = 0; i < l.quantidade(); ++i)
                campos << db::paraTexto(l.valor(i)).trimmed();
            s << campos.join(u'|');
        }
        return s;
    }
    static QStringList coluna(const QTableWidget *g, int c)
    {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l)
            r << (g->item(l, c) ? g->item(l, c)->text() : QString());
        return r;
    }
    static void marca(QListWidget *l, std::initializer_list<int> itens)
    {
        for (int i : itens)
            l->item(i)->setCheckState(Qt::Checked);
    }

    teste::BancoTeste banco;
};

// Both items open their forms, and their access follows the level kept for them like any item.
TEST_F(GradesProdutoFormTest, ItensDoMenu)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Cad00009", "&Definir grades para os produtos", "FProdGrade", "produtos::TFProdGrade", nullptr},
        {"Cad00010", "Definição Automatica", "FDefAut", "produtos::TFDefAut", nullptr},
    });
    const shell::ResultadoAcesso semAcesso = shell::FPassoAcesso(
        [](const QString &item) { return item == u"Cad00009" || item == u"Cad00010" ? u"0"_s : u"1"_s; },
        false);
    EXPECT_FALSE(semAcesso.habilitadoItem(QStringLiteral("Cad00009")));
    EXPECT_FALSE(semAcesso.habilitadoItem(QStringLiteral("Cad00010")));
}

// From the menu: a code typed without zeros, a grade added with Enter, prices and bar codes
// checked in the grid, F12 rewriting the rows with their integration rows and the kept link.
TEST_F(GradesProdutoFormTest, ProdutoXGradeAvulso)
{
    shell::globais().UsarIntegracao = true;
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0003', 'ROXO')"));
    auto *f = new TFProdGrade;
    abre(f);
    f->CodProd->setFocus();
    chave("77");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Produto não cadastrado!")});
    mensagens.limpa();
    chave("2");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Produto sem grade!")});
    mensagens.limpa();
    chave("1");
    EXPECT_EQ(f->CodProd->text(), QStringLiteral("000001 - CAMISA"));
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});
    ASSERT_EQ(f->ListaGrade->count(), 2);
    EXPECT_EQ(f->ListaGrade->item(0)->text(), QStringLiteral("0002 - VERDE"));
    EXPECT_EQ(QApplication::focusWidget(), f->ListaGrade);
    tecla(Qt::Key_Return); // one grade per Enter
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList({QStringLiteral("0001"), QStringLiteral("0002")}));
    ASSERT_EQ(f->ListaGrade->count(), 1);
    EXPECT_EQ(f->ListaGrade->item(0)->text(), QStringLiteral("0003 - ROXO"));

    f->GridSelec->item(1, 3)->setText(QStringLiteral("-1"));
    f->GridSelec->item(0, 2)->setText(QString(21, u'7'));
    EXPECT_EQ(mensagens.textos(),
              QStringList({S("O Preço da grade 0002 deve ser maior que 0(Zero)!"),
                           S("Atenção: O código de barra informado possui mais de 20 caracteres.")}));
    EXPECT_EQ(f->GridSelec->item(1, 3)->text(), QString());
    EXPECT_EQ(f->GridSelec->item(0, 2)->text(), QString(20, u'7'));
    f->GridSelec->item(1, 3)->setText(QStringLiteral("0"));
    EXPECT_EQ(f->GridSelec->item(1, 3)->text(), QStringLiteral("0,00"));
    mensagens.limpa();
    tecla(Qt::Key_F12);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(
        linhas("SELECT CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR FROM PRODGRADE ORDER BY CODGRADE"),
        QStringList({S("0001|77777777777777777777|0.0000|0110"), S("0002||0.0000|")}));
    EXPECT_EQ(linhas("SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'PRODGRADE' ORDER BY ACAO, CHAVE"),
              QStringList({S("E|000001;0001"), S("I|000001;0001"), S("I|000001;0002")}));
    EXPECT_TRUE(f->CodProd->isEnabled()); // ready for the next product
}

// Enter on an empty code opens the product search: a choice fills the code and goes on as a
// typed one, giving up leaves the code empty with nothing shown. The automatic grades likewise.
TEST_F(GradesProdutoFormTest, CodigoVazioAbreAPesquisa)
{
    conexao->executarDireto(u"UPDATE PRODUTO SET ATIVO = 'S'"_s);
    // Acts once the search is up (it opens inside the key press, modal).
    auto escolhe = [](const char *texto) {
        auto *espera = new QTimer;
        espera->setInterval(10);
        QObject::connect(espera, &QTimer::timeout, [espera, texto] {
            if (!FPesqProduto() || !FPesqProduto()->isVisible())
                return;
            espera->stop();
            espera->deleteLater();
            if (!texto) {
                FPesqProduto()->reject();
                return;
            }
            FPesqProduto()->ProcuraPor->button(0)->setChecked(true);
            FPesqProduto()->EdtDescProd->setFocus();
            FPesqProduto()->EdtDescProd->setText(QString::fromUtf8(texto));
            QTest::keyClick(FPesqProduto()->EdtDescProd, Qt::Key_Return);
            ASSERT_EQ(FPesqProduto()->DbGridPesquisaProd->rowCount(), 1);
            QTest::keyClick(FPesqProduto()->DbGridPesquisaProd, Qt::Key_Return);
        });
        espera->start();
    };
    auto reativa = [](QWidget *janela, QWidget *campo) {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
        campo->setFocus();
    };
    auto *f = new TFProdGrade;
    abre(f);
    f->CodProd->setFocus();
    escolhe(nullptr);
    tecla(Qt::Key_Return);
    EXPECT_EQ(f->CodProd->text(), QString());
    EXPECT_TRUE(f->CodProd->isEnabled());
    // The Enter that opened the search moves nothing once it is left: the code field keeps the
    // keyboard (the window is not active again yet while the key finishes).
    EXPECT_EQ(f->focusWidget(), f->CodProd);
    reativa(f, f->CodProd); // the offscreen platform gives the window no focus back
    escolhe("CAMISA");
    tecla(Qt::Key_Return);
    EXPECT_EQ(f->CodProd->text(), u"000001 - CAMISA"_s);
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{u"0001"_s});
    EXPECT_EQ(FPesqProduto(), nullptr) << "the search is freed once it has answered";
    f->close();

    auto *d = new TFDefAut;
    abre(d);
    d->CodProd->setFocus();
    escolhe("CALCA");
    tecla(Qt::Key_Return);
    EXPECT_EQ(d->CodProd->text(), u"000003"_s);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// A grade moved in another branch does not leave the list.
TEST_F(GradesProdutoFormTest, GradeComMovimentoFica)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, DOCUMENTO) VALUES ('09', '000001', '0001', '2026-01-02', 'C', '00000001', 'S', '1')"));
    auto *f = new TFProdGrade;
    abre(f);
    f->CodProd->setFocus();
    chave("1");
    f->GridSelec->setCurrentCell(0, 0);
    f->GridSelec->setFocus();
    tecla(Qt::Key_Delete);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Atenção!\rExite movimentação para a grade 0001")));
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});

    // Removing all: No at the moved grade removes nothing; Yes keeps only it.
    f->ListaGrade->setCurrentRow(0);
    f->LancarClick();
    mensagens.limpa();
    mensagens.resposta = false;
    f->VoltarTodosClick();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].endsWith(S("\rDeseja continuar excluindo as outras grades?")));
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList({QStringLiteral("0001"), QStringLiteral("0002")}));
    mensagens.resposta = true;
    f->VoltarTodosClick();
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});

    // A composite grade moved: removing them all asks in that list's own words.
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0110')"));
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, DOCUMENTO) VALUES ('09', '000003', '0110', '2026-01-02', 'C', '00000001', 'S', '2')"));
    f->btNovoClick();
    f->CodProd->setFocus();
    chave("3");
    EXPECT_EQ(coluna(f->GridGP, 0), QStringList{QStringLiteral("0110")});
    mensagens.limpa();
    mensagens.resposta = false;
    f->btVoltaTodosSubClick();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(
        mensagens.textos()[0].startsWith(S("Atenção!\rExiste movimentação para a grade 0110\rdo produto ")))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(coluna(f->GridGP, 0), QStringList{QStringLiteral("0110")});
}

// From the product form only the working set changes, even when every grade is removed; giving
// up every stored grade is asked first, and No puts the set back on screen, the screen open.
TEST_F(GradesProdutoFormTest, ProdutoXGradeDoFormProduto)
{
    ConjuntoGrades conjunto;
    conjunto.carrega(*conexao, QStringLiteral("000001"));
    ContextoProduto ctx = camisa();
    auto *f = new TFProdGrade(conjunto, ctx);
    abre(f);
    EXPECT_FALSE(f->CodProd->isEnabled());
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});
    const QStringList pergunta{
        S("Atenção!\rVocê está excluindo todas as grades do produto 000001 - CAMISA.\rConfirmar esta ação?")};
    f->GridSelec->setCurrentCell(0, 0);
    f->VoltarClick();
    mensagens.resposta = false;
    f->btOkClick();
    EXPECT_EQ(mensagens.textos(), pergunta);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});
    EXPECT_EQ(conjunto.GradesSelecionadas, QStringList{QStringLiteral("0001")});

    mensagens.limpa();
    f->GridSelec->setCurrentCell(0, 0);
    f->VoltarClick();
    mensagens.resposta = true;
    f->btOkClick();
    EXPECT_EQ(mensagens.textos(), pergunta);
    EXPECT_TRUE(conjunto.GradesSelecionadas.isEmpty());
    EXPECT_TRUE(conjunto.GradesBaixar.vazia()); // the removed grade's pair goes with it
    EXPECT_EQ(linhas("SELECT CODGRADE FROM PRODGRADE"), QStringList{QStringLiteral("0001")});

    // A product with no grade stored has nothing to give up: no question.
    mensagens.limpa();
    ConjuntoGrades vazio;
    ContextoProduto oleo;
    oleo.CodProd = QStringLiteral("000002");
    oleo.Descricao = QStringLiteral("OLEO");
    oleo.TipoGrade = 1;
    auto *g = new TFProdGrade(vazio, oleo);
    abre(g);
    g->btOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_TRUE(vazio.GradesSelecionadas.isEmpty());
}

// Shown by a product form that only consults: nothing can be moved or confirmed.
TEST_F(GradesProdutoFormTest, ProdutoXGradeSomenteLeitura)
{
    ConjuntoGrades conjunto;
    conjunto.carrega(*conexao, QStringLiteral("000001"));
    ContextoProduto ctx = camisa();
    ctx.SomenteLeitura = true;
    auto *f = new TFProdGrade(conjunto, ctx);
    abre(f);
    EXPECT_FALSE(f->btOk->isEnabled());
    f->ListaGrade->setCurrentRow(0);
    f->ListaGrade->setFocus();
    tecla(Qt::Key_Return);
    f->GridSelec->setCurrentCell(0, 0);
    f->VoltarClick();
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList{QStringLiteral("0001")});
    EXPECT_EQ(conjunto.GradesSelecionadas, QStringList{QStringLiteral("0001")});
}

TEST_F(GradesProdutoFormTest, GradeCompostaRecusada)
{
    auto *f = new TFProdGrade;
    abre(f);
    f->CodProd->setFocus();
    chave("3");
    mensagens.limpa(); // the hint about the automatic definition
    for (int vez = 0; vez < 2; ++vez) {
        f->Lista1->setCurrentRow(1);
        f->Lista1->setFocus();
        tecla(Qt::Key_Return); // takes 02 M, goes to the second list
        f->Lista2->setCurrentRow(0);
        tecla(Qt::Key_Return); // takes 10 CURTA
        EXPECT_EQ(f->Resultado->text(), QStringLiteral("0210 - M CURTA"));
        tecla(Qt::Key_Return);
    }
    EXPECT_EQ(mensagens.textos(), QStringList{S("Grade já selecionada!")});
    mensagens.limpa();
    // Only the first half taken: no composite grade.
    f->Lista1->setCurrentRow(0);
    f->btLancarSubClick(f->Lista1);
    f->btLancaResultadoClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Grade inválida!")});
    EXPECT_EQ(coluna(f->GridGP, 0), QStringList{QStringLiteral("0210")});
    EXPECT_EQ(coluna(f->GridGP, 1), QStringList{QStringLiteral("M CURTA")});
}

// 3 x 2 ticked sub-grades give 6 rows; a stored pair is skipped with its warning; only stored
// pairs are refused; Ok keeps the stored rows and their links.
TEST_F(GradesProdutoFormTest, DefinicaoAutomatica)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000003', '0211', '0001')"));
    auto *f = new TFDefAut;
    abre(f);
    f->CodProd->setFocus();
    chave("1");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("As relações só podem ser feitas para produtos com grade composta!")});
    mensagens.limpa();
    f->CodProd->clear();
    chave("3");
    EXPECT_EQ(f->MostraProduto->text(), QStringLiteral("CALCA"));
    EXPECT_EQ(coluna(f->GridDuplicado, 0), QStringList{QStringLiteral("0211")});
    f->BtOKClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhuma Grade foi selecionada!")});
    mensagens.limpa();

    // Lists by description: G, M, P and CURTA, LONGA.
    marca(f->ListaInicial, {0, 1, 2});
    marca(f->ListaFinal, {0, 1});
    f->BtSelecionarClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Grade 11 - LONGA já cadastrada para o produto.")});
    EXPECT_EQ(coluna(f->GridSelec, 0), QStringList({u"0310"_s, u"0311"_s, u"0210"_s, u"0110"_s, u"0111"_s}));
    f->GridSelec->item(0, 3)->setText(QStringLiteral("5,5"));
    mensagens.limpa();
    f->BtOKClick();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODGRADE, PRECOGRADE, CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = '000003' "
                     "ORDER BY CODGRADE"),
              QStringList(
                  {u"0110||"_s, u"0111||"_s, u"0210||"_s, u"0211||0001"_s, u"0310|5.5000|"_s, u"0311||"_s}));
    EXPECT_TRUE(f->CodProd->text().isEmpty());
}

// The units of a product being included stay in its working set; bad operation and factor are
// put right with their messages.
TEST_F(GradesProdutoFormTest, UnidadesDoProduto)
{
    conexao->executarDireto(QStringLiteral("DELETE FROM PARATLM"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PARATLM (FATORCONVERSAOUNID) VALUES ('S')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE, FATORCONVERSAO) VALUES ('CX', 'M', 12)"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE, FATORCONVERSAO) VALUES ('DZ', 'D', 0.5)"));
    ConjuntoGrades conjunto;
    ContextoProduto ctx;
    ctx.Descricao = QStringLiteral("NOVO PRODUTO");
    TFUnidPro d(*conexao, conjunto, ctx);
    d.show();
    EXPECT_EQ(d.SgUtilizar->rowCount(), 0);
    d.SgCadastradas->setCurrentCell(0, 0);
    d.BtMaisClick();
    d.BtMaisClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Esta unidade já está na lista !")});
    mensagens.limpa();
    d.SgCadastradas->setCurrentCell(1, 0);
    d.BtMaisClick();
    ASSERT_EQ(d.SgUtilizar->rowCount(), 2);
    EXPECT_EQ(d.SgUtilizar->item(0, 2)->text(), QStringLiteral("12,000"));

    d.SgUtilizar->setCurrentCell(0, 1);
    d.SgUtilizar->item(0, 1)->setText(QStringLiteral("X"));
    EXPECT_EQ(d.SgUtilizar->item(0, 1)->text(), QString());
    d.SgUtilizar->item(0, 1)->setText(QStringLiteral("m"));
    d.SgUtilizar->setCurrentCell(1, 2);
    d.SgUtilizar->item(1, 2)->setText(QStringLiteral("-2"));
    EXPECT_EQ(d.SgUtilizar->item(1, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(mensagens.textos(), QStringList({S("Digite \"M\" para multiplicação e \"D\" para divisão!"),
                                               S("O fator de conversão tem que ser maior que zero!")}));
    d.BtOkClick();
    ASSERT_TRUE(conjunto.UnidadesPendentes.has_value());
    ASSERT_EQ(conjunto.UnidadesPendentes->size(), 2u);
    EXPECT_EQ((*conjunto.UnidadesPendentes)[0].MultDivide, QStringLiteral("M"));
    EXPECT_EQ(*(*conjunto.UnidadesPendentes)[1].FatorConversao, Decimal(1));
    EXPECT_EQ(linhas("SELECT CODPROD FROM PRODUNID"), QStringList{}); // nothing under the empty code
}

// Special target: every pair gets 0000; Ok refused until every grade is paired; Sair leaves the
// list as it was.
TEST_F(GradesProdutoFormTest, GradeABaixar)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000004', 'TINTA', 2)"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000004', '0002')"));
    TColProdGrade lista;
    const QStringList grades{QStringLiteral("0001"), QStringLiteral("0002")};
    {
        TFGradeBaixar d;
        d.prepara(*conexao, lista, QStringLiteral("000001"), QStringLiteral("000004"), grades, 1);
        d.show();
        ASSERT_EQ(d.ListaGradesProduto->count(), 2);
        marca(d.ListaGradesProduto, {0});
        marca(d.ListaGradesBaixar, {0});
        d.btIncluiItemClick();
        d.BtOKClick();
        EXPECT_EQ(mensagens.textos(),
                  QStringList{S("Existem grades não relacionadas com as grades a baixar.\r"
                                "Conclua a relação entre as grades.")});
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
        marca(d.ListaGradesProduto, {0});
        marca(d.ListaGradesBaixar, {0});
        d.btIncluiItemClick();
        EXPECT_EQ(coluna(d.GridRelacao, 3),
                  QStringList({S("0000 - GRADE PADRÃO"), S("0000 - GRADE PADRÃO")}));
        d.BtOKClick();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
}

} // namespace
