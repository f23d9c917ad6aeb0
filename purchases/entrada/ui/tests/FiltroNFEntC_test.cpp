#include "purchases/entrada/ui/FiltroNFEntC.h"

#include "printing/ui/Preview.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFFiltroNFEntC;

namespace {

// Branches 01 and 02, supplier 000012, operations 001 and 002 of entries and 500 of sales; user JOANA.
class TelaListagemNotas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        shell::globais().UsuarioAtual = S("JOANA");
        for (
            const char *sql :
            {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRO') MATCHING "
             "(CODEMPRESA)",
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'POSTO NORTE') MATCHING "
             "(CODEMPRESA)",
             "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
             "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('001', '9', 'S', 'COMPRA')",
             "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('002', '9', 'S', "
             "'BONIFICACAO')",
             "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('500', '1', 'S', 'VENDA')"})
            cx->executar(S(sql));
    }
    void TearDown() override
    {
        delete form.data();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void abre()
    {
        delete form.data();
        form = new TFFiltroNFEntC(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void tecla(int k) { teste::teclaNoForm(form, k); }
    void digita(QLineEdit *e, const QString &t)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao anterior;
    shell::MensageiroGravador mensagens{true};
    QPointer<TFFiltroNFEntC> form;
};

} // namespace

TEST_F(TelaListagemNotas, AbreLimpaEOrdemSegueOTipo)
{
    abre();
    EXPECT_EQ(form->windowTitle(), S("Listagem de Notas"));
    EXPECT_EQ(form->RgTipoRel->checkedId(), 0);
    EXPECT_EQ(form->rgOrdem->checkedId(), 4);
    EXPECT_TRUE(form->filtro().emissaoIni.isNull()) << form->EmissaoIni->text().toStdString();
    // Only the entries' operations are offered.
    ASSERT_EQ(form->ListOper->count(), 2);
    EXPECT_EQ(form->ListOper->item(0)->text(), S("001-COMPRA"));
    EXPECT_FALSE(form->RefProd->isVisible());
    EXPECT_FALSE(form->rgOrdem->button(8)->isEnabled());

    form->RgTipoRel->button(1)->click(); // analytic
    EXPECT_TRUE(form->RefProd->isVisible());
    EXPECT_TRUE(form->rgOrdem->button(8)->isEnabled());
    form->rgOrdem->button(8)->click(); // "Preço &Venda"
    form->RefProd->click();
    form->RefFabr->click();
    EXPECT_FALSE(form->RefProd->isChecked()) << "the two references exclude each other";
    form->RgTipoRel->button(2)->click(); // mirror
    EXPECT_EQ(form->rgOrdem->checkedId(), 4) << "back to \"N&úmero NF\"";
    EXPECT_FALSE(form->RefFabr->isVisible());

    // "Selecionar Todos" ticks all; unticking one operation unticks it.
    form->CheckBox1->click();
    EXPECT_EQ(form->ListOper->item(1)->checkState(), Qt::Checked);
    form->ListOper->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->filtro().operacoes, QStringList{S("002-BONIFICACAO")});

    form->BtNovoRel->click();
    EXPECT_EQ(form->RgTipoRel->checkedId(), 0);
    EXPECT_TRUE(form->filtro().operacoes.isEmpty());
}

TEST_F(TelaListagemNotas, ConfigurarSoParaGerente)
{
    cx->executar(S("INSERT INTO CADUSUA (USUARIO, GERENTE) VALUES ('CARLOS', 'S')"));
    cx->executar(S("INSERT INTO CADUSUA (USUARIO, GERENTE) VALUES ('JOANA', 'N')"));
    struct Caso
    {
        const char *usuario;
        bool pode;
    };
    for (const Caso &c : {Caso{"JOANA", false}, Caso{"CARLOS", true}, Caso{"ADMIN", true},
                          Caso{"MESTRE", true}, Caso{"JO'ANA", false}}) {
        shell::globais().UsuarioAtual = S(c.usuario);
        abre();
        EXPECT_EQ(form->BtConfig->isEnabled(), c.pode) << c.usuario;
        form->RgTipoRel->button(1)->click();
        EXPECT_FALSE(form->BtConfig->isEnabled()) << "only the synthetic variant is configured";
    }
}

TEST_F(TelaListagemNotas, EnterConfereOsCodigos)
{
    abre();
    digita(form->CodEmpresa1, S("2"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(form->CodEmpresa1->text(), S("02"));
    EXPECT_EQ(QApplication::focusWidget(), form->CodEmpresa2);
    digita(form->CodEmpresa2, S("1"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("A 2ª empresa ou filial não pode ser inferior a primeira!"));
    EXPECT_TRUE(form->CodEmpresa2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->CodEmpresa2);
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(form->MostraEmpresa2->view()->isVisible()) << "a blank code opens its list";
    form->MostraEmpresa2->hidePopup();

    digita(form->CodFornec, S("12"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->CodFornec->text(), S("000012"));
    EXPECT_EQ(form->MostraFornec->currentData().toString(), S("000012"));
    digita(form->CodFornec, S("99"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Fornecedor não cadastrado!"));
    mensagens.limpa();

    // A blank date takes the period's end; a start after the end is refused.
    digita(form->EmissaoIni, S("10032026"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->EmissaoFim->text(), S("01/01/2999"));
    digita(form->EmissaoFim, S("01032026"));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(mensagens.mensagens().empty());
}

// A branch or supplier picked from its list is checked as if typed, and Enter is not needed to go on.
TEST_F(TelaListagemNotas, EscolhaNaListaConfereESegue)
{
    abre();
    form->CodEmpresa1->setFocus();
    tecla(Qt::Key_Return);
    ASSERT_TRUE(form->MostraEmpresa1->view()->isVisible());
    const int i = form->MostraEmpresa1->findData(S("02"));
    ASSERT_GT(i, 0);
    form->MostraEmpresa1->hidePopup();
    form->MostraEmpresa1->setCurrentIndex(i);
    Q_EMIT form->MostraEmpresa1->activated(i);
    EXPECT_EQ(form->CodEmpresa1->text(), S("02"));
    EXPECT_EQ(QApplication::focusWidget(), form->CodEmpresa2);
    EXPECT_TRUE(mensagens.mensagens().empty());

    // The blank line of the second branch's list leaves it blank and goes on to the supplier's code.
    tecla(Qt::Key_Return);
    ASSERT_TRUE(form->MostraEmpresa2->view()->isVisible());
    form->MostraEmpresa2->hidePopup();
    form->MostraEmpresa2->setCurrentIndex(0);
    Q_EMIT form->MostraEmpresa2->activated(0);
    EXPECT_TRUE(form->CodEmpresa2->text().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), form->MostraEmpresa2);
    EXPECT_NE(QApplication::focusWidget(), form->CodEmpresa2);
}

TEST_F(TelaListagemNotas, SelecaoVaziaAvisaELimpa)
{
    abre();
    form->RgTipoRel->button(1)->click();
    digita(form->NumeroNF, S("1' OR '1'='1"));
    form->CbNfNaoFinalizada->click();
    form->BtImp->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não existem valores para esta seleção."));
    EXPECT_TRUE(form->NumeroNF->text().isEmpty());
    EXPECT_FALSE(form->CbNfNaoFinalizada->isChecked());

    // The synthetic variant (the form cleared back to it) without a configured column stops before
    // selecting.
    mensagens.limpa();
    cx->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, DT_EMISSAO) "
          "VALUES ('01', '000012', '100', '001', 1, '2026-03-15', '2026-03-14')"));
    form->BtImp->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não existem campos definidos para esta consulta"));
}

namespace {

class ListagemDaEntrada : public TelaEntradaTeste
{
protected:
    void TearDown() override
    {
        delete shell::janelaAberta<TFFiltroNFEntC>();
        compras::instalaListagemNotas({});
        TelaEntradaTeste::TearDown();
    }
};

} // namespace

// Installed, F6 of the entry form opens the one listing window; a second F6 shows the same one.
TEST_F(ListagemDaEntrada, F6AbreUmaSoJanela)
{
    compras::instalaListagemNotasEntrada();
    abre();
    tecla(Qt::Key_F6);
    TFFiltroNFEntC *lista = shell::janelaAberta<TFFiltroNFEntC>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    QApplication::setActiveWindow(form);
    tecla(Qt::Key_F6);
    EXPECT_EQ(shell::janelaAberta<TFFiltroNFEntC>(), lista);
}

// Looked at by a developer: the listing over two entries with three default synthetic columns, in a
// real window (CORVANE_OLHAR_TELA=1); each report is previewed from it.
TEST_F(TelaListagemNotas, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    impressao::instalaPreview();
    shell::globais().UsuarioAtual = S("ADMIN");
    shell::globais().NomeFilialAtual = S("POSTO CENTRO");
    shell::globais().TituloSistema = S("SISTEMA DE GESTAO");
    for (const char *sql :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, LUCRO) VALUES ('000001', 'OLEO MOTOR 1L', 18, 30)",
          "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, DT_EMISSAO, "
          "TOTALNF, "
          "FRETENF, FINALIZADO) VALUES ('01', '000012', '100', '001', 1, '2026-03-15', '2026-03-14', 25, 5, "
          "'S')",
          "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
          "VALUES "
          "('01', '000012', '100', '000001', '0000', 2, 10)",
          "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, DT_EMISSAO, "
          "TOTALNF, "
          "FINALIZADO) VALUES ('01', '000012', '200', '002', 2, '2026-03-20', '2026-03-20', 100, 'N')",
          "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
          "VALUES "
          "('01', '000012', '200', '000001', '0000', 10, 10)",
          "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO, TOTALCOL, "
          "MASCARA) "
          "VALUES (1, 'NFENTRC', 'NUMERONF', 'FFILTRONFENTC', 'Nota', 'S', 10, 'N', NULL)",
          "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO, TOTALCOL, "
          "MASCARA) "
          "VALUES (2, 'FORNECE', 'NOME', 'FFILTRONFENTC', 'Fornecedor', 'S', 25, 'N', NULL)",
          "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO, TOTALCOL, "
          "MASCARA) "
          "VALUES (3, 'NFENTRC', 'TOTALNF', 'FFILTRONFENTC', 'Total NF', 'S', 12, 'S', '###,##0.00')"})
        cx->executar(S(sql));
    abre();
    while (form && form->isVisible())
        QTest::qWait(100);
}
