// The request form, its search and its report dialog, offscreen on a test database.
#include "pdv/ui/PesqSolProdNaoDisp.h"
#include "pdv/ui/ProdutosNaoDisponiveis.h"
#include "pdv/ui/RlSolProd.h"

#include "pdv/tests/support/BaseSolicitacoes.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class SolicitacoesTelaTest : public teste::TelaPedidoSobre<teste::BaseSolicitacoes>
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        TelaPedidoSobre::SetUp();
        instala(sessao);
        shell::PAdicionaNivelAcesso(S("frmProdutosNaoDisponiveis"), S("3"));
        solicitacoes = new TfrmProdutosNaoDisponiveis(nullptr, cx.get());
        solicitacoes->resize(1000, 620);
        solicitacoes->show();
        QApplication::setActiveWindow(solicitacoes);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        delete solicitacoes.data();
        TelaPedidoSobre::TearDown();
    }

    // A key on the focused control of the request form.
    void teclaForm(int k)
    {
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(solicitacoes);
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !solicitacoes->isAncestorOf(alvo))
            alvo = solicitacoes;
        QTest::keyClick(alvo, Qt::Key(k));
        QCoreApplication::processEvents();
    }
    // Typed in the field, then Enter.
    void digitaEm(QLineEdit *campo, const QString &texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        teclaForm(Qt::Key_Return);
    }
    // Incluir, the product (and grade), the quantity, Salvar.
    void item(const char *codProd, const char *qtde, const char *grade = nullptr)
    {
        solicitacoes->BtIncItem->click();
        digitaEm(solicitacoes->CodProd, QString::fromLatin1(codProd));
        if (grade)
            digitaEm(solicitacoes->CodGrade, QString::fromLatin1(grade));
        solicitacoes->QtdSolicitada->setText(QString::fromLatin1(qtde));
        solicitacoes->BtSalvarItemClick();
    }
    QStringList textos() const { return mensagens.textos(); }

    QPointer<TfrmProdutosNaoDisponiveis> solicitacoes;
};

TEST_F(SolicitacoesTelaTest, InclusaoPeloTeclado)
{
    EXPECT_TRUE(solicitacoes->BtInc->hasFocus());
    teclaForm(Qt::Key_F2);
    EXPECT_EQ(solicitacoes->modo(), S("I"));
    EXPECT_EQ(solicitacoes->MaskData->text(), S("10/03/2026"));
    EXPECT_TRUE(solicitacoes->MaskData->hasFocus());
    teclaForm(Qt::Key_Return);
    EXPECT_TRUE(solicitacoes->CodVendedor->hasFocus());
    digitaEm(solicitacoes->CodVendedor, S("1"));
    EXPECT_EQ(solicitacoes->CodVendedor->text(), S("0001"));
    digitaEm(solicitacoes->CodCliente, S("1"));
    EXPECT_EQ(solicitacoes->CodCliente->text(), S("00000001"));
    EXPECT_EQ(solicitacoes->MostraCliente->text(), S("ANA"));
    EXPECT_FALSE(solicitacoes->MostraCliente->isEnabled());
    EXPECT_EQ(solicitacoes->celular->text(), S("1199999-0000"));
    EXPECT_TRUE(solicitacoes->Fone->hasFocus());

    // A product without grade, quantity 0.
    solicitacoes->BtIncItem->click();
    EXPECT_TRUE(solicitacoes->CodProd->hasFocus());
    digitaEm(solicitacoes->CodProd, S("10"));
    EXPECT_EQ(solicitacoes->MostraProduto->text(), S("CANETA"));
    EXPECT_EQ(solicitacoes->PrecoAtual->text(), S("12,50"));
    EXPECT_EQ(solicitacoes->CodGrade->text(), S("0000"));
    EXPECT_FALSE(solicitacoes->CodGrade->isEnabled());
    EXPECT_FALSE(solicitacoes->MostraProduto->isEnabled());
    EXPECT_TRUE(solicitacoes->QtdSolicitada->hasFocus());
    QTest::keyClicks(solicitacoes->QtdSolicitada, S("0"));
    teclaForm(Qt::Key_Return);
    EXPECT_TRUE(solicitacoes->BtSalvarItem->hasFocus());
    teclaForm(Qt::Key_Return);
    ASSERT_EQ(solicitacoes->itens().size(), 1u);
    EXPECT_EQ(solicitacoes->GridItens->item(0, 2)->text(), S("GRADE PADRÃO"));

    // Two grades of one product; the same grade again is refused.
    item("20", "2", "1");
    item("20", "1", "2");
    EXPECT_EQ(solicitacoes->itens().size(), 3u);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
    item("20", "5", "1");
    EXPECT_EQ(textos(), QStringList{S("Produto já solicitado.")});
    EXPECT_EQ(solicitacoes->itens().size(), 3u);
    solicitacoes->BtCanItemClick();
    mensagens.limpa();

    solicitacoes->BtOkClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(
        linhas("SELECT NUM_SOLICITACAO, CODEMPRESA, DATA, CODVENDEDOR, COD_CLIENTE, NOME_CLIENTE, STATUS "
               "FROM SOL_PROD_IND_C"),
        QStringList{S("1|01|10/03/2026|0001|00000001|ANA|I")});
    EXPECT_EQ(linhas("SELECT CODPROD, CODGRADE, QTDE_SOL, PRECO_ATUAL FROM SOL_PROD_IND_I ORDER BY 1, 2"),
              (QStringList{S("000010|0000|0.0000|12.5000"), S("000020|0001|2.0000|40.0000"),
                           S("000020|0002|1.0000|40.0000")}));
    // Ready for the next request.
    EXPECT_EQ(solicitacoes->modo(), S("I"));
    EXPECT_TRUE(solicitacoes->itens().empty());
    EXPECT_TRUE(solicitacoes->CodCliente->text().isEmpty());
}

TEST_F(SolicitacoesTelaTest, ClienteSemCadastroEProdutoGenerico)
{
    solicitacoes->BtInc->click();
    digitaEm(solicitacoes->CodCliente, S("0"));
    EXPECT_TRUE(solicitacoes->MostraCliente->isEnabled());
    EXPECT_TRUE(solicitacoes->MostraCliente->hasFocus());
    solicitacoes->MostraCliente->setText(S("JOAO DA SILVA"));
    solicitacoes->BtIncItem->click();
    digitaEm(solicitacoes->CodProd, S("P00001"));
    EXPECT_TRUE(solicitacoes->MostraProduto->isEnabled());
    EXPECT_TRUE(solicitacoes->PrecoAtual->isEnabled());
    // The registered description is selected, so what is typed replaces it.
    EXPECT_TRUE(solicitacoes->MostraProduto->hasFocus());
    EXPECT_EQ(solicitacoes->MostraProduto->selectedText(), S("PRODUTO GENERICO"));
    solicitacoes->MostraProduto->setText(S("GUARDA-CHUVA AZUL"));
    solicitacoes->PrecoAtual->setText(S("35,90"));
    solicitacoes->QtdSolicitada->setText(S("1"));
    solicitacoes->BtSalvarItemClick();
    solicitacoes->BtOkClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT C.COD_CLIENTE, C.NOME_CLIENTE, I.CODPROD, I.DESCRICAO, I.PRECO_ATUAL FROM "
                     "SOL_PROD_IND_C C JOIN SOL_PROD_IND_I I ON I.NUM_SOLICITACAO = C.NUM_SOLICITACAO"),
              QStringList{S("00000000|JOAO DA SILVA|P00001|GUARDA-CHUVA AZUL|35.9000")});
}

// A client or product code typed without Enter and not registered stops the save or the item.
TEST_F(SolicitacoesTelaTest, ConsultaQueFalhaParaAGravacao)
{
    solicitacoes->BtInc->click();
    digitaEm(solicitacoes->CodCliente, S("1"));
    solicitacoes->BtIncItem->click();
    solicitacoes->CodProd->setText(S("99"));
    solicitacoes->QtdSolicitada->setText(S("1"));
    solicitacoes->BtSalvarItemClick();
    EXPECT_EQ(textos(), QStringList{S("Código do produto inválido.")});
    EXPECT_TRUE(solicitacoes->itens().empty());
    mensagens.limpa();

    item("10", "1");
    ASSERT_EQ(solicitacoes->itens().size(), 1u);
    solicitacoes->CodCliente->setText(S("99"));
    solicitacoes->BtOkClick();
    EXPECT_EQ(textos(), QStringList{S("Cliente não cadastrado.")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_C"), QStringList{S("0")});
    EXPECT_EQ(solicitacoes->modo(), S("I"));
    EXPECT_EQ(solicitacoes->itens().size(), 1u);
}

// A request deleted by another workstation meanwhile: the change is reported with its reason.
TEST_F(SolicitacoesTelaTest, FalhaDaGravacaoMostraOMotivo)
{
    const int n = inclui("01", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});
    solicitacoes->BtAlt->click();
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(n));
    EXPECT_EQ(solicitacoes->MostraCliente->text(), S("ANA"));
    EXPECT_TRUE(solicitacoes->MaskData->hasFocus());
    exec("DELETE FROM SOL_PROD_IND_I");
    exec("DELETE FROM SOL_PROD_IND_C");
    solicitacoes->Observacao->setText(S("LIGAR"));
    solicitacoes->BtOkClick();
    EXPECT_EQ(textos(), QStringList{S("A solicitação não foi gravada:\rSolicitação não cadastrada.")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_I"), QStringList{S("0")});
}

TEST_F(SolicitacoesTelaTest, AlteracaoConsultaEExclusao)
{
    const int n =
        inclui("01", QDate(2026, 3, 1),
               {teste::itemSolicitado("000010", "0000", "1"), teste::itemSolicitado("000020", "0001", "2")});
    const int outra = inclui("02", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});

    // Another branch's number is not found here.
    teclaForm(Qt::Key_F5);
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(outra));
    EXPECT_EQ(textos(), QStringList{S("Solicitação não cadastrada.")});
    mensagens.limpa();
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(n));
    EXPECT_EQ(solicitacoes->itens().size(), 2u);
    EXPECT_EQ(solicitacoes->CodProd->text(), S("000010"));
    EXPECT_TRUE(solicitacoes->BtAlt->isEnabled());
    EXPECT_TRUE(solicitacoes->BtExc->isEnabled());

    // Alteração of the request on screen: one item out, the remark changed.
    solicitacoes->BtAlt->click();
    EXPECT_EQ(solicitacoes->modo(), S("A"));
    EXPECT_TRUE(solicitacoes->MaskData->hasFocus());
    solicitacoes->GridItens->setCurrentCell(0, 0);
    solicitacoes->BtExItemClick();
    solicitacoes->Observacao->setText(S("LIGAR A TARDE"));
    solicitacoes->BtOkClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO, CODEMPRESA, OBSERVACAO FROM SOL_PROD_IND_C ORDER BY 1"),
              (QStringList{S("%1|01|LIGAR A TARDE").arg(n), S("%1|02|").arg(outra)}));
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO, CODPROD FROM SOL_PROD_IND_I ORDER BY 1"),
              (QStringList{S("%1|000020").arg(n), S("%1|000010").arg(outra)}));

    // Esc back to idle, then Exclusão by number: No keeps it, Yes deletes it.
    teclaForm(Qt::Key_Escape);
    EXPECT_TRUE(solicitacoes->modo().isEmpty());
    teclaForm(Qt::Key_F4);
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(n));
    solicitacoes->BtOkClick();
    EXPECT_EQ(textos(), QStringList{S("Confirma exclusão desta solicitação?")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_C"), QStringList{S("2")});
    mensagens.limpa();
    mensagens.resposta = true;
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(n));
    solicitacoes->BtOkClick();
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO FROM SOL_PROD_IND_C"), QStringList{QString::number(outra)});
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO FROM SOL_PROD_IND_I"), QStringList{QString::number(outra)});
    EXPECT_EQ(solicitacoes->modo(), S("E"));

    // Esc in idle closes the window.
    teclaForm(Qt::Key_Escape);
    teclaForm(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(solicitacoes.isNull() || !solicitacoes->isVisible());
}

// Exclusão deletes the number typed, even when Enter did not load it over one consulted before.
TEST_F(SolicitacoesTelaTest, ExclusaoDoNumeroDigitado)
{
    const int a = inclui("01", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});
    const int b = inclui("01", QDate(2026, 3, 2), {teste::itemSolicitado("000010", "0000", "2")});
    teclaForm(Qt::Key_F5);
    digitaEm(solicitacoes->EdtSolicitacao, QString::number(a));
    teclaForm(Qt::Key_Escape);
    teclaForm(Qt::Key_F4);
    solicitacoes->EdtSolicitacao->setText(QString::number(b));
    mensagens.resposta = true;
    solicitacoes->BtOkClick();
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO FROM SOL_PROD_IND_C"), QStringList{QString::number(a)});
    EXPECT_EQ(solicitacoes->Status->text(), S("Exclusão - solicitação %1 excluída").arg(b));
}

TEST_F(SolicitacoesTelaTest, NivelUmSoConsulta)
{
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(S("frmProdutosNaoDisponiveis"), S("1"));
    solicitacoes->PModoInicial();
    EXPECT_FALSE(solicitacoes->BtInc->isEnabled());
    EXPECT_FALSE(solicitacoes->BtAlt->isEnabled());
    EXPECT_FALSE(solicitacoes->BtExc->isEnabled());
    EXPECT_TRUE(solicitacoes->BtCons->isEnabled());
    EXPECT_TRUE(solicitacoes->BtPesq->isEnabled());
    EXPECT_TRUE(solicitacoes->BtCons->hasFocus());
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(S("frmProdutosNaoDisponiveis"), S("2"));
    solicitacoes->PModoInicial();
    EXPECT_TRUE(solicitacoes->BtInc->isEnabled());
    EXPECT_FALSE(solicitacoes->BtExc->isEnabled());
}

TEST_F(SolicitacoesTelaTest, PesquisaDaFilial)
{
    const int a = inclui("01", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});
    inclui("02", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});
    TfrmPesqSolProdNaoDisp pesquisa(nullptr, cx.get());
    pesquisa.BtPesquisaClick();
    ASSERT_EQ(pesquisa.DbGridSolicitacoes->rowCount(), 1);
    EXPECT_EQ(pesquisa.DbGridSolicitacoes->item(0, 0)->text(), QString::number(a));
    EXPECT_EQ(pesquisa.DbGridSolicitacoes->item(0, 2)->text(), S("ANA"));
    EXPECT_EQ(pesquisa.DtInicial->text(), S("01/01/1950"));
    EXPECT_EQ(pesquisa.DtFim->text(), S("01/01/2999"));
    pesquisa.escolhe();
    EXPECT_EQ(pesquisa.NumeroEscolhido, a);

    pesquisa.CodProd->setText(S("20"));
    pesquisa.BtPesquisaClick();
    EXPECT_EQ(textos(), QStringList{S("Não existem dados para esta pesquisa.")});
    EXPECT_EQ(pesquisa.DbGridSolicitacoes->rowCount(), 0);
    EXPECT_TRUE(pesquisa.CodProd->text().isEmpty());
}

TEST_F(SolicitacoesTelaTest, RelatorioRecusas)
{
    TRlSolProd rel(nullptr, cx.get());
    rel.CodEmpresa1->setText(S("02"));
    rel.CodEmpresa2->setText(S("01"));
    rel.BtnImprimirClick();
    EXPECT_EQ(textos(), QStringList{S("A segunda empresa ou filial não pode ser inferior a primeira.")});
    EXPECT_TRUE(rel.CodEmpresa1->text().isEmpty());
    mensagens.limpa();

    // Nothing to print: the filters cleared, the order chosen kept.
    rel.ChDadosCliente->setChecked(true);
    EXPECT_TRUE(rel.RbCliente->isEnabled());
    rel.RbCliente->setChecked(true);
    rel.BtnImprimirClick();
    EXPECT_EQ(textos(), QStringList{S("Não existem dados a serem impressos.")});
    EXPECT_FALSE(rel.ChDadosCliente->isChecked());
    EXPECT_FALSE(rel.RbCliente->isEnabled());
    EXPECT_TRUE(rel.RbCliente->isChecked());
    EXPECT_TRUE(rel.DtInicio->text().remove(u'/').trimmed().isEmpty());
}

// The order screen's button opens the one window.
TEST_F(SolicitacoesTelaTest, BotaoDaTelaDePedido)
{
    delete solicitacoes.data();
    operacaoPadrao();
    abre();
    ASSERT_TRUE(form->BtnProdIndisp);
    EXPECT_EQ(form->BtnProdIndisp->text(), S("P&roduto Indsp."));
    form->BtnProdIndisp->click();
    QCoreApplication::processEvents();
    auto *janela = shell::janelaAberta<TfrmProdutosNaoDisponiveis>();
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    form->BtnProdIndisp->click();
    EXPECT_EQ(shell::janelaAberta<TfrmProdutosNaoDisponiveis>(), janela);
    delete janela;
}

} // namespace
