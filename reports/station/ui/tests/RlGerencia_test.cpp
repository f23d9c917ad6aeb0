// The management report forms: their menu items and captions, and each run through the engine to
// its preview with the filters it keeps.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/ConsVendaPreco.h"
#include "reports/station/ui/RlGerencia.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlGerenciaTest : public teste::FormTeste<shell::TFrmChildBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().GrupoCombustivelEcf = S("001");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('01', 'POSTO "
                 "CENTRAL "
                 "LTDA', 'POSTO CENTRAL') MATCHING (CODEMPRESA)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, TIPOPAGTO, PAGTOQUINZENAL, DIAVENC, CARENCIA) "
                 "VALUES ('00000001', '2012-03-05', 0, 'S', 10, 2)",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'OLEO', '007', "
                 "0)",
                 "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                 "CODIGOAGENTE, "
                 "TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000050', '0000', '2012-03-15', 'F', "
                 "'00000001', "
                 "'01', 'NF1', 6)",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', "
                 "'001', 0)",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE, "
                 "CODOPER) "
                 "VALUES ('01', '51', '00000001', '2012-03-15', '01', '99999999', '001')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE, "
                 "CODOPER) "
                 "VALUES ('01', '51', '00000002', '2012-03-15', '01', '99999999', '001')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, "
                 "PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES ('01', '51', '00000001', '99999999', '000001', "
                 "'0000', "
                 "1000.5, 5.199, 0, 5201.60)",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, "
                 "PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES ('01', '51', '00000002', '99999999', '000001', "
                 "'0000', "
                 "10, 5.199, 0, 51.99)",
                 "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, "
                 "VLRCARTAFRETE, "
                 "VLRUTILIZADO, TRANSPORTADORA) VALUES ('01', '1001', '00000001', '2012-03-15', 100, 60, "
                 "'RAPIDO NORTE')",
             })
            conexao->executar(S(sql));
        for (const char *form : {"RelCFret", "FRlContratos", "FRlEstGrup", "Vendas por preço praticado"})
            teste::gravaImpressoraDoForm(*conexao, S(form), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<shell::TFrmChildBasico>::TearDown();
    }
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        form->findChild<QPushButton *>(S("BtImprimir"))->click();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlGerenciaTest, ItensDoMenuAbremOsForms)
{
    instalaFormsRelatoriosGerencia();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const struct
    {
        const char *item, *nome, *classe, *titulo;
    } casos[] = {
        {"RelCFret", "RelCFret", "relatorios::TFRlMvCartaFrete", "Relatório de Carta Frete"},
        {"Rel00020", "FRLContratos", "relatorios::TFRlContratos", "Listagem de Contratos de Abastecimentos"},
        {"Rel00025", "FRlEstGrup", "relatorios::TFRlEstGrup", "Relatório de Estoque por Grupo"},
        {"VdPrePra", "Vendas por preço praticado", "relatorios::TFConsVendaPreco",
         "Consulta de Vendas por preço praticado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        teste::confereFormDoMenu(menu.janela, {c.item, c.nome, c.classe, c.titulo, 1300, 600, true},
                                 [this] { return mensagens.textos().join(QLatin1Char('|')).toStdString(); });
    }
}

TEST_F(RlGerenciaTest, CartaFreteNaPreviaGuardaOsFiltros)
{
    auto *f = new TFRlMvCartaFrete(*conexao);
    abre(f);
    ASSERT_EQ(QApplication::focusWidget(), f->DataIni);
    // "1" left with Enter is the client 00000001 with its name.
    f->cliente->codigo->setFocus();
    chave("1");
    EXPECT_EQ(f->cliente->codigo->text(), S("00000001"));
    EXPECT_EQ(f->cliente->mostra->text(), S("TRANSPORTES ALFA"));
    EXPECT_EQ(QApplication::focusWidget(), f->BtImprimir);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("RELATORIO DE CARTA FRETE")));
    EXPECT_TRUE(texto.contains(S("PERIODO DE: 01/01/1900 A 31/12/2050")));
    EXPECT_TRUE(texto.contains(S("TRANSPORTES ALFA                    1001")));
    EXPECT_TRUE(texto.contains(S("TOTAL GERAL R$:       60,00")));
    // No box after the run; the filters stay with the defaulted dates.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->DataIni->text(), S("01/01/1900"));
    EXPECT_EQ(f->DataFim->text(), S("31/12/2050"));
    EXPECT_EQ(f->cliente->codigo->text(), S("00000001"));
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // Cancelled at the prompt: nothing runs.
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(previas.size(), 1u);
    // Esc closes at once (the A style).
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(RlGerenciaTest, ContratosNaPreviaLimpaAPagina)
{
    auto *f = new TFRlContratos(*conexao);
    abre(f);
    ASSERT_EQ(QApplication::focusWidget(), f->DataIni);
    f->RbNome->setChecked(true);
    f->CkCliePagina->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("CONTRATO DE ABASTECIMENTO")));
    EXPECT_TRUE(texto.contains(S("TODOS OS CLIENTE COM CONTRATO")));
    EXPECT_TRUE(texto.contains(S("PERIODO..: 01/01/1950 A 31/12/2999")));
    EXPECT_TRUE(
        texto.contains(S("FORMA DE PAGAMENTO: DIA FIXO QUINZENAL ( DIA DE VENCIMENTO: 10 / CARÊNCIA: 2 )")));
    // The page per client is unticked again; the order stays.
    EXPECT_FALSE(f->CkCliePagina->isChecked());
    EXPECT_TRUE(f->RbNome->isChecked());
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // A client not registered stops at its check; an empty period gives the message.
    f->cliente->codigo->setText(S("777"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    f->cliente->codigo->clear();
    f->DataIni->setText(S("01/01/2020"));
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_TRUE(mensagens.textos().contains(S("Não há registro de dados para este relatório !")));
}

TEST_F(RlGerenciaTest, EstoquePorGrupoNaPrevia)
{
    auto *f = new TFRlEstGrup(*conexao);
    abre(f);
    ASSERT_EQ(QApplication::focusWidget(), f->DataIni);
    // "7" left with Enter is group 007; "5" is not registered.
    f->grupo->codigo->setFocus();
    chave("5");
    EXPECT_TRUE(mensagens.textos().contains(S("Grupo não cadastrado !")));
    EXPECT_TRUE(f->grupo->codigo->text().isEmpty());
    mensagens.limpa();
    f->grupo->codigo->setText(S("7"));
    f->RbSintetico->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("RELATORIO DE ESTOQUE POR GRUPO - SINTETICO")));
    EXPECT_TRUE(texto.contains(S("GRUPO: 007-LUBRIFICANTES")));
    EXPECT_TRUE(texto.contains(S("PERIODO..: 01/01/1950 A 31/12/2999")));
    EXPECT_TRUE(texto.contains(S("15/03/2012  007 LUBRIFICANTES")));
    // Cleared after the run; the status line is not left on the filtering text.
    EXPECT_TRUE(f->grupo->codigo->text().isEmpty());
    EXPECT_NE(f->Processo->text(), S("Filtrando Dados! Aguarde..."));
}

TEST_F(RlGerenciaTest, VendasPorPrecoConsultaEImprime)
{
    auto *f = new TFConsVendaPreco(*conexao);
    abre(f);
    EXPECT_FALSE(f->BtImprimir->isEnabled());
    EXPECT_FALSE(f->BtNovaConsulta->isEnabled());
    // Enter on an empty branch drops its list; "1" left with Enter is "01".
    f->CodEmpresa->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(f->MostraEmpresa->view()->isVisible());
    f->MostraEmpresa->hidePopup();
    f->CodEmpresa->setFocus();
    chave("1");
    EXPECT_EQ(f->CodEmpresa->text(), S("01"));
    EXPECT_EQ(QApplication::focusWidget(), f->DateIni);
    // The end before the start is refused and cleared.
    f->DateIni->setText(S("15/03/2012"));
    f->DateEnd->setText(S("14/03/2012"));
    f->BtConsultar->click();
    EXPECT_TRUE(mensagens.textos().contains(S("A Data Final não pode ser menor que a Data Inicial.")));
    EXPECT_TRUE(f->DateEnd->vazio());

    f->DateEnd->setText(S("31/03/2012"));
    f->BtConsultar->click();
    // Two sales at one price: two lines and the empty row below them.
    ASSERT_EQ(f->GridPesquisa->rowCount(), 3);
    EXPECT_EQ(f->GridPesquisa->item(0, 0)->text(), S("000001 - GASOLINA"));
    EXPECT_EQ(f->GridPesquisa->item(0, 1)->text(), S("1.000,500"));
    EXPECT_EQ(f->GridPesquisa->item(1, 3)->text(), S("51,99"));
    EXPECT_EQ(f->NeQuantidadeTotal->text(), S("1.010,500"));
    EXPECT_EQ(f->NeValorTotal->text(), S("5.253,59"));
    EXPECT_TRUE(f->BtImprimir->isEnabled());
    EXPECT_FALSE(f->CodEmpresa->isEnabled());

    // The printout shows the grid's figures.
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    // The branch as its list shows it: code and short name.
    EXPECT_TRUE(texto.contains(S("EMPRESA: 01 - POSTO CENTRAL\n")) ||
                texto.contains(S("EMPRESA: 01 - POSTO CENTRAL ")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(S("LTDA")));
    EXPECT_TRUE(texto.contains(
        S("000001 - GASOLINA                     1.000,500            5,199        5.201,60")));
    EXPECT_TRUE(texto.contains(S("1.010,500                        5.253,59")));
    // Back to filtering, cleared.
    EXPECT_TRUE(f->CodEmpresa->isEnabled());
    EXPECT_TRUE(f->CodEmpresa->text().isEmpty());

    // "Nova Consulta" keeps the totals; a consult without rows says so and clears.
    f->CodEmpresa->setText(S("01"));
    f->DateIni->setText(S("01/03/2012"));
    f->DateEnd->setText(S("31/03/2012"));
    f->BtConsultar->click();
    f->BtNovaConsulta->click();
    EXPECT_EQ(f->GridPesquisa->rowCount(), 2);
    EXPECT_EQ(f->NeValorTotal->text(), S("5.253,59"));
    EXPECT_TRUE(f->CodEmpresa->text().isEmpty());
    mensagens.limpa();
    f->CodEmpresa->setText(S("01"));
    f->DateIni->setText(S("01/01/2020"));
    f->DateEnd->setText(S("31/01/2020"));
    f->BtConsultar->click();
    EXPECT_TRUE(mensagens.textos().contains(S("Não existem registros para os filtros informados.")));
    EXPECT_TRUE(f->CodEmpresa->text().isEmpty());
    EXPECT_TRUE(f->BtConsultar->isEnabled());
}
