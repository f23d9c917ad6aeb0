#include "registers/ui/PesquisaParceiros.h"
#include "security/ui/DigitaData.h"
#include "shell/ui/Editores.h"
#include "station/ui/ContratosCombustivel.h"
#include "station/ui/GradeTexto.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace posto;
using shell::Botao;

namespace {

// Client 00000001, term 001, diesel 000001 of the fuel group 01 and oil 000003 of group 02.
class ContratoFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().GrupoCombustivelEcf = S("01");
        shell::globais().DataMovAtual = S("01/12/2026");
        for (const char *sql :
             {"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')",
              "INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000001', 'DIESEL', "
              "'01', 5.899, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000003', 'OLEO', "
              "'02', 30, 'S')"})
            conexao->executar(QString::fromUtf8(sql));
    }
    TFAutAbast *tela() { return qobject_cast<TFAutAbast *>(form.data()); }
    // Once a modal dialog of kind T opens, `acao` answers it (closing it).
    template <typename T> static void responde(std::function<void(T *)> acao)
    {
        QTimer::singleShot(0, [acao] {
            if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()))
                acao(d);
            else
                responde<T>(acao);
        });
    }
    // The screen has the keyboard back once the dialog closed.
    void devolveTeclado() { ASSERT_TRUE(QTest::qWaitForWindowActive(form)); }
    static void periodo(const char *inicio, const char *fim)
    {
        responde<seguranca::TFDigitaData>([inicio, fim](seguranca::TFDigitaData *d) {
            d->DataIni->setText(QString::fromLatin1(inicio));
            d->DataFim->setText(QString::fromLatin1(fim));
            d->BtOKClick();
        });
    }
    void celula(TGradeTexto *g, int linha, int coluna, const char *texto)
    {
        g->setCurrentCell(linha, coluna);
        g->defineCelula(linha, coluna, QString::fromUtf8(texto));
        g->teclaEnter();
    }
};

TEST_F(ContratoFormTest, ContratoComPlacasPrecosEProdutos)
{
    abre(new TFAutAbast);
    tecla(Qt::Key_F2);
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(shell::valorBanco(form->editor(S("DATAAUT"))), db::Valor(QDate(2026, 12, 1)));
    EXPECT_EQ(tela()->MostraCliente->text(), S("Cliente: TRANSPORTES ALFA"));
    EXPECT_FALSE(form->editor(S("LIMITEVALE"))->isEnabled()); // entered through an alteration

    celula(tela()->GridPlacas, 0, 0, "abc1234");
    EXPECT_EQ(tela()->GridPlacas->celula(0, 0), S("ABC-1234"));
    celula(tela()->GridPlacas, 0, 1, "CAMINHAO");
    tela()->Listas->setCurrentWidget(tela()->GridProd); // the refusal brings the plates forward again
    celula(tela()->GridPlacas, 1, 0, "ABC1234");
    EXPECT_EQ(mensagens.textos(), QStringList{S("A placa ABC-1234 já exite na lista!")});
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Informação"));
    EXPECT_EQ(tela()->Listas->currentWidget(), tela()->GridPlacas);
    EXPECT_TRUE(tela()->GridPlacas->hasFocus());
    celula(tela()->GridPlacas, 1, 0, "AB-1234");
    EXPECT_EQ(mensagens.textos().last(), S("Placa inválida!"));
    tela()->GridPlacas->limpaLinha(1);
    mensagens.limpa();

    celula(tela()->GridProd, 0, 0, "1");
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("5,899")); // the product's price proposed
    celula(tela()->GridProd, 0, 2, "0");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O Preço Promocional deve ser maior que 0!")});
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Informação"));
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("1,000"));
    mensagens.limpa();
    celula(tela()->GridProdLib, 0, 0, "1");
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  S("Nesta operação só serão aceitos produtos que não pertencem ao grupo de combustíveis!")});
    mensagens.limpa();
    celula(tela()->GridProdLib, 0, 0, "3");

    // Pattern "Pagto. a Prazo" with the voucher and no term.
    qobject_cast<QCheckBox *>(form->editor(S("USAVALE")))->setChecked(true);
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("para utilizar vale adiantamento é necessário cadastrar um prazo de pagamento!")});
    mensagens.limpa();
    shell::defineValorBanco(form->editor(S("CODPRAZO")), S("001"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_FALSE(conexao->emTransacao());
    const auto placas = conexao->consultar(S("SELECT PLACA, VEICULO FROM CLIENTEPLACA"));
    ASSERT_EQ(placas.quantidade(), 1);
    EXPECT_EQ(placas.primeira().texto(u"PLACA"), S("ABC-1234"));
    const auto precos = conexao->consultar(S("SELECT PRECOPROM, QUANTMAX FROM CLIENTEPROM"));
    ASSERT_EQ(precos.quantidade(), 1);
    EXPECT_EQ(precos.primeira().decimal(u"PRECOPROM"), D("1"));
    EXPECT_EQ(precos.primeira().decimal(u"QUANTMAX"), D("0")); // blank maximum
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM PRODUTOAUT")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM CLIENTEAUT WHERE EXIGEKM IS NULL"))
                  .primeira()
                  .inteiro(u"N"),
              1);

    // Still in Inclusão: the same client again.
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente já foi autorizado !")});
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(tela()->GridPlacas->celula(0, 0), S("ABC-1234"));
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("1,000"));
    EXPECT_EQ(tela()->GridProdLib->celula(0, 1), S("OLEO"));
}

// Typed into a cell's editor, Enter stays in the grid: the cell is kept and the cursor moves on.
TEST_F(ContratoFormTest, EnterNoEditorDaCelulaFicaNaGrade)
{
    abre(new TFAutAbast);
    tecla(Qt::Key_F2);
    chave("1");
    TGradeTexto *g = tela()->GridPlacas;
    g->setFocus();
    g->setCurrentCell(0, 0);
    QTest::keyClick(g, Qt::Key_A); // the first letter opens the cell's editor
    QTest::keyClicks(QApplication::focusWidget(), S("bc1234"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(g->celula(0, 0), S("ABC-1234"));
    EXPECT_EQ(g->currentColumn(), 1);
    QTest::keyClick(g, Qt::Key_C);
    QTest::keyClicks(QApplication::focusWidget(), S("aminhao"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(g->celula(0, 1), S("CAMINHAO"));
    EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(mensagens.textos(), QStringList());
}

TEST_F(ContratoFormTest, ConsultaCF)
{
    conexao->executar(
        S("INSERT INTO CLIENTEAUT (CODCLIENTE, USACTF, USACARTAFRETE) VALUES ('00000001', 'S', NULL)"));
    TFConsClieEmiteCF consulta(*conexao);
    consulta.edtNomeCliente->setText(S("TRANS"));
    consulta.BtConsultarClick();
    ASSERT_EQ(consulta.Grade->rowCount(), 1);
    EXPECT_EQ(consulta.Grade->item(0, 1)->text(), S("00000001"));
    EXPECT_FALSE(consulta.BtConsultar->isEnabled());
    consulta.BtLimparClick();
    consulta.CkCartaFrete->setChecked(true);
    consulta.BtConsultarClick();
    EXPECT_EQ(consulta.Grade->rowCount(), 0);
}

// Each payment pattern shows its own fields only; the weekday is a radio button saved as 1..7 and
// shown again from the row.
TEST_F(ContratoFormTest, PadraoDePagamentoMostraSoOsSeusCampos)
{
    abre(new TFAutAbast);
    tecla(Qt::Key_F2);
    chave("1");
    auto visivel = [this](const char *campo) {
        return form->editor(QLatin1String(campo))->isVisibleTo(form);
    };
    struct Caso
    {
        int padrao;
        bool dia, prazo, semana;
    };
    for (const Caso &c :
         {Caso{1, false, true, false}, Caso{0, true, false, false}, Caso{2, false, false, true}}) {
        SCOPED_TRACE(c.padrao);
        shell::defineValorBanco(form->editor(S("TIPOPAGTO")), std::int64_t(c.padrao));
        EXPECT_EQ(visivel("DIAVENC"), c.dia);
        EXPECT_EQ(visivel("PAGTOQUINZENAL"), c.dia);
        EXPECT_EQ(tela()->NotaDia31->isVisibleTo(form), c.dia);
        EXPECT_EQ(visivel("CODPRAZO"), c.prazo);
        EXPECT_EQ(tela()->RGDiaSemanal->isVisibleTo(form), c.semana);
        EXPECT_FALSE(visivel("DIASEMANAL"));
    }
    ASSERT_EQ(tela()->DiasSemana->buttons().size(), 7);
    EXPECT_EQ(tela()->DiasSemana->button(3)->text(), S("Terça-Feira"));
    tela()->DiasSemana->button(3)->click();
    EXPECT_EQ(tela()->contratoNaTela().diaSemanal, 3);
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(conexao->consultar(S("SELECT DIASEMANAL, TIPOPAGTO FROM CLIENTEAUT"))
                  .primeira()
                  .inteiro(u"DIASEMANAL"),
              3);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_TRUE(tela()->RGDiaSemanal->isVisibleTo(form));
    EXPECT_TRUE(tela()->DiasSemana->button(3)->isChecked());
    EXPECT_FALSE(tela()->RGDiaSemanal->isEnabled()); // shown, not edited, in Consulta
}

// The client key left with Enter: an unknown code is refused there and typed again; a blank one
// opens the client search, whose choice fills the code and moves on, and whose cancelling leaves
// the code blank with the focus, for Ok to refuse.
TEST_F(ContratoFormTest, ClienteDaChavePeloTeclado)
{
    abre(new TFAutAbast);
    tecla(Qt::Key_F2);
    chave("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente não cadastrado !")});
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->CampoChave());
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), QString());
    EXPECT_EQ(status(), S("Inclusão"));
    mensagens.limpa();

    responde<cadastros::TFPesqCliente>([](cadastros::TFPesqCliente *p) {
        p->EPesquisa->setText(S("TRANS"));
        p->PPesquisa();
        p->Grid->setFocus();
        QTest::keyClick(p->Grid, Qt::Key_Return);
    });
    tecla(Qt::Key_Return);
    devolveTeclado();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), S("00000001"));
    EXPECT_EQ(tela()->MostraCliente->text(), S("Cliente: TRANSPORTES ALFA"));
    EXPECT_FALSE(form->CampoChave()->isEnabled()); // accepted: the contract is typed now

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    responde<cadastros::TFPesqCliente>(
        [](cadastros::TFPesqCliente *p) { QTest::keyClick(p, Qt::Key_Escape); });
    tecla(Qt::Key_Return);
    devolveTeclado();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(QApplication::focusWidget(), form->CampoChave());
    EXPECT_TRUE(form->CampoChave()->isEnabled());
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("O campo cliente não pode ficar em branco !")});
}

// Pesquisa asks the period first: cancelled nothing happens, a period without contracts says so,
// otherwise the list shows the period's contracts only, from the key and from the button alike.
TEST_F(ContratoFormTest, PesquisaPedeOPeriodo)
{
    conexao->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETA CARGAS')"));
    conexao->executar(S("INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000001', '2026-12-01')"));
    conexao->executar(S("INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000002', '2026-06-01')"));
    abre(new TFAutAbast);
    responde<seguranca::TFDigitaData>([](seguranca::TFDigitaData *d) { d->BtCancelarClick(); });
    tecla(Qt::Key_F8);
    devolveTeclado();
    EXPECT_EQ(status(), QString());
    EXPECT_FALSE(form->GridPesq()->isVisible());

    periodo("01/01/2020", "31/12/2020");
    form->botao(Botao::Pesquisa)->click();
    devolveTeclado();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há nenhum cliente autorizado!")});
    EXPECT_FALSE(form->GridPesq()->isVisible());
    mensagens.limpa();

    for (const bool pelaTecla : {true, false}) {
        SCOPED_TRACE(pelaTecla);
        periodo("01/11/2026", "31/12/2026");
        if (pelaTecla)
            tecla(Qt::Key_F8);
        else
            form->botao(Botao::Pesquisa)->click();
        devolveTeclado();
        QTableWidget *g = form->GridPesq();
        ASSERT_TRUE(g->isVisible());
        EXPECT_EQ(status(), S("Pesquisa"));
        ASSERT_EQ(g->columnCount(), 3);
        EXPECT_EQ(g->horizontalHeaderItem(2)->text(), S("DATA AUT."));
        ASSERT_EQ(g->rowCount(), 1);
        EXPECT_EQ((QStringList{g->item(0, 0)->text(), g->item(0, 1)->text(), g->item(0, 2)->text()}),
                  (QStringList{S("00000001"), S("TRANSPORTES ALFA"), S("01/12/2026")}));
        form->botao(Botao::Voltar)->click();
    }
    // Enter on the row shows that contract.
    periodo("01/01/2026", "31/12/2026");
    tecla(Qt::Key_F8);
    devolveTeclado();
    ASSERT_EQ(form->GridPesq()->rowCount(), 2);
    form->GridPesq()->selectRow(0);
    QTest::keyClick(form->GridPesq(), Qt::Key_Return);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), S("00000002"));
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// A contract chosen from the list: Próximo and Anterior go through the listed contracts only, in the
// list's order and round its ends; a contract consulted by its key goes through every contract.
TEST_F(ContratoFormTest, AnteriorEProximoPelosListados)
{
    for (const char *sql : {"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETA CARGAS')",
                            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'GAMA FRETES')",
                            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000001', '2026-12-01')",
                            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000002', '2026-06-01')",
                            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000003', '2025-01-01')"})
        conexao->executar(QString::fromLatin1(sql));
    abre(new TFAutAbast);
    const auto mostrado = [this] { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); };
    periodo("01/01/2026", "31/12/2026");
    tecla(Qt::Key_F8);
    devolveTeclado();
    ASSERT_EQ(form->GridPesq()->rowCount(), 2);
    form->GridPesq()->selectRow(0);
    QTest::keyClick(form->GridPesq(), Qt::Key_Return);
    ASSERT_EQ(mostrado(), S("00000002"));
    ASSERT_TRUE(form->botao(Botao::Proximo)->isVisible());
    QStringList vistos;
    for (const Botao b : {Botao::Proximo, Botao::Proximo, Botao::Anterior, Botao::Anterior}) {
        form->botao(b)->click();
        vistos << mostrado();
    }
    EXPECT_EQ(vistos, (QStringList{S("00000001"), S("00000002"), S("00000001"), S("00000002")}));

    // Back to idle, a consultation by the key browses every contract.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(status(), QString());
    tecla(Qt::Key_F5);
    EXPECT_EQ(status(), S("Consulta"));
    chave("3");
    ASSERT_EQ(mostrado(), S("00000003"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(mostrado(), S("00000001"));
    form->botao(Botao::Anterior)->click();
    form->botao(Botao::Anterior)->click();
    EXPECT_EQ(mostrado(), S("00000002"));
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// The term typed or picked from its list: the list follows the code typed; Enter on a blank code
// opens it, one row down from the empty one, and Enter there picks the term, the focus staying.
TEST_F(ContratoFormTest, PrazoEscolhidoNaLista)
{
    conexao->executar(S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('002', '60 DIAS')"));
    abre(new TFAutAbast);
    tecla(Qt::Key_F2);
    chave("1");
    QComboBox *lista = tela()->MostraPrazo;
    ASSERT_NE(lista, nullptr);
    auto *prazo = qobject_cast<shell::EditorPesquisa *>(form->editor(S("CODPRAZO")));
    ASSERT_NE(prazo, nullptr);
    ASSERT_TRUE(lista->isVisibleTo(form)); // "Pagto. a Prazo" on a new contract
    EXPECT_EQ(lista->itemText(lista->findData(S("001"))), S("30 DIAS"));
    prazo->codigo()->setText(S("002"));
    EXPECT_EQ(lista->currentText(), S("60 DIAS"));

    prazo->codigo()->clear();
    prazo->codigo()->setFocus();
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(lista->view()->isVisible());
    EXPECT_EQ(form->focusWidget(), lista);
    const int primeira = lista->view()->currentIndex().row();
    EXPECT_EQ(primeira, 1); // the first term, after the empty row
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(prazo->valor(), lista->itemData(primeira).toString());
    EXPECT_FALSE(prazo->valor().isEmpty());
    EXPECT_EQ(form->focusWidget(), lista);
    EXPECT_EQ(mensagens.textos(), QStringList());
}

} // namespace
