#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "stock/tests/LinhaKardexTeste.h"
#include "stock/ui/CoKardex.h"
#include "stock/ui/ConfigKardex.h"
#include "stock/ui/RlKardex.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class CoKardexTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = QStringLiteral("BETO");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::PEsvaziaNiveisAcesso();
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        cx = banco.conectar();
        for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
            cx->executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
        for (const char *s : {
                 "UPDATE FILIAIS SET FILIALATIVA = 'S' WHERE CODEMPRESA = '01'",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, ATIVO) VALUES ('000001', 'GASOLINA', 0, "
                 "'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, ATIVO) VALUES ('000002', 'ETANOL', 0, 'S')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'DISTRIBUIDORA NORTE')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES LIMA')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('102', 'COMPRA PARA REVENDA')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('512', 'VENDA')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0001', 'TRANSPORTADORA RAPIDA')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'CARLOS')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_EMISSAO, TOTALNF, "
                 "CODTRANSPT) "
                 "VALUES ('01', '000010', '000123', '102', '2026-01-04', 12345.6, '0001')",
                 "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, PRECONF, DESCVLR) "
                 "VALUES ('01', '000123', '000010', '000001', '0000', 5.9, 0.4)",
                 "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, CODOPER, "
                 "CODTRANSPT, CODVENDEDOR, TOTALNF) VALUES ('01', '00004567', '1', '00000050', '51', "
                 "'2026-01-10', "
                 "'512', '0001', '0007', 300)",
                 "INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) "
                 "VALUES "
                 "('01', '00004567', '1', '01', '51', '00000051')",
             })
            cx->executar(QString::fromUtf8(s));
        movimento("05/01/2026", "01", "F", "000010", "000123", "10", "5");
        movimento("10/01/2026", "51", "C", "00000001", "00000050", "3", "15");
        movimento("11/01/2026", "51", "C", "00000001", "00000051", "2", "12");
        movimento("12/01/2026", "51", "C", "00000001", "00000052", "1", "10");
        movimento("13/01/2026", "01", "F", "000010", "000999", "1", "9");
        movimento("13/01/2026", "55", "C", "00000001", "P1", "1", "10", "000002");
    }
    void TearDown() override
    {
        delete form.data();
        shell::PEsvaziaNiveisAcesso();
    }

    void movimento(const char *data, const char *tipo, const char *tipoAgente, const char *agente,
                   const char *doc, const char *qtd, const char *estoqAnt, const char *prod = "000001")
    {
        teste::insereLinhaKardex(*cx, {.prod = prod,
                                       .data = data,
                                       .tipoAgente = tipoAgente,
                                       .agente = agente,
                                       .tipo = tipo,
                                       .doc = doc,
                                       .quantidade = qtd,
                                       .estoqAnt = estoqAnt,
                                       .precMedAnt = "5",
                                       .precoMedio = "5"});
    }

    // The product 000003 "CAMISA" kept by grades 0001, 0002, ... described by `grades` in order.
    void camisaComGrades(std::initializer_list<const char *> grades)
    {
        cx->executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, ATIVO) VALUES ('000003', 'CAMISA', 1, 'S')"));
        int n = 0;
        for (const char *g : grades)
            cx->executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES (:G, :D)"),
                         {{QStringLiteral("G"), QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'))},
                          {QStringLiteral("D"), QString::fromUtf8(g)}});
        for (int i = 1; i <= n; ++i)
            cx->executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', :G)"),
                         {{QStringLiteral("G"), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}});
    }

    void abre()
    {
        form = new TFCoKardex(*cx);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // The product typed and Enter, as the clerk arrives at the grade.
    void digitaProduto(const char *produto)
    {
        form->CodProd->setFocus();
        form->CodProd->setText(S(produto));
        QTest::keyClick(form->CodProd, Qt::Key_Return);
    }

    void consulta(const char *produto)
    {
        digitaProduto(produto);
        form->BtOk->click();
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
    QPointer<TFCoKardex> form;
};

TEST_F(CoKardexTest, ConsultaPainelENavegacao)
{
    abre();
    // One active branch: filled with the current one and not editable.
    EXPECT_EQ(form->CodEmpresa->text(), S("01"));
    EXPECT_FALSE(form->CodEmpresa->isEnabled());
    EXPECT_EQ(form->DataIni->text(), S("01/01/1901"));
    EXPECT_EQ(form->DataFim->text(), S("01/01/2999"));
    EXPECT_FALSE(form->BtProximo->isVisible());
    EXPECT_FALSE(form->BtConfigurar->isEnabled()) << "settings of every workstation: level 3 only";
    EXPECT_EQ(form->Grade->columnCount(), 10) << "no prescription columns without the control";

    consulta("1");
    EXPECT_EQ(form->CodProd->text(), S("000001"));
    EXPECT_EQ(form->MostraProduto->text(), S("GASOLINA"));
    EXPECT_EQ(form->ComboGrade->currentText(), S("0000 - GRADE PADRÃO"));
    ASSERT_EQ(form->Grade->rowCount(), 5);
    EXPECT_TRUE(form->BtProximo->isVisible());
    EXPECT_FALSE(form->CodProd->isEnabled());
    EXPECT_EQ(form->EstoqueAnterior->text(), S("5,00"));
    EXPECT_EQ(form->VlrEstoqueAnterior->text(), S("25,00"));
    EXPECT_EQ(form->TotalEntradas->text(), S("11,00"));
    EXPECT_EQ(form->TotalSaidas->text(), S("6,00"));
    EXPECT_EQ(form->Grade->item(0, 3)->text(), S("10,000"));
    EXPECT_EQ(form->Grade->item(0, 6)->text(), S("5,50")) << "the invoice item's price net of its discount";
    EXPECT_EQ(form->Grade->item(0, 9)->text(), S("000010 - DISTRIBUIDORA NORTE"));

    const struct
    {
        int linha;
        const char *texto;
    } paineis[] = {
        {0, "Tipo Operacao.: 102 COMPRA PARA REVENDA\nFornecedor....: 000010 - DISTRIBUIDORA NORTE\n"
            "Emissao Nf....: 04/01/2026\nTotal Nf......: 12.345,60\nTransportadora: TRANSPORTADORA RAPIDA"},
        {1, "Tipo Operacao.: 512 VENDA\nCliente.......: 00000001 - TRANSPORTES LIMA\nNúmero Nf.....: "
            "00004567/1\n"
            "Emissao Nf....: 10/01/2026\nTotal Nf......: 300,00\nTransportadora: TRANSPORTADORA RAPIDA\n"
            "Vendedor......: 0007 CARLOS"},
        {2, "Tipo Operacao.: 512 VENDA\nCliente.......: 00000001 - TRANSPORTES LIMA\n"
            "Número Nf.....: 00004567/1 (vários pedidos agrupados)\nEmissao Nf....: 10/01/2026\n"
            "Total Nf......: 300,00\nTransportadora: TRANSPORTADORA RAPIDA\nVendedor......: 0007 CARLOS"},
        {3, "Tipo Operacao.:  \nCliente.......: 00000001 - TRANSPORTES LIMA\nNúmero Nf.....: \nEmissao "
            "Nf....: \n"
            "Total Nf......: 0,00\nTransportadora: \nVendedor......:  "},
        {4, "Tipo Operacao.:  \nFornecedor....: 000010 - DISTRIBUIDORA NORTE\nEmissao Nf....: \n"
            "Total Nf......: 0,00\nTransportadora: "},
    };
    for (const auto &p : paineis) {
        SCOPED_TRACE(p.linha);
        form->Grade->setFocus();
        form->Grade->selectRow(p.linha);
        QTest::keyClick(form->Grade, Qt::Key_Return);
        ASSERT_TRUE(form->PanelDadosAdic->isVisible());
        EXPECT_EQ(form->MemoDadosAdic->toPlainText(), S(p.texto));
        QTest::keyClick(form->BtVoltar, Qt::Key_Escape);
        EXPECT_FALSE(form->PanelDadosAdic->isVisible());
        EXPECT_TRUE(form->Grade->hasFocus());
    }

    form->BtProximoClick();
    EXPECT_EQ(form->CodProd->text(), S("000002"));
    EXPECT_EQ(form->Grade->rowCount(), 1);
    form->BtProximoClick(); // the last product: nothing happens
    EXPECT_EQ(form->CodProd->text(), S("000002"));
    form->BtAnteriorClick();
    EXPECT_EQ(form->CodProd->text(), S("000001"));

    // Esc in the list clears the screen back to entry.
    form->Grade->setFocus();
    QTest::keyClick(form->Grade, Qt::Key_Escape);
    EXPECT_TRUE(form->CodProd->text().isEmpty());
    EXPECT_EQ(form->Grade->rowCount(), 0);
    EXPECT_TRUE(form->CodProd->isEnabled());
    EXPECT_FALSE(form->BtProximo->isVisible());
    EXPECT_EQ(form->CodEmpresa->text(), S("01"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
}

// A product with grades opens its grade list on arrival; the consultation is of the grade chosen.
TEST_F(CoKardexTest, ProdutoComGrades)
{
    camisaComGrades({"P", "M"});
    movimento("05/01/2026", "55", "C", "00000001", "G1", "1", "10", "000003");
    cx->executar(QStringLiteral("UPDATE MVGERAL SET CODGRADE = '0002' WHERE DOCUMENTO = 'G1'"));
    movimento("06/01/2026", "55", "C", "00000001", "G2", "1", "10", "000003");
    abre();
    digitaProduto("3");
    ASSERT_TRUE(form->ComboGrade->isEnabled());
    EXPECT_TRUE(form->ComboGrade->view()->isVisible()) << "the grades open on arrival";
    EXPECT_EQ(form->ComboGrade->count(), 2);
    EXPECT_EQ(form->ComboGrade->currentText(), S("0001 - P"));
    form->ComboGrade->hidePopup();
    form->ComboGrade->setCurrentIndex(1);
    form->BtOk->click();
    ASSERT_EQ(form->Grade->rowCount(), 1);
    EXPECT_EQ(form->Grade->item(0, 1)->text(), S("G1"));
}

// Each opening of the grade list moves the choice one grade down (stopping at the last); Tab out
// of the open list leaves no grade chosen, so the consultation is of grade "0000".
TEST_F(CoKardexTest, ListaDeGradesAbreDescendoETabLimpa)
{
    camisaComGrades({"P", "M", "G"});
    movimento("05/01/2026", "55", "C", "00000001", "G1", "1", "10", "000003");
    cx->executar(QStringLiteral("UPDATE MVGERAL SET CODGRADE = '0001' WHERE DOCUMENTO = 'G1'"));
    abre();
    digitaProduto("3");
    QComboBox *grades = form->ComboGrade;
    ASSERT_TRUE(grades->view()->isVisible());
    EXPECT_EQ(grades->currentText(), S("0001 - P")) << "the first opening chooses the first grade";
    for (const char *esperado : {"0002 - M", "0003 - G", "0003 - G"}) {
        grades->hidePopup();
        grades->showPopup();
        EXPECT_EQ(grades->currentText(), S(esperado));
    }

    QTest::keyClick(grades->view(), Qt::Key_Tab);
    EXPECT_FALSE(grades->view()->isVisible());
    EXPECT_EQ(grades->currentIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), form->DataIni) << "the single branch is skipped";
    form->BtOk->click();
    EXPECT_EQ(form->Grade->rowCount(), 0) << "no grade chosen lists grade 0000, not the last one seen";

    // Tab with the list closed is an ordinary Tab: the choice stays.
    form->BtLimparClick();
    form->CodProd->setText(QStringLiteral("3"));
    QTest::keyClick(form->CodProd, Qt::Key_Return);
    grades->hidePopup();
    QTest::keyClick(grades, Qt::Key_Tab);
    EXPECT_EQ(grades->currentText(), S("0001 - P"));
    form->BtOk->click();
    ASSERT_EQ(form->Grade->rowCount(), 1);
    EXPECT_EQ(form->Grade->item(0, 1)->text(), S("G1"));
}

// Esc in the open grade list drops the grade and goes back to the product; the screen stays
// open with the product typed, and a second Esc (list closed) is the screen's own.
TEST_F(CoKardexTest, EscNaListaDeGradesLimpaEVoltaAoProduto)
{
    camisaComGrades({"P", "M"});
    movimento("05/01/2026", "55", "C", "00000001", "G2", "1", "10", "000003");
    cx->executar(QStringLiteral("UPDATE MVGERAL SET CODGRADE = '0002' WHERE DOCUMENTO = 'G2'"));
    abre();
    digitaProduto("3");
    QComboBox *grades = form->ComboGrade;
    ASSERT_TRUE(grades->view()->isVisible());
    QTest::keyClick(grades->view(), Qt::Key_Down);
    EXPECT_EQ(grades->view()->currentIndex().data().toString(), S("0002 - M"));

    QTest::keyClick(grades->view(), Qt::Key_Escape);
    EXPECT_FALSE(grades->view()->isVisible());
    EXPECT_EQ(grades->currentIndex(), -1) << "no grade left chosen";
    EXPECT_EQ(QApplication::focusWidget(), form->CodProd);
    EXPECT_EQ(form->CodProd->text(), S("000003"));
    EXPECT_TRUE(form->isVisible()) << "Esc on the open list does not close the screen";
    form->BtOk->click();
    EXPECT_EQ(form->Grade->rowCount(), 0) << "the consultation is of grade 0000, not the one highlighted";

    // Chosen in the list, the grade lists its row.
    form->BtLimparClick();
    form->CodProd->setText(QStringLiteral("3"));
    QTest::keyClick(form->CodProd, Qt::Key_Return);
    QTest::keyClick(grades->view(), Qt::Key_Down);
    QTest::keyClick(grades->view(), Qt::Key_Return);
    EXPECT_EQ(grades->currentText(), S("0002 - M"));
    form->BtOk->click();
    ASSERT_EQ(form->Grade->rowCount(), 1);
    EXPECT_EQ(form->Grade->item(0, 1)->text(), S("G2"));
}

// More than one active branch: the branch is typed (padded, checked) or chosen from the list an
// empty code opens; "&Limpar" empties it again.
TEST_F(CoKardexTest, FilialDigitadaOuEscolhida)
{
    cx->executar(QStringLiteral(
        "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('02', 'POSTO CENTRO', 'S')"));
    abre();
    ASSERT_TRUE(form->CodEmpresa->isEnabled());
    EXPECT_TRUE(form->CodEmpresa->text().isEmpty());
    const struct
    {
        const char *digitado, *fica, *mensagem;
    } casos[] = {{"2", "02", ""}, {"9", "", "Filial não cadastrada!"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        form->CodEmpresa->setFocus();
        form->CodEmpresa->setText(S(c.digitado));
        QTest::keyClick(form->CodEmpresa, Qt::Key_Return);
        EXPECT_EQ(form->CodEmpresa->text(), S(c.fica));
        EXPECT_EQ(mensagens.textos().value(0), S(c.mensagem));
    }
    EXPECT_EQ(form->MostraEmpresa->currentIndex(), 1);
    form->CodEmpresa->clear();
    form->CodEmpresa->setFocus();
    QTest::keyClick(form->CodEmpresa, Qt::Key_Return);
    EXPECT_TRUE(form->MostraEmpresa->view()->isVisible()) << "an empty code opens the branches";
    form->MostraEmpresa->hidePopup();
    Q_EMIT form->MostraEmpresa->activated(0);
    EXPECT_EQ(form->CodEmpresa->text(), S("01"));
    EXPECT_TRUE(form->DataIni->hasFocus());
    form->BtLimparClick();
    EXPECT_TRUE(form->CodEmpresa->text().isEmpty());
}

TEST_F(CoKardexTest, CamposRecusados)
{
    abre();
    consulta("999");
    EXPECT_TRUE(mensagens.textos().contains(S("Código não cadastrado!")));
    EXPECT_TRUE(form->CodProd->text().isEmpty());
    EXPECT_TRUE(mensagens.textos().contains(S("Selecione um produto para a consulta.")));
    EXPECT_TRUE(form->CodProd->isEnabled());
    mensagens.limpa();

    const struct
    {
        shell::EditorData *campo;
        const char *digitado, *outra, *mensagem, *fica;
    } datas[] = {
        {form->DataIni, "31/02/2026", "01/01/2999", "Data inválida!", ""},
        {form->DataIni, "10/01/2026", "05/01/2026", "A data Inicial não pode ser maior que a final!", ""},
        {form->DataFim, "01/01/2026", "10/01/2026", "Data final não pode ser menor que a inicial!", ""},
        {form->DataFim, "  /  /    ", "10/01/2026", "", "01/01/2999"},
        {form->DataIni, "  /  /    ", "10/01/2026", "", "01/01/1901"},
    };
    for (const auto &d : datas) {
        SCOPED_TRACE(d.digitado);
        mensagens.limpa();
        (d.campo == form->DataIni ? form->DataFim : form->DataIni)->setText(S(d.outra));
        d.campo->setFocus();
        d.campo->setText(S(d.digitado));
        QTest::keyClick(d.campo, Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().value(0), S(d.mensagem));
        if (*d.fica) {
            EXPECT_EQ(d.campo->text(), S(d.fica));
        } else {
            EXPECT_TRUE(d.campo->vazio()) << d.campo->text().toStdString();
            EXPECT_TRUE(d.campo->hasFocus()) << "a refused date keeps the focus";
        }
    }
}

TEST_F(CoKardexTest, ConfiguracaoSoComAcessoTotal)
{
    shell::PAdicionaNivelAcesso(QStringLiteral("FCoKardex"), QStringLiteral("3"));
    abre();
    ASSERT_TRUE(form->BtConfigurar->isEnabled());
    TFConfigKardex dialogo(*cx, form);
    EXPECT_EQ(dialogo.NumeroDias->text(), S("0"));
    dialogo.NumeroDias->setText(QStringLiteral("15"));
    dialogo.CkOrdemAlfabetica->setChecked(true);
    dialogo.BtOkClick();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const LeituraConfigKardex l = FMostraConfiguracaoKardex(*cx);
    EXPECT_EQ(l.config.numeroDias, 15);
    EXPECT_TRUE(l.config.ordemAlfabetica);
    form->BtLimparClick();
    EXPECT_EQ(form->DataFim->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(form->DataIni->text(),
              QDate::currentDate().addDays(-15).toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(CoKardexTest, RelatorioCamposEMarcarTodos)
{
    QPointer<TFRlKardex> rl = new TFRlKardex(*cx);
    rl->show();
    rl->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rl));
    rl->MarcarTodos->click();
    EXPECT_EQ(rl->filtro().tipos.size(), 37);
    rl->MarcarTodos->click();
    EXPECT_TRUE(rl->filtro().tipos.isEmpty());

    rl->CodProdInic->setFocus();
    rl->CodProdInic->setText(QStringLiteral("1"));
    QTest::keyClick(rl->CodProdInic, Qt::Key_Return);
    EXPECT_EQ(rl->CodProdInic->text(), S("000001"));
    EXPECT_EQ(rl->MostraProdutoInic->text(), S("GASOLINA"));
    EXPECT_TRUE(rl->ComboGrade->isEnabled());
    rl->ComboGrade->hidePopup();
    rl->ComboGrade->setCurrentIndex(0);
    EXPECT_FALSE(rl->CodProdFim->isEnabled()) << "one grade: the range no longer applies";

    const struct
    {
        QLineEdit *campo;
        const char *digitado, *mensagem;
    } recusas[] = {
        {rl->CodProdInic, "77", "Produto não cadastrado !"},
        {rl->CodFornec, "55", "Fornecedor não cadastrado !"},
        {rl->CodGrupo, "9", "Código de grupo não cadastrado !"},
    };
    rl->ComboGrade->setCurrentIndex(-1);
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.digitado);
        mensagens.limpa();
        r.campo->setEnabled(true);
        r.campo->setFocus();
        r.campo->setText(S(r.digitado));
        QTest::keyClick(r.campo, Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().value(0), S(r.mensagem));
        EXPECT_TRUE(r.campo->text().isEmpty());
        EXPECT_TRUE(r.campo->hasFocus());
    }
    // Code and drop-down in step: a typed code chooses, a choice writes the code; the subgroups are
    // those of the group.
    rl->CodFornec->setFocus();
    QTest::keyClicks(rl->CodFornec, "000010");
    EXPECT_EQ(rl->MostraFornec->currentData().toString(), S("000010"));
    QTest::keyClick(rl->CodFornec, Qt::Key_Return);
    EXPECT_EQ(rl->MostraFornec->currentText(), S("DISTRIBUIDORA NORTE - 000010"));
    delete rl.data();
    for (const char *s :
         {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
          "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'LUBRIFICANTES')",
          "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('002', '001', 'MOTOR')",
          "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '001', 'GASOLINAS')"})
        cx->executar(QString::fromUtf8(s));
    rl = new TFRlKardex(*cx);
    rl->show();
    const int lubrificantes = rl->MostraGrupo->findData(QStringLiteral("002"));
    ASSERT_GE(lubrificantes, 0);
    rl->MostraGrupo->setCurrentIndex(lubrificantes);
    Q_EMIT rl->MostraGrupo->activated(lubrificantes);
    EXPECT_EQ(rl->CodGrupo->text(), S("002"));
    ASSERT_EQ(rl->MostraSubGrupo->count(), 1);
    EXPECT_EQ(rl->MostraSubGrupo->itemText(0), S("MOTOR"));
    EXPECT_EQ(rl->filtro().codGrupo, S("002"));
    rl->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rl));
    rl->CodFornec->setFocus();
    QTest::keyClick(rl->CodFornec, Qt::Key_Return);
    EXPECT_TRUE(rl->MostraFornec->view()->isVisible()) << "an empty code opens its list";
    rl->MostraFornec->hidePopup();
    delete rl.data();
}

// The report's grade list opens on arrival with the first grade proposed; the proposal cuts the
// range only when the list closes on it: Enter keeps it, Tab and Esc drop it and leave a typed last
// product as it was.
TEST_F(CoKardexTest, RelatorioGradePropostaNaChegada)
{
    camisaComGrades({"P", "M"});
    QPointer<TFRlKardex> rl = new TFRlKardex(*cx);
    rl->show();
    rl->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rl));
    const struct
    {
        Qt::Key tecla;
        const char *grade, *ultimo;
        QWidget *foco;
    } casos[] = {
        {Qt::Key_Return, "0001 - P", "", rl->ComboGrade},
        {Qt::Key_Tab, "", "000009", rl->CodProdFim},
        {Qt::Key_Escape, "", "000009", rl->CodProdInic},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecla);
        rl->CodProdFim->setText(QStringLiteral("000009"));
        rl->CodProdInic->setFocus();
        rl->CodProdInic->setText(QStringLiteral("3"));
        QTest::keyClick(rl->CodProdInic, Qt::Key_Return);
        ASSERT_TRUE(rl->ComboGrade->view()->isVisible()) << "the list opens on arrival";
        EXPECT_EQ(rl->ComboGrade->currentText(), S("0001 - P"));
        EXPECT_TRUE(rl->CodProdFim->isEnabled()) << "a proposed grade does not cut the range yet";
        QTest::keyClick(rl->ComboGrade->view(), c.tecla);
        EXPECT_FALSE(rl->ComboGrade->view()->isVisible());
        EXPECT_EQ(rl->ComboGrade->currentText(), S(c.grade));
        EXPECT_EQ(rl->filtro().codGrade, S(c.grade).left(4));
        EXPECT_EQ(rl->CodProdFim->isEnabled(), !*c.grade);
        EXPECT_EQ(rl->CodProdFim->text(), S(c.ultimo));
        EXPECT_EQ(QApplication::focusWidget(), c.foco);
        rl->ComboGrade->setCurrentIndex(-1);
    }
    delete rl.data();
}

} // namespace
