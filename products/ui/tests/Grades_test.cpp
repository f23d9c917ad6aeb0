#include "products/ui/Classificacao.h"
#include "products/ui/Grades.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class GradesFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    void TearDown() override
    {
        shell::globais().UsarIntegracao = false;
        teste::FormTeste<shell::TFrmCadastroBasico>::TearDown();
    }
    QLineEdit *chaveEditor() { return qobject_cast<QLineEdit *>(form->CampoChave()); }
    QLineEdit *editorTexto(const char *campo)
    {
        QWidget *e = form->editor(QLatin1String(campo));
        if (auto *p = qobject_cast<shell::EditorPesquisa *>(e))
            return p->codigo();
        return qobject_cast<QLineEdit *>(e);
    }
    // Types into the focused field after emptying it, then Enter.
    void digita(const char *texto)
    {
        if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            e->clear();
        chave(texto);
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
    // An integration row the queue refuses: the change that wrote it must go back with it.
    void recusaIntegracao()
    {
        conexao->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_INTEG 'recusada'"));
        conexao->executarDireto(QStringLiteral("CREATE TRIGGER T_TESTE_INTEG FOR MVINTEG BEFORE INSERT AS "
                                               "BEGIN EXCEPTION E_TESTE_INTEG; END"));
        shell::globais().UsarIntegracao = true;
    }
};

TEST_F(GradesFormTest, ItensDoMenuAbremSeusForms)
{
    instalaFormsProdutos();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Cad00007", "&Grade Comum/Especial", "CdGrade", "produtos::TCdGrade", nullptr},
        {"Cad00008", "Grade &Composta", "fcadTsubgrade", "produtos::TfcadTsubgrade", nullptr},
        {"Cad00013", "&Unidades de Vendas", "FCdUnid", "produtos::TFCdUnid", nullptr},
    });
}

// Empty: the modes that need a grade refuse; Inclusão proposes "0001", a "7" typed is saved as
// "0007"; the standard grade is refused whether typed or proposed after "9999".
TEST_F(GradesFormTest, GradesPeloTeclado)
{
    abre(new TCdGrade);
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8}) {
        tecla(k);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Não existe nenhuma grade cadastrada!")}) << k;
        mensagens.limpa();
    }
    tecla(Qt::Key_F2);
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("0001"));
    digita("7");
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("0007"));
    chave("azul");
    chave("azul marinho");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODGRADE, DESCRICAO, DESCGRADECOMPLETA, CODGRUPO, CODSUBGRUPO FROM GRADE"),
              QStringList{S("0007|AZUL|AZUL MARINHO||")});    // blank group and subgroup
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("0008")); // Inclusão again

    const QStringList padrao{S("Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema.")};
    digita("0");
    EXPECT_EQ(mensagens.textos(), padrao);
    EXPECT_TRUE(chaveEditor()->text().isEmpty());
    mensagens.limpa();

    tecla(Qt::Key_Escape);
    conexao->executarDireto(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('9999', 'X')"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("0000"));
    tecla(Qt::Key_F9); // Ok on the proposal
    EXPECT_EQ(mensagens.textos(), padrao);
    mensagens.limpa();

    // Existing, it is "already registered" in Inclusão and refused in the other modes.
    tecla(Qt::Key_Escape);
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0000', 'PADRAO')"));
    const struct
    {
        Qt::Key modo;
        QStringList mensagens;
    } modos[] = {{Qt::Key_F2, {S("Código já cadastrado!")}},
                 {Qt::Key_F3, padrao},
                 {Qt::Key_F4, padrao},
                 {Qt::Key_F5, padrao}};
    for (const auto &m : modos) {
        tecla(m.modo);
        digita("0000");
        EXPECT_EQ(mensagens.textos(), m.mensagens) << m.modo;
        mensagens.limpa();
        tecla(Qt::Key_Escape);
    }
    EXPECT_EQ(linhas("SELECT CODGRADE FROM GRADE WHERE CODGRADE = '0000'"), QStringList{S("0000")});
}

// A grade in a product's list or in the ledger stays; a refused integration row takes an
// alteration back.
TEST_F(GradesFormTest, GradeProtegida)
{
    for (const char *g : {"0001", "0002"})
        conexao->executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES (:PG, 'P')"),
                          {{QStringLiteral("PG"), QString::fromLatin1(g)}});
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0001')"));
    abre(new TCdGrade);
    tecla(Qt::Key_F4);
    digita("1");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá ser "
                             "excluída.")}));
    mensagens.limpa();
    EXPECT_EQ(linhas("SELECT CODGRADE FROM GRADE ORDER BY 1"), (QStringList{S("0001"), S("0002")}));

    recusaIntegracao();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    digita("2");
    digita("verde");
    tecla(Qt::Key_F9);
    EXPECT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(linhas("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = '0002'"), QStringList{S("P")});
}

// "01" first, a "5" typed is "05"; a sub-grade a composite product uses is neither deleted nor
// altered.
TEST_F(GradesFormTest, SubgradesPeloTeclado)
{
    abre(new TfcadTsubgrade);
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existe grades cadastradas.")});
    mensagens.limpa();
    tecla(Qt::Key_F3); // asks for a code, however empty the table
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(status(), S("Alteração"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("01"));
    chave("");
    chave("azul");
    form->botao(shell::Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("02"));
    digita("5");
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("05"));
    chave("p");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO FROM SUBGRADE ORDER BY 1"),
              (QStringList{S("01|AZUL|1"), S("05|P|1")}));

    conexao->executarDireto(QStringLiteral("UPDATE SUBGRADE SET TIPODIVISAO = 2 WHERE CODSUBGRADE = '05'"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000001', 3)"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0105')"));
    tecla(Qt::Key_Escape);
    for (const char *codigo : {"1", "5"}) {
        tecla(Qt::Key_F4);
        digita(codigo);
        EXPECT_EQ(mensagens.textos(),
                  (QStringList{S("Deseja excluir esta Grade? "),
                               S("Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá "
                                 "ser excluida.")}))
            << codigo;
        mensagens.limpa();
        tecla(Qt::Key_Escape);
    }
    tecla(Qt::Key_F3);
    digita("1");
    digita("vermelho");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Atenção!\rExiste produtos relacionados com esta grade.\rA "
                                                "mesma não poderá ser alterada.")});
    EXPECT_EQ(linhas("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE ORDER BY 1"),
              (QStringList{S("01|AZUL"), S("05|P")}));
}

// The sub-grades' own texts: the division among captioned options (the first by default), its
// search-grid heading, the boxes titled as the register titles them, the database's refusal led
// by the register's words, an empty table met by Lista and by Próximo.
TEST_F(GradesFormTest, SubgradesComSeusTextos)
{
    abre(new TfcadTsubgrade);
    auto *divisao = qobject_cast<shell::EditorOpcoes *>(form->editor(QStringLiteral("TIPODIVISAO")));
    ASSERT_NE(divisao, nullptr);
    EXPECT_EQ(divisao->title(), S("Tipo de Divisão"));
    QStringList itens;
    for (const QRadioButton *b : divisao->findChildren<QRadioButton *>())
        itens << b->text();
    EXPECT_EQ(itens, (QStringList{S("&1 - Primeira"), S("&2 - Segunda")}));
    EXPECT_EQ(form->botao(shell::Botao::Proximo)->text(), S("&Proximo"));

    tecla(Qt::Key_F6);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não Existem Dados para Exibição."));
    mensagens.limpa();

    tecla(Qt::Key_F2);
    chave("");
    EXPECT_EQ(divisao->valor(), QStringLiteral("1"));
    tecla(Qt::Key_F9); // no description
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Descrição não pode ficar em branco!"));
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Registro não encontrado"));
    mensagens.limpa();

    conexao->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_SUB 'recusada'"));
    conexao->executarDireto(QStringLiteral(
        "CREATE TRIGGER T_TESTE_SUB FOR SUBGRADE BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_SUB; END"));
    chave("azul");
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(S("Erro Na Inclusão.\rMotivo: ")))
        << mensagens.mensagens()[0].texto.toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Erro"));
    EXPECT_EQ(status(), S("Inclusão"));
    conexao->executarDireto(QStringLiteral("DROP TRIGGER T_TESTE_SUB"));
    mensagens.limpa();
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    QStringList cabecalhos;
    for (int c = 0; c < form->GridPesq()->columnCount(); ++c)
        cabecalhos << form->GridPesq()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(cabecalhos,
              (QStringList{S("Código"), S("Descrição"), S("Descrição Completa"), S("Tipo Divisão")}));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F5);
    chave("1");
    ASSERT_TRUE(form->botao(shell::Botao::Proximo)->isEnabled());
    conexao->executarDireto(QStringLiteral("DELETE FROM SUBGRADE"));
    mensagens.limpa();
    form->botao(shell::Botao::Proximo)->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Nenhuma Subgrade cadastrada!"));
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Registro não encontrado"));
}

// A unit's factor carries the note of what it is relative to; the database's refusal of a save is
// led by the register's words in its own box.
TEST_F(GradesFormTest, UnidadesComSeusTextos)
{
    abre(new TFCdUnid);
    QWidget *fator = form->editor(QStringLiteral("FATORCONVERSAO"));
    ASSERT_NE(fator, nullptr);
    const auto *nota = form->findChild<QLabel *>(fator->objectName() + QStringLiteral("Nota"));
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->text(), S("(em relação à unid. de saída padrão do produto)"));

    conexao->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_UNID 'recusada'"));
    conexao->executarDireto(QStringLiteral(
        "CREATE TRIGGER T_TESTE_UNID FOR UNIDADES BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_UNID; END"));
    tecla(Qt::Key_F2);
    chave("cx");
    chave("CAIXA");
    editorTexto("FATORCONVERSAO")->setText(QStringLiteral("12"));
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(
        S("Impossível continuar com a inclusão do registro pelo seguinte motivo: \r")))
        << mensagens.mensagens()[0].texto.toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Operação Cancelada!"));
    EXPECT_EQ(status(), S("Inclusão"));
    EXPECT_EQ(linhas("SELECT UNIDADE FROM UNIDADES"), QStringList{});
}

// A unit typed in lower case, a factor of 0 refused, "Divide" unless chosen; its change and
// deletion find the row by all four values, an exact factor included, and a refused integration
// row takes the deletion back.
TEST_F(GradesFormTest, UnidadesPeloTeclado)
{
    abre(new TFCdUnid);
    tecla(Qt::Key_F3);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existe nenhuma unidade de saída cadastrada !")});
    mensagens.limpa();
    tecla(Qt::Key_F2);
    chave("cx");
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("CX"));
    chave("CAIXA");
    digita("0");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Fator de Conversão não pode ficar em branco !")});
    mensagens.limpa();
    editorTexto("FATORCONVERSAO")->setText(QStringLiteral("12"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE FROM UNIDADES"),
              QStringList{S("CX|CAIXA|12.0000|D")});

    tecla(Qt::Key_Escape);
    conexao->executarDireto(QStringLiteral("UPDATE UNIDADES SET FATORCONVERSAO = 12.3456, DESCRICAO = NULL"));
    tecla(Qt::Key_F3);
    chave("cx");
    shell::defineValorBanco(form->editor(QStringLiteral("MULTDIVIDE")), QStringLiteral("M"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT UNIDADE, FATORCONVERSAO, MULTDIVIDE FROM UNIDADES"),
              QStringList{S("CX|12.3500|M")});

    recusaIntegracao();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    chave("CX");
    EXPECT_EQ(mensagens.textos().value(0), S("Confirma Exclusão desta unidade de saída ?"));
    EXPECT_EQ(mensagens.textos().size(), 2); // and the refusal
    EXPECT_EQ(linhas("SELECT UNIDADE FROM UNIDADES"), QStringList{S("CX")});

    conexao->executarDireto(QStringLiteral("DROP TRIGGER T_TESTE_INTEG"));
    mensagens.limpa();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    chave("CX");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma Exclusão desta unidade de saída ?")});
    EXPECT_EQ(linhas("SELECT UNIDADE FROM UNIDADES"), QStringList{});
    EXPECT_EQ(linhas("SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'UNIDADES'"), QStringList{S("E|CX;")});
}

// Delete in the search grid deletes the highlighted unit by its four values, an exact factor
// included, with its integration row.
TEST_F(GradesFormTest, UnidadeExcluidaNaPesquisa)
{
    conexao->executarDireto(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, "
                                           "MULTDIVIDE) VALUES ('CX', NULL, 12.3456, 'M')"));
    conexao->executarDireto(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, "
                                           "MULTDIVIDE) VALUES ('PC', 'PACOTE', 2, 'D')"));
    shell::globais().UsarIntegracao = true;
    abre(new TFCdUnid);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    form->GridPesq()->selectRow(0);
    QTest::keyClick(form->GridPesq(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma Exclusão desta unidade de saída ?")});
    EXPECT_EQ(linhas("SELECT UNIDADE FROM UNIDADES"), QStringList{S("PC")});
    EXPECT_EQ(linhas("SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'UNIDADES'"), QStringList{S("E|CX;")});
}

// The group is looked up padded and one not registered refused; the subgroup is typed only
// with a group, and Enter walks into it.
TEST_F(GradesFormTest, GrupoDaGrade)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'ROUPAS')"));
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '003', 'CAMISAS')"));
    abre(new TCdGrade);
    tecla(Qt::Key_F2);
    chave("");
    chave("azul");
    chave("");
    EXPECT_EQ(QApplication::focusWidget(), editorTexto("CODGRUPO"));
    EXPECT_FALSE(form->editor(QStringLiteral("CODSUBGRUPO"))->isEnabled());
    // An unknown group is refused as it is left with Enter, and again by Ok.
    chave("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem grupos cadastrados com esse código!")});
    EXPECT_EQ(QApplication::focusWidget(), editorTexto("CODGRUPO"));
    mensagens.limpa();
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem grupos cadastrados com esse código!")});
    mensagens.limpa();
    editorTexto("CODGRUPO")->setFocus();
    digita("1");
    EXPECT_EQ(QApplication::focusWidget(), editorTexto("CODSUBGRUPO"));
    chave("4");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Sub-grupo não cadastrado!")});
    mensagens.limpa();
    digita("3");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODGRADE, CODGRUPO, CODSUBGRUPO FROM GRADE"), QStringList{S("0001|001|003")});
}

} // namespace
