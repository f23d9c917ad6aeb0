#include "clients/ui/CadClie.h"
#include "prescriptions/tests/support/PedidoLentes.h"
#include "prescriptions/ui/ImpressaoReceitas.h"
#include "prescriptions/ui/Medicos.h"
#include "prescriptions/ui/PesquisaMedicos.h"
#include "prescriptions/ui/Receitas.h"
#include "prescriptions/ui/tests/Modal.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

using teste::kLente;

// The screen of a fixture order (two lenses, client, seller, doctor), driven from the keyboard.
class FormReceitasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        cx = banco.conectar();
        teste::PCadastrosPedidoLentes(*cx);
        cx->executar(
            QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                           "VALUES ('01', '55', '00000123', '00000010', 'S')"));
        p = teste::FDigitacaoPedidoLentes("1");
    }
    void TearDown() override { delete form; }
    void abre()
    {
        form = new TFormReceitas(*cx, receitas, p);
        form->prepara();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(alvo, Qt::Key(k), m);
        QCoreApplication::processEvents();
    }
    void digita(const char *texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    // The header's expected delivery date, typed from its first place.
    void previsao(const char *texto)
    {
        edit("DataPrevistaEntrega")->setFocus();
        tecla(Qt::Key_Home);
        QTest::keyClicks(edit("DataPrevistaEntrega"), QString::fromLatin1(texto));
    }
    QLineEdit *edit(const char *nome) { return qobject_cast<QLineEdit *>(form->campo(QLatin1String(nome))); }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // The screen's own focus, also while the window hands the keyboard to a list it opened.
    QString focoDaTela() const { return form->focusWidget() ? form->focusWidget()->objectName() : QString(); }
    // The order open for changes and a new prescription started (F2).
    void novaReceita()
    {
        abre();
        form->botao("BtInc")->click();
        previsao("20032026");
        tecla(Qt::Key_F2);
    }
    // A field focused (its page shown), `texto` typed over it.
    void digitaEm(const char *nome, const char *texto)
    {
        auto *e = edit(nome);
        form->paginas()->setCurrentIndex(QString::fromLatin1(nome).contains(QLatin1Char('_')) ? 1 : 0);
        e->setFocus();
        if (e->inputMask().isEmpty())
            e->clear();
        else
            tecla(Qt::Key_Home);
        QTest::keyClicks(e, QString::fromLatin1(texto));
    }
    // A prescription of the order already listed, dated.
    void receitaListada(const char *codigo, QDate data)
    {
        auto r = std::make_shared<TReceita>();
        r->Codigo = QString::fromLatin1(codigo);
        r->CodEmpresa = QStringLiteral("01");
        r->CodPedido = QStringLiteral("00000123");
        r->CodCliente = QStringLiteral("00000010");
        r->DataReceita = data;
        r->Itens.LOD.produto = kLente;
        r->Itens.LOD.codProd = QStringLiteral("000100");
        r->Itens.LOD.codGrade = kGradePadrao;
        r->Itens.LOD.esferico = D("1");
        receitas.PAdiciona(r);
    }
    void duploClique(int linha)
    {
        // The grid's signal: QTest's double click also makes the window see a second one.
        Q_EMIT form->grade()->cellDoubleClicked(linha, 1);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    ParametrosDigitacao p;
    TColReceitas receitas;
    TFormReceitas *form = nullptr;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(FormReceitasTest, PedidoFaturadoIncluiPeloTecladoEGravaNoOk)
{
    abre();
    EXPECT_TRUE(form->botao("BtInc")->isVisible());
    EXPECT_FALSE(form->botao("BtAlt")->isVisible());
    form->botao("BtInc")->click();
    QCoreApplication::processEvents();
    previsao("20032026");
    tecla(Qt::Key_F2);
    ASSERT_TRUE(edit("DataReceita")->hasFocus());
    digita("05032026"); // Enter moves on
    EXPECT_TRUE(edit("DataProgLaboratorio")->hasFocus());
    digita("15032026");
    edit("CodMedico")->setText(QStringLiteral("1"));
    qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOD_Produto")))->setCurrentText(kLente);
    edit("LOD_Esferico")->setText(QStringLiteral("-1,25"));
    mensagens.limpa();
    tecla(Qt::Key_O, Qt::AltModifier); // Gravar
    ASSERT_EQ(mensagens.textos(), QStringList{S("Receita incluída com sucesso.")});
    EXPECT_EQ(form->grade()->rowCount(), 1);
    EXPECT_EQ(edit("LOD_Esferico")->text(), QStringLiteral("-1,25")); // shown back from the list

    mensagens.limpa();
    form->botao("BtExc")->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Pedido já faturado. Não é possível excluir receitas.")});

    mensagens.limpa();
    form->botao("btOk")->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Receita gravada com sucesso.")});
    EXPECT_TRUE(form->confirmado());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODIGO FROM CAB_RECEITAOFTALMOLOGICA")).quantidade(), 1);
}

TEST_F(FormReceitasTest, GravarRecusaEFocaOCampoEEscCancelaAEdicao)
{
    abre();
    form->botao("BtInc")->click();
    previsao("20032026");
    tecla(Qt::Key_F2);
    digita("05032026");
    digita("15032026");
    edit("CodMedico")->setText(QStringLiteral("1"));
    qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOD_Produto")))->setCurrentText(kLente);
    mensagens.limpa();
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Informe os graus para o produto referente ao olho direito - longe.")});
    EXPECT_EQ(form->paginas()->currentIndex(), 1);
    EXPECT_TRUE(form->campo(QStringLiteral("LOD_Produto"))->hasFocus());
    tecla(Qt::Key_Escape); // the prescription's Cancelar
    EXPECT_TRUE(form->botao("BtIncOft")->isEnabled());
    EXPECT_FALSE(form->botao("btGravarOft")->isEnabled());
    EXPECT_TRUE(receitas.vazia());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormReceitasTest, ComReceitasAbreEmAlteracaoENivelUmSoConsulta)
{
    auto r = std::make_shared<TReceita>();
    r->Codigo = QStringLiteral("-1");
    r->CodCliente = QStringLiteral("00000010");
    r->Itens.LOD.produto = kLente;
    r->Itens.LOD.codProd = QStringLiteral("000100");
    r->Itens.LOD.codGrade = kGradePadrao;
    r->Itens.LOD.eixo = D("90");
    receitas.PAdiciona(r);
    p.nivelAcesso = QStringLiteral("1");
    abre();
    EXPECT_FALSE(form->botao("BtInc")->isVisible());
    EXPECT_TRUE(form->botao("BtAlt")->isVisible());
    EXPECT_FALSE(form->botao("BtAlt")->isEnabled());
    EXPECT_FALSE(form->botao("BtExc")->isEnabled());
    EXPECT_TRUE(form->botao("BtSair")->isEnabled());
    EXPECT_EQ(edit("LOD_Eixo")->text(), QStringLiteral("90"));
    EXPECT_EQ(edit("LOD_Esferico")->text(), QString()); // blank 99999 shows empty
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// Enter leaving a field runs its own check: refused, the message and the focus stay there (a bad date
// cleared, a measure kept); accepted, the value rewritten and the focus moves on. Tab checks nothing.
TEST_F(FormReceitasTest, EnterConfereOCampoQueDeixa)
{
    const struct
    {
        const char *campo, *texto;
        bool comTab;
        const char *mensagem, *depois, *focoDepois;
    } casos[] = {
        {"DataReceita", "11032026", false, "A data da receita não pode ser maior que a data do movimento.",
         "//", "DataReceita"},
        {"DataReceita", "11032026", true, "", "11/03/2026", "DataProgLaboratorio"},
        {"DataProgLaboratorio", "09032026", false,
         "A data programada do laboratório não pode ser menor que a data do movimento.", "//",
         "DataProgLaboratorio"},
        {"CodCliente", "99", false, "Cliente não cadastrado.", "", "CodCliente"},
        {"CodMedico", "7", false, "Médico não cadastrado.", "", "CodMedico"},
        {"CodMedico", "1", false, "", "00000001", "Tratamento"},
        {"LOD_Esferico", "1,5", false, "", "1,50", "LOD_Cilindrico"},
        {"LOD_Esferico", "-100", false, "Esférico não pode ser menor que 99.99.", "-100", "LOD_Esferico"},
        {"POE_Eixo", "-1", false, "O campo eixo deve ser maior que zero.", "-1", "POE_Eixo"},
        {"LOE_Dp", "1.5", false, "Devem ser informados apenas valores numéricos!", "1.5", "LOE_Dp"},
        {"LOD_Eixo", "90", false, "", "90", "LOD_Dp"},
    };
    novaReceita();
    for (const auto &c : casos) {
        digitaEm(c.campo, c.texto);
        mensagens.limpa();
        tecla(c.comTab ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), c.mensagem[0] ? QStringList{S(c.mensagem)} : QStringList()) << c.campo;
        EXPECT_EQ(edit(c.campo)->text(), S(c.depois)) << c.campo;
        EXPECT_EQ(foco(), QLatin1String(c.focoDepois)) << c.campo;
    }
    EXPECT_EQ(qobject_cast<QLabel *>(form->findChild<QLabel *>(QStringLiteral("MostraMedico")))->text(),
              QStringLiteral("DR JOSE"));
}

// F2 starts on the order's expected date while it is blank; Enter then goes into the prescription's own
// fields (not to the buttons), and a refused date is typed again from its first place.
TEST_F(FormReceitasTest, F2ComecaPelaPrevisaoEEnterSegueParaAReceita)
{
    abre();
    form->botao("BtInc")->click();
    tecla(Qt::Key_F2);
    ASSERT_EQ(foco(), QStringLiteral("DataPrevistaEntrega"));
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Data prevista para entrega não pode ficar em branco!")});
    EXPECT_EQ(foco(), QStringLiteral("DataPrevistaEntrega"));
    QTest::keyClicks(edit("DataPrevistaEntrega"), QStringLiteral("20032026"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit("DataPrevistaEntrega")->text(), QStringLiteral("20/03/2026"));
    EXPECT_EQ(edit("DataProgLaboratorio")->text(), QStringLiteral("19/03/2026")); // the day before, proposed
    EXPECT_EQ(foco(), QStringLiteral("DataReceita"));
}

// Delete empties a product or the status; the check of the stored prescription then speaks of it.
TEST_F(FormReceitasTest, DeleteEsvaziaProdutoEStatus)
{
    novaReceita();
    auto *prod = qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOD_Produto")));
    auto *status = qobject_cast<QComboBox *>(form->campo(QStringLiteral("MostraStatusReceita")));
    form->paginas()->setCurrentIndex(1);
    prod->setCurrentText(kLente);
    prod->setFocus();
    tecla(Qt::Key_Delete);
    EXPECT_EQ(prod->currentText(), QString());
    form->paginas()->setCurrentIndex(0);
    status->setFocus();
    tecla(Qt::Key_Delete);
    EXPECT_EQ(status->currentIndex(), -1);
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("O campo status da receita não pode ficar em branco.")});
    EXPECT_EQ(foco(), QStringLiteral("MostraStatusReceita"));
}

// The buttons beside the codes open the doctors' and the clients' registers over the screen, which gets the
// keyboard back once they close.
TEST_F(FormReceitasTest, BotoesAoLadoDosCodigosAbremOsCadastros)
{
    novaReceita();
    QString titulos;
    teste::respondeModal<TFormMedicos>([&](TFormMedicos *f) {
        titulos += f->windowTitle();
        f->close();
    });
    qobject_cast<QToolButton *>(form->campo(QStringLiteral("BtCodMedico")))->click();
    teste::respondeModal<clientes::TFCadClie>([&](clientes::TFCadClie *f) {
        titulos += QLatin1Char('|') + f->windowTitle();
        f->close();
    });
    qobject_cast<QToolButton *>(form->campo(QStringLiteral("BtCodCliente")))->click();
    EXPECT_EQ(titulos, S("Cadastro de Médicos|Cadastro de Clientes"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->botao("btGravarOft")->isEnabled()); // the prescription still being keyed

    // The register already open elsewhere (this screen blocks it): one of its own opens over the screen.
    QPointer<TFormMedicos> medicos = shell::janelaUnica<TFormMedicos>([&] {
        auto *f = new TFormMedicos;
        f->defineConexao(cx.get());
        return f;
    });
    medicos->show();
    bool outra = false;
    teste::respondeModal<TFormMedicos>([&](TFormMedicos *f) {
        outra = f != medicos.data();
        f->close();
    });
    qobject_cast<QToolButton *>(form->campo(QStringLiteral("BtCodMedico")))->click();
    EXPECT_TRUE(outra);
    ASSERT_TRUE(medicos);
    EXPECT_TRUE(medicos->isVisible());
    EXPECT_EQ(shell::janelaAberta<TFormMedicos>(), medicos.data()) << "the one open stays the program's";
    medicos->close();
}

// Enter on a blank patient or doctor opens its search: the client search left without a choice gives no
// client; the doctor chosen fills the code and its name.
TEST_F(FormReceitasTest, EnterNoCodigoVazioAbreAPesquisa)
{
    novaReceita();
    digitaEm("CodCliente", "");
    teste::respondeModal<cadastros::TFPesqCliente>(
        [](cadastros::TFPesqCliente *d) { QTest::keyClick(d, Qt::Key_Escape); });
    mensagens.limpa();
    tecla(Qt::Key_Return);
    form->activateWindow(); // the keyboard back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(edit("CodCliente")->text(), QString());
    EXPECT_EQ(foco(), QStringLiteral("CodCliente"));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    digitaEm("CodMedico", "");
    teste::respondeModal<TFormPesquisaMedicos>([](TFormPesquisaMedicos *d) {
        QTest::keyClicks(d->EditNome, QStringLiteral("DR"));
        QTest::keyClick(d->EditNome, Qt::Key_Return);
        QTest::keyClick(d->Grid, Qt::Key_Return);
    });
    tecla(Qt::Key_Return);
    form->activateWindow(); // the keyboard back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(edit("CodMedico")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("MostraMedico"))->text(), QStringLiteral("DR JOSE"));
    EXPECT_EQ(foco(), QStringLiteral("Tratamento"));
}

// "Data Entrega" heads the screen from the order's delivery date (empty while the order has none), and is
// never typed; once the grid moves to a prescription delivered, that prescription's date shows.
TEST_F(FormReceitasTest, DataEntregaDoPedidoNoCabecalho)
{
    receitaListada("-1", QDate(2026, 3, 1));
    receitaListada("-2", QDate(2026, 3, 5));
    receitas.FReceita(1)->DataEntregaReceita = QDate(2026, 3, 12);
    const struct
    {
        const char *preparo; // run before the screen opens
        const char *aoAbrir;
    } casos[] = {
        {"", ""}, // the order not delivered yet
        {"UPDATE PEDIDOC SET DATAENTREGA = '2026-03-25'", "25/03/2026"},
    };
    for (const auto &c : casos) {
        if (c.preparo[0])
            cx->executar(QString::fromLatin1(c.preparo));
        delete form;
        form = nullptr;
        abre();
        auto *entrega = form->findChild<QLineEdit *>(QStringLiteral("DataEntrega"));
        ASSERT_TRUE(entrega) << c.preparo;
        EXPECT_EQ(entrega->text(), QLatin1String(c.aoAbrir)) << c.preparo;
        EXPECT_TRUE(entrega->isReadOnly());
        EXPECT_EQ(entrega->focusPolicy(), Qt::NoFocus);
        form->grade()->setCurrentCell(1, 1);
        EXPECT_EQ(entrega->text(), QStringLiteral("12/03/2026")) << c.preparo;
        form->grade()->setCurrentCell(0, 1); // a row not delivered leaves it as it was
        EXPECT_EQ(entrega->text(), QStringLiteral("12/03/2026")) << c.preparo;
    }
    // Enter from the expected date goes past it into the prescription.
    form->botao("BtAlt")->click();
    tecla(Qt::Key_F2);
    previsao("20032026");
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("DataReceita"));
}

// Tab in an open list takes the row it is on, closes the list and moves on (Shift+Tab back); the status
// left so is checked as when left with Enter ("03" opens the laboratory exit date).
TEST_F(FormReceitasTest, TabNaListaAbertaEscolheFechaESegue)
{
    const struct
    {
        const char *combo;
        int descidas; // Down presses in the open list
        bool shift;
        const char *escolha, *focoDepois;
    } casos[] = {
        {"LOD_Produto", 1, false, "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO", "LOD_Esferico"},
        {"LOE_Produto", 1, true, "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO", "LOD_LenteEquilibrio"},
        {"POD_Produto", 0, false, "", "POD_Esferico"},
        {"MostraStatusReceita", 0, false, "STAND BY", "ChkReceitaCancelada"},
        {"MostraStatusReceita", 2, false, "SERVIÇO PRONTO", "DataSaidaLab"},
    };
    novaReceita();
    for (const auto &c : casos) {
        auto *combo = qobject_cast<QComboBox *>(form->campo(QLatin1String(c.combo)));
        form->paginas()->setCurrentIndex(QString::fromLatin1(c.combo).contains(QLatin1Char('_')) ? 1 : 0);
        combo->setFocus();
        combo->setCurrentIndex(combo == form->campo(QStringLiteral("MostraStatusReceita")) ? 0 : -1);
        combo->showPopup();
        ASSERT_TRUE(combo->view()->isVisible()) << c.combo;
        combo->view()->setCurrentIndex(combo->model()->index(0, 0));
        for (int i = 0; i < c.descidas; ++i)
            QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible()) << c.combo;
        EXPECT_EQ(combo->currentText(), S(c.escolha)) << c.combo;
        EXPECT_EQ(focoDaTela(), QLatin1String(c.focoDepois)) << c.combo;
    }
    EXPECT_EQ(edit("DataSaidaLab")->text(), QStringLiteral("10/03/2026")); // the movement date, proposed
}

// The up arrow goes back a field from anywhere (a closed list keeps its choice), from Gravar on the degrees
// to the last balance lens; an open list keeps it, unless a product list is still on its empty row.
TEST_F(FormReceitasTest, SetaAcimaVoltaUmCampo)
{
    const struct
    {
        const char *campo;
        int pagina;
        const char *produtoLOE; // LOE's product before the key
        bool listaAberta;
        const char *focoDepois;
        bool listaDepois;
    } casos[] = {
        {"btGravarOft", 1, "", false, "POE_LenteEquilibrio", false},
        {"btGravarOft", 0, "", false, "ChkAguardandoReceita", false},
        {"LOE_Produto", 1, "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO", false, "LOD_LenteEquilibrio", false},
        {"MostraStatusReceita", 0, "", false, "DataProgLaboratorio", false},
        {"LOE_Produto", 1, "", true, "LOD_LenteEquilibrio", false},
        {"LOE_Produto", 1, "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO", true, "LOE_Produto", true},
        {"MostraStatusReceita", 0, "", true, "MostraStatusReceita", true},
        {"LOD_Esferico", 1, "", false, "LOD_Produto", false},
    };
    novaReceita();
    auto *loe = qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOE_Produto")));
    auto *status = qobject_cast<QComboBox *>(form->campo(QStringLiteral("MostraStatusReceita")));
    for (const auto &c : casos) {
        form->paginas()->setCurrentIndex(c.pagina);
        loe->setCurrentText(S(c.produtoLOE));
        status->setCurrentIndex(0);
        QWidget *w = form->botao(c.campo) ? form->botao(c.campo) : form->campo(QLatin1String(c.campo));
        w->setFocus();
        auto *combo = qobject_cast<QComboBox *>(w);
        QWidget *alvo = w;
        if (c.listaAberta) {
            combo->showPopup();
            combo->view()->setCurrentIndex(combo->model()->index(combo->currentIndex(), 0));
            alvo = combo->view();
        }
        QTest::keyClick(alvo, Qt::Key_Up);
        QCoreApplication::processEvents();
        const bool aberta = combo && combo->view()->isVisible();
        if (aberta)
            combo->hidePopup();
        EXPECT_EQ(focoDaTela(), QLatin1String(c.focoDepois)) << c.campo << " " << c.pagina;
        EXPECT_EQ(aberta, c.listaDepois) << c.campo;
        EXPECT_EQ(loe->currentText(), S(c.produtoLOE)) << c.campo; // a closed list keeps its choice
        EXPECT_EQ(status->currentIndex(), 0) << c.campo;
    }

    // The order's buttons, the edit cancelled: back over the disabled ones.
    form->botao("BtCancelaOftal")->click();
    ASSERT_TRUE(form->botao("btOk")->isEnabled());
    for (const auto &[de, para] :
         {std::pair{"BtSair", "btCancelar"}, {"btCancelar", "btOk"}, {"btOk", "BtIncOft"}}) {
        form->botao(de)->setFocus();
        QTest::keyClick(form->botao(de), Qt::Key_Up);
        EXPECT_EQ(focoDaTela(), QLatin1String(para)) << de;
    }
}

// Reached with Enter while empty, the status opens its list on the first row, which Enter takes; a status
// already chosen stays closed.
TEST_F(FormReceitasTest, StatusVazioAbreAListaAoChegar)
{
    novaReceita();
    auto *status = qobject_cast<QComboBox *>(form->campo(QStringLiteral("MostraStatusReceita")));
    for (const bool vazio : {false, true}) {
        status->setCurrentIndex(vazio ? -1 : 1);
        digitaEm("DataProgLaboratorio", "15032026");
        tecla(Qt::Key_Return);
        EXPECT_EQ(focoDaTela(), QStringLiteral("MostraStatusReceita")) << vazio;
        EXPECT_EQ(status->view()->isVisible(), vazio);
        if (!vazio)
            continue;
        EXPECT_EQ(status->view()->currentIndex().row(), 0);
        QTest::keyClick(status->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(status->view()->isVisible());
        EXPECT_EQ(status->currentData().toString(), QStringLiteral("01"));
    }
}

// A list opened from the keyboard: the status on its first row, a product on its empty row or, with degrees
// of its group already typed, on the first product. Showing the degrees closes the status list only.
TEST_F(FormReceitasTest, ListasAbertasPeloTecladoEAPaginaDosGraus)
{
    const struct
    {
        const char *de;     // the field left with Enter
        const char *medida; // a degree typed first ("" none)
        const char *lista, *destacada;
        bool abertaNosGraus;
    } casos[] = {
        {"DataProgLaboratorio", "", "MostraStatusReceita", "STAND BY", false},
        {"LOD_LenteEquilibrio", "", "LOE_Produto", "", true},
        {"LOD_LenteEquilibrio", "LOE_Esferico", "LOE_Produto", "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO",
         true},
        {"ChkAguardandoReceita", "LOD_Cilindrico", "LOD_Produto",
         "000100 - LENTE CR39 -- 0000 | GRADE PADRÃO", true},
        {"ChkAguardandoReceita", "", "LOD_Produto", "", true},
    };
    novaReceita();
    auto *status = qobject_cast<QComboBox *>(form->campo(QStringLiteral("MostraStatusReceita")));
    for (const auto &c : casos) {
        status->setCurrentIndex(-1);
        if (c.medida[0])
            digitaEm(c.medida, "1,00");
        if (QLatin1String(c.de) == QLatin1String("DataProgLaboratorio")) {
            digitaEm(c.de, "15032026");
        } else {
            form->paginas()->setCurrentIndex(QString::fromLatin1(c.de).contains(QLatin1Char('_')) ? 1 : 0);
            form->campo(QLatin1String(c.de))->setFocus();
        }
        tecla(Qt::Key_Return);
        auto *lista = qobject_cast<QComboBox *>(form->campo(QLatin1String(c.lista)));
        ASSERT_TRUE(lista->view()->isVisible()) << c.de << " " << c.medida;
        EXPECT_EQ(lista->view()->currentIndex().data().toString(), S(c.destacada)) << c.de << " " << c.medida;
        EXPECT_TRUE(lista->currentText().isEmpty()) << c.lista; // highlighted, not chosen
        // However the degrees come up (a check sending there, their tab).
        form->paginas()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(lista->view()->isVisible(), c.abertaNosGraus) << c.lista;
        lista->hidePopup();
        if (c.medida[0])
            edit(c.medida)->clear();
    }
}

// F6 prints the marked rows; with none marked it asks and prints all. The rows go newest first, and no row
// stays marked afterwards. A double click marks a row; all marked checks the box.
TEST_F(FormReceitasTest, F6ImprimeAsLinhasMarcadas)
{
    receitaListada("-1", QDate(2026, 3, 1));
    receitaListada("-2", QDate(2026, 3, 5));
    abre();
    std::vector<MarcaReceita> impressas;
    int vezes = 0;
    bool soParcial = true;
    form->imprime = [&](const std::vector<MarcaReceita> &m, bool parcial) {
        impressas = m;
        soParcial = parcial;
        ++vezes;
    };
    const auto codigos = [&](bool soMarcadas) {
        QStringList r;
        for (const auto &m : impressas)
            if (m.marcada || !soMarcadas)
                r << m.CodReceita;
        return r;
    };

    mensagens.resposta = false;
    tecla(Qt::Key_F6);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma impressão de todas as receitas?")});
    EXPECT_EQ(vezes, 0);

    mensagens.resposta = true;
    mensagens.limpa();
    tecla(Qt::Key_F6);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma impressão de todas as receitas?")});
    ASSERT_EQ(vezes, 1);
    EXPECT_EQ(codigos(true), (QStringList{QStringLiteral("-2"), QStringLiteral("-1")}));
    EXPECT_FALSE(soParcial); // the order can print whole
    EXPECT_FALSE(form->marcada(0) || form->marcada(1));
    EXPECT_FALSE(form->marcarTodas()->isChecked());

    duploClique(0);
    EXPECT_TRUE(form->marcada(0));
    EXPECT_FALSE(form->marcarTodas()->isChecked());
    duploClique(1);
    EXPECT_TRUE(form->marcarTodas()->isChecked());
    duploClique(1);
    EXPECT_FALSE(form->marcada(1));
    EXPECT_FALSE(form->marcarTodas()->isChecked());
    mensagens.limpa();
    tecla(Qt::Key_F6);
    EXPECT_TRUE(mensagens.textos().isEmpty()); // a row marked: no question
    EXPECT_EQ(codigos(true), QStringList{QStringLiteral("-1")});
    EXPECT_EQ(codigos(false), (QStringList{QStringLiteral("-2"), QStringLiteral("-1")}));
    EXPECT_FALSE(form->marcada(0));
}

// The client consultation: every prescription of the patient, only Sair and F6, which prints partially only.
TEST_F(FormReceitasTest, ConsultaDoClienteSoMostraEImprimeParcial)
{
    receitaListada("-1", QDate(2026, 3, 1));
    cx->executar(
        QStringLiteral("UPDATE PEDIDOC SET CODVENDEDOR = '0001'")); // the seller comes from the order
    {
        db::Transacao t(*cx);
        PGravaReceitas(*cx, receitas, QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("55"));
        t.confirmar();
    }
    bool viu = false;
    teste::respondeModal<TFormReceitas>([&](TFormReceitas *d) {
        viu = true;
        EXPECT_EQ(d->grade()->rowCount(), 1);
        EXPECT_FALSE(d->botao("BtInc")->isVisible());
        for (const char *b : {"BtAlt", "BtExc", "btOk", "btCancelar", "BtIncOft", "BtAltOft", "BtExcOft"})
            EXPECT_FALSE(d->botao(b)->isEnabled()) << b;
        EXPECT_TRUE(d->botao("BtSair")->isEnabled());
        EXPECT_EQ(qobject_cast<QComboBox *>(d->campo(QStringLiteral("LOD_Produto")))->currentText(), kLente);
        // The row's seller heads the screen.
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("CodVendedor"))->text(), QStringLiteral("0001"));
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("MostraVendedor"))->text(),
                  QStringLiteral("JOAO"));
        bool parcial = false;
        d->imprime = [&](const std::vector<MarcaReceita> &, bool soParcial) { parcial = soParcial; };
        QTest::keyClick(d, Qt::Key_F6);
        EXPECT_TRUE(parcial);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(TFormReceitas::FConsultaReceitasCliente(*cx, QStringLiteral("00000010")));
    EXPECT_TRUE(viu);
}

// With nothing to print whole, the print dialog keeps the choice on Parcial.
TEST_F(FormReceitasTest, DialogoDeImpressaoSoParcial)
{
    for (const bool soParcial : {false, true}) {
        bool travado = !soParcial;
        teste::respondeModal<TFormConfigImpressaoReceita>([&](TFormConfigImpressaoReceita *d) {
            EXPECT_EQ(d->rgParcialTotal->checkedId(), 0);
            travado = !d->rgParcialTotal->button(1)->isEnabled();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        TFormConfigImpressaoReceita::PImprimeReceitas(*cx, receitas, QStringLiteral("00000123"),
                                                      QStringLiteral("55"), QStringLiteral("01"),
                                                      QStringLiteral("00000010"), {}, nullptr, soParcial);
        EXPECT_EQ(travado, soParcial);
    }
}

} // namespace
