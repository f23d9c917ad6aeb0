#include "station/ParaPosto.h"
#include "station/ui/CdParaPosto.h"
#include "station/ui/ListaTurnos.h"

#include "security/LiberaParametro.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Computador.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "station/tests/support/TurnoTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace posto;

namespace {

struct LiberacaoFalsa
{
    LiberacaoFalsa()
    {
        antigo = seguranca::liberaParametroInstalado();
        seguranca::liberaParametroInstalado() = [](const QString &, bool) { return true; };
    }
    ~LiberacaoFalsa() { seguranca::liberaParametroInstalado() = antigo; }
    std::function<bool(const QString &, bool)> antigo;
};

QStringList abas(const QTabWidget *t)
{
    QStringList l;
    for (int i = 0; i < t->count(); ++i)
        l << t->tabText(i);
    return l;
}

class CdParaPostoUi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        c = banco.conectar();
        c->executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('101001', 'CAIXAS')"));
        c->executar(
            QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'CAIXA PISTA')"));
        c->executar(QStringLiteral("INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('007', 'EVAPORACAO')"));
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Janelas.ini"));
    }
    db::Linha linha(const char *colunas)
    {
        return c->consultar(QStringLiteral("SELECT %1 FROM PARAPOSTO").arg(QLatin1String(colunas)))
            .primeira();
    }
    // Shown and active, as the clerk has it.
    static void mostra(TFCdParaPosto &f)
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    QCheckBox *marca(TFCdParaPosto &f, const char *coluna)
    {
        return qobject_cast<QCheckBox *>(f.controle(QStringLiteral("PARAPOSTO"), QLatin1String(coluna)));
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    LiberacaoFalsa libera;
};

} // namespace

TEST_F(CdParaPostoUi, OkConfereDeNovoEGravaComoOsLeitoresEsperam)
{
    c->executar(QStringLiteral("UPDATE PARAPOSTO SET SUPENCERRANTE = 'X', PERMITEDIFENC = 'S', "
                               "ACERTADATACONC = 'S', ESTOQUEONLINE = 'S'"));
    shell::MensageiroGravador mensagens;
    auto *f = new TFCdParaPosto(*c);
    QPointer<TFCdParaPosto> guarda(f);
    f->show();
    // Not a concentrator workstation: no such page, and its values are not touched.
    EXPECT_EQ(abas(f->Paginas), (QStringList{S("&Encerrantes"), S("&Geral")}));
    EXPECT_EQ(f->GridAlteraPreco, nullptr);
    auto *sup = qobject_cast<shell::EditorLista *>(
        f->controle(QStringLiteral("PARAPOSTO"), QStringLiteral("SUPENCERRANTE")));
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(sup->valor(), QStringLiteral("I"));

    // A synthetic account typed and left without Enter: Ok checks it again.
    QLineEdit *conta = f->campoConta(QStringLiteral("CTACXSERCARTAO"));
    ASSERT_NE(conta, nullptr);
    conta->setText(QStringLiteral("101001"));
    EXPECT_FALSE(f->BtOkClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(mensagens.textos().front(), S("Conta Caixa deve ser analítica !"));
    EXPECT_TRUE(f->contaDigitada(QStringLiteral("CTACXSERCARTAO")).isEmpty());
    EXPECT_TRUE(guarda);
    EXPECT_TRUE(linha("CTACXSERCARTAO").nulo(u"CTACXSERCARTAO"));

    // The list beside the code shows the account and writes its code.
    conta->setText(QStringLiteral("1010001"));
    EXPECT_TRUE(f->listaConta(QStringLiteral("CTACXSERCARTAO"))
                    ->currentText()
                    .contains(QStringLiteral("CAIXA PISTA")));
    f->CodCausa->setText(QStringLiteral("7"));
    marca(*f, "PERMITEDIFENC")->setChecked(false);
    EXPECT_FALSE(f->GrupoLiberar->isEnabled());
    marca(*f, "USUAADMINENC")->setChecked(true);
    EXPECT_TRUE(f->GrupoLiberar->isEnabled());
    f->ItensLiberar.at(1)->setChecked(true);
    f->ItensLiberar.at(10)->setChecked(true);
    EXPECT_TRUE(f->BtOkClick());
    QTest::qWait(0);
    EXPECT_FALSE(guarda);

    const db::Linha p =
        linha("CTACXSERCARTAO, CODCAUSAINVENTA, PERMITEDIFENC, USUAADMINENC, LISTAENCERRANTE, "
              "SUPENCERRANTE, ACERTADATACONC, ESTOQUEONLINE");
    EXPECT_EQ(p.texto(u"CTACXSERCARTAO"), QStringLiteral("1010001"));
    EXPECT_EQ(p.texto(u"CODCAUSAINVENTA"), QStringLiteral("007"));
    EXPECT_TRUE(p.nulo(u"PERMITEDIFENC")); // the closing reads an empty flag as "no"
    EXPECT_EQ(p.texto(u"USUAADMINENC"), QStringLiteral("S"));
    EXPECT_EQ(p.texto(u"LISTAENCERRANTE"), QStringLiteral("&1#&10#"));
    EXPECT_EQ(p.texto(u"SUPENCERRANTE"), QStringLiteral("I"));
    EXPECT_EQ(p.texto(u"ACERTADATACONC"), QStringLiteral("S"));
    EXPECT_TRUE(p.nulo(u"ESTOQUEONLINE"));
}

TEST_F(CdParaPostoUi, EnterConfereContaECausa)
{
    shell::MensageiroGravador mensagens;
    TFCdParaPosto f(*c);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    QLineEdit *conta = f.campoConta(QStringLiteral("CTACXENCDINHEIRO"));
    conta->setFocus();
    conta->setText(QStringLiteral("9999999"));
    QTest::keyClick(conta, Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Conta Caixa não cadastrada ou inválida!")});
    EXPECT_TRUE(f.contaDigitada(QStringLiteral("CTACXENCDINHEIRO")).isEmpty());
    EXPECT_EQ(conta->displayText(), QStringLiteral("__.__.___"));
    EXPECT_TRUE(conta->hasFocus());

    f.Paginas->setCurrentIndex(1);
    f.CodCausa->setFocus();
    f.CodCausa->setText(QStringLiteral("8"));
    QTest::keyClick(f.CodCausa, Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().back(), S("Código da Causa inválida !"));
    EXPECT_TRUE(f.CodCausa->hasFocus());
    f.CodCausa->setText(QStringLiteral("7"));
    QTest::keyClick(f.CodCausa, Qt::Key_Return);
    EXPECT_EQ(f.CodCausa->text(), QStringLiteral("007"));
    EXPECT_TRUE(f.BtOk->hasFocus());
    EXPECT_TRUE(f.MostraCausa->currentText().contains(QStringLiteral("EVAPORACAO")));
    // A cause registered while the form is open is accepted and joins the list.
    c->executar(QStringLiteral("INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('012', 'AFERICAO')"));
    f.CodCausa->setFocus();
    f.CodCausa->setText(QStringLiteral("12"));
    QTest::keyClick(f.CodCausa, Qt::Key_Return);
    EXPECT_EQ(f.CodCausa->text(), QStringLiteral("012"));
    EXPECT_TRUE(f.MostraCausa->currentText().contains(QStringLiteral("AFERICAO")));
}

// The accounts are typed and shown as 99.99.999 and stored as their 7 digits.
TEST_F(CdParaPostoUi, ContaComMascaraGravaOsDigitos)
{
    c->executar(QStringLiteral("UPDATE PARAPOSTO SET CTACXENCCHEQUE = '1010001'"));
    auto *f = new TFCdParaPosto(*c);
    f->show();
    EXPECT_EQ(f->campoConta(QStringLiteral("CTACXENCCHEQUE"))->displayText(), QStringLiteral("10.10.001"));
    EXPECT_TRUE(f->listaConta(QStringLiteral("CTACXENCCHEQUE"))
                    ->currentText()
                    .contains(QStringLiteral("CAIXA PISTA")));

    QLineEdit *dinheiro = f->campoConta(QStringLiteral("CTACXENCDINHEIRO"));
    dinheiro->setFocus();
    dinheiro->home(false);
    QTest::keyClicks(dinheiro, QStringLiteral("1010001"));
    EXPECT_EQ(dinheiro->displayText(), QStringLiteral("10.10.001"));
    EXPECT_EQ(f->contaDigitada(QStringLiteral("CTACXENCDINHEIRO")), QStringLiteral("1010001"));
    EXPECT_TRUE(f->listaConta(QStringLiteral("CTACXENCDINHEIRO"))
                    ->currentText()
                    .contains(QStringLiteral("CAIXA PISTA")));
    // Chosen in the list, the code is shown under the mask.
    QComboBox *lista = f->listaConta(QStringLiteral("CTACXSERDINHEIRO"));
    const int i = lista->findData(QStringLiteral("1010001"));
    ASSERT_GE(i, 0);
    lista->setCurrentIndex(i);
    Q_EMIT lista->activated(i);
    EXPECT_EQ(f->campoConta(QStringLiteral("CTACXSERDINHEIRO"))->displayText(), QStringLiteral("10.10.001"));
    // Cleared, it stores no account.
    f->campoConta(QStringLiteral("CTACXENCCHEQUE"))->clear();
    ASSERT_TRUE(f->BtOkClick());
    const db::Linha p = linha("CTACXENCDINHEIRO, CTACXSERDINHEIRO, CTACXENCCHEQUE");
    EXPECT_EQ(p.texto(u"CTACXENCDINHEIRO"), QStringLiteral("1010001"));
    EXPECT_EQ(p.texto(u"CTACXSERDINHEIRO"), QStringLiteral("1010001"));
    EXPECT_TRUE(p.nulo(u"CTACXENCCHEQUE"));
}

// Enter leaving an empty code reaches its list open; with a code it only moves to the list.
TEST_F(CdParaPostoUi, EnterNoCodigoVazioAbreALista)
{
    TFCdParaPosto f(*c);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    QLineEdit *conta = f.campoConta(QStringLiteral("CTACXENCCHEQUE"));
    QComboBox *lista = f.listaConta(QStringLiteral("CTACXENCCHEQUE"));
    conta->setFocus();
    QTest::keyClick(conta, Qt::Key_Return);
    // The open list holds the keyboard; the form's focus stays on its box.
    EXPECT_EQ(f.focusWidget(), lista);
    EXPECT_TRUE(lista->view()->isVisible());
    // Picked from the keyboard, the code comes into the field.
    const int i = lista->findData(QStringLiteral("1010001"));
    ASSERT_GE(i, 0);
    lista->view()->setCurrentIndex(lista->model()->index(i, 0));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(f.contaDigitada(QStringLiteral("CTACXENCCHEQUE")), QStringLiteral("1010001"));
    EXPECT_EQ(conta->displayText(), QStringLiteral("10.10.001"));

    conta->setFocus();
    QTest::keyClick(conta, Qt::Key_Return);
    EXPECT_TRUE(lista->hasFocus());
    EXPECT_FALSE(lista->view()->isVisible());

    f.Paginas->setCurrentIndex(1);
    f.CodCausa->setFocus();
    QTest::keyClick(f.CodCausa, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.MostraCausa);
    EXPECT_TRUE(f.MostraCausa->view()->isVisible());
    f.MostraCausa->hidePopup();
}

// A list closed without a pick (Esc, for an account and for the cause) leaves its field as it was
// and the focus on the list, the form open; the cause list opens with its selection one row down.
TEST_F(CdParaPostoUi, ListaFechadaSemEscolhaNaoMudaNada)
{
    c->executar(QStringLiteral("INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('008', 'FURTO')"));
    TFCdParaPosto f(*c);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    QLineEdit *conta = f.campoConta(QStringLiteral("CTACXENCCHEQUE"));
    struct Caso
    {
        QLineEdit *campo;
        QComboBox *lista;
        const char *valor;
    };
    f.Paginas->setCurrentIndex(0);
    f.MostraCausa->window()->activateWindow();
    for (const Caso &k : {Caso{conta, f.listaConta(QStringLiteral("CTACXENCCHEQUE")), "1010001"},
                          Caso{f.CodCausa, f.MostraCausa, "007"}}) {
        SCOPED_TRACE(k.valor);
        f.Paginas->setCurrentIndex(k.campo == conta ? 0 : 1);
        k.campo->setText(QLatin1String(k.valor));
        const QString antes = k.campo->text();
        k.lista->setFocus();
        k.lista->showPopup();
        ASSERT_TRUE(k.lista->view()->isVisible());
        QTest::keyClick(k.lista->view(), Qt::Key_Down);
        QTest::keyClick(k.lista->view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(k.lista->view()->isVisible());
        EXPECT_EQ(k.campo->text(), antes);
        EXPECT_EQ(f.focusWidget(), k.lista);
        EXPECT_TRUE(f.isVisible());
    }

    // "007" is the list's second row (after the empty one): the cause list opens on the third.
    f.MostraCausa->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.MostraCausa->view()->isVisible());
    EXPECT_EQ(f.MostraCausa->view()->currentIndex().row(),
              f.MostraCausa->findData(QStringLiteral("007")) + 1);
    QTest::keyClick(f.MostraCausa->view(), Qt::Key_Escape);
    EXPECT_EQ(f.CodCausa->text(), QStringLiteral("007"));
    // An account list opens on its own row.
    QComboBox *lista = f.listaConta(QStringLiteral("CTACXENCCHEQUE"));
    f.Paginas->setCurrentIndex(0);
    lista->setFocus();
    lista->showPopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->view()->currentIndex().row(), lista->findData(QStringLiteral("1010001")));
    lista->hidePopup();
}

// A row picked with the mouse closes the list and moves the focus on; one picked with Enter keeps
// it on the list.
TEST_F(CdParaPostoUi, PickComOMouseSegueParaOProximo)
{
    TFCdParaPosto f(*c);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    QLineEdit *conta = f.campoConta(QStringLiteral("CTACXENCCHEQUE"));
    QComboBox *lista = f.listaConta(QStringLiteral("CTACXENCCHEQUE"));
    conta->setFocus();
    QTest::keyClick(conta, Qt::Key_Return);
    ASSERT_TRUE(lista->view()->isVisible());
    const int i = lista->findData(QStringLiteral("1010001"));
    ASSERT_GE(i, 0);
    // The list ignores a release just after it opened (the click that opened it).
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect linha = lista->view()->visualRect(lista->model()->index(i, 0));
    QTest::mouseClick(lista->view()->viewport(), Qt::LeftButton, {}, linha.center());
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(f.contaDigitada(QStringLiteral("CTACXENCCHEQUE")), QStringLiteral("1010001"));
    QCoreApplication::processEvents();
    EXPECT_NE(f.focusWidget(), lista) << "the mouse's pick moves on";
    EXPECT_NE(f.focusWidget(), nullptr);

    conta->clear();
    conta->setFocus();
    QTest::keyClick(conta, Qt::Key_Return);
    ASSERT_TRUE(lista->view()->isVisible());
    lista->view()->setCurrentIndex(lista->model()->index(i, 0));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.focusWidget(), lista) << "Enter's pick stays";
}

TEST_F(CdParaPostoUi, EstacaoDoConcentradorVeAGradeSomenteLeitura)
{
    c->executar(
        QStringLiteral("UPDATE PARAPOSTO SET VENDASCOMCONCENTRADOR = :P"),
        {{QStringLiteral("P"), QStringLiteral("OUTRA;") + shell::FNomeComputador() + QLatin1Char(';')}});
    TFCdParaPosto f(*c);
    EXPECT_TRUE(abas(f.Paginas).contains(QStringLiteral("&Concentrador")));
    ASSERT_NE(f.GridAlteraPreco, nullptr);
    EXPECT_EQ(f.GridAlteraPreco->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The prices under the front end's mask.
    if (c->consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'BOMBAS'"))
            .vazio())
        c->executar(QStringLiteral("CREATE TABLE BOMBAS (CODEMPRESA VARCHAR(2) NOT NULL, CODBICO VARCHAR(5) "
                                   "NOT NULL, CODTANQUE VARCHAR(5), DESCRICAO VARCHAR(30), "
                                   "PRECOVENDA NUMERIC(15, 4), CODCONCENTRADOR VARCHAR(3))"));
    c->executar(QStringLiteral("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE, DESCRICAO, PRECOVENDA, "
                               "CODCONCENTRADOR) VALUES ('01', '01/01', '01/01', 'GASOLINA', 5.899, '007')"));
    f.PConfiguraGridAlteraPreco(QStringLiteral("0.00"));
    ASSERT_EQ(f.GridAlteraPreco->rowCount(), 1);
    EXPECT_EQ(f.GridAlteraPreco->item(0, 0)->text(), QStringLiteral("01/01"));
    EXPECT_EQ(f.GridAlteraPreco->item(0, 2)->text(), QStringLiteral("007"));
    EXPECT_EQ(f.GridAlteraPreco->item(0, 3)->text(), QStringLiteral("5,90"));
}

// The user's level, as on every form: a consultation-only user cannot save.
TEST_F(CdParaPostoUi, NivelDoUsuarioDecideSeGrava)
{
    for (const auto &[nivel, grava] : {std::pair{"1", false}, {"2", true}, {"3", true}}) {
        shell::PEsvaziaNiveisAcesso();
        shell::globais().UsuarioAtual = QStringLiteral("JOSE");
        shell::PAdicionaNivelAcesso(QStringLiteral("FCdParaPosto"), S(nivel));
        c->executar(QStringLiteral("UPDATE PARAPOSTO SET CTACXENCCHEQUE = NULL"));
        TFCdParaPosto f(*c);
        f.show();
        EXPECT_EQ(f.BtOk->isEnabled(), grava) << nivel;
        f.campoConta(QStringLiteral("CTACXENCCHEQUE"))->setText(QStringLiteral("1010001"));
        EXPECT_EQ(f.BtGravarClick(), grava) << nivel;
        EXPECT_EQ(linha("CTACXENCCHEQUE").nulo(u"CTACXENCCHEQUE"), !grava) << nivel;
    }
    shell::PEsvaziaNiveisAcesso();
}

// Closing the form reads the shift-schedule tolerance again; a text that is no time gives 00:00.
TEST_F(CdParaPostoUi, FecharReleToleranciaDoTurno)
{
    for (const auto &[texto, esperado] :
         {std::pair{"00:15", QTime(0, 15)}, {"xx", QTime(0, 0)}, {"", QTime(0, 0)}}) {
        c->executar(QStringLiteral("UPDATE PARAPOSTO SET TOLERANCIATURNOPROG = :P"),
                    {{QStringLiteral("P"), S(texto)}});
        shell::globais().ToleranciaTurno = QTime(1, 0);
        auto *f = new TFCdParaPosto(*c);
        f->show();
        f->BtSair->click();
        QTest::qWait(0);
        EXPECT_EQ(shell::globais().ToleranciaTurno, esperado) << texto;
    }
}

TEST(ListaTurnosUi, EnterEscolheEscNaoEscolheNada)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::ConstrutorTurno t(*c);
    t.cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
    t.abre(QStringLiteral("02"), QDate(2026, 12, 10), QTime(14, 0), QDate(2026, 12, 10), QTime(22, 0),
           {QStringLiteral("0001"), QStringLiteral("0002")});
    {
        TFListaTurnos l(*c, QStringLiteral("01"));
        EXPECT_EQ(l.GridTurnos->rowCount(), 1);
        EXPECT_EQ(l.GridTurnos->item(0, 4)->text(), QStringLiteral("TARDE"));
        QTimer::singleShot(0, &l, [&l] { QTest::keyClick(l.GridTurnos, Qt::Key_Return); });
        l.exec();
        EXPECT_EQ(l.escolhido().CodTurnoEscolhido, QStringLiteral("02"));
        EXPECT_EQ(l.escolhido().DtMovimentoEscolhido, QStringLiteral("10/12/2026"));
        EXPECT_EQ(l.escolhido().DtTerminoEscolhido, QStringLiteral("10/12/2026"));
    }
    {
        TFListaTurnos l(*c, QStringLiteral("01"));
        QTimer::singleShot(0, &l, [&l] { QTest::keyClick(l.GridTurnos, Qt::Key_Escape); });
        EXPECT_EQ(l.exec(), QDialog::Rejected);
        EXPECT_TRUE(l.escolhido().CodTurnoEscolhido.isEmpty());
        EXPECT_TRUE(l.escolhido().DtMovimentoEscolhido.isEmpty());
    }
    // Ok on a branch without open shifts answers nothing either.
    {
        TFListaTurnos l(*c, QStringLiteral("02"));
        EXPECT_EQ(l.GridTurnos->rowCount(), 0);
        QTimer::singleShot(0, &l, [&l] { l.BtOk->click(); });
        l.exec();
        EXPECT_TRUE(l.escolhido().CodTurnoEscolhido.isEmpty());
        EXPECT_TRUE(l.escolhido().DtTerminoEscolhido.isEmpty());
    }
}

// Enter moves the focus from the form itself: the field reached below a page's edge is scrolled
// into view, so the clerk sees what he types.
TEST_F(CdParaPostoUi, CampoAlcancadoFicaVisivel)
{
    TFCdParaPosto f(*c);
    f.setMinimumSize(0, 0);
    f.resize(1000, 420);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    f.Paginas->setCurrentIndex(1);
    auto *rolagem = qobject_cast<QScrollArea *>(f.Paginas->currentWidget());
    ASSERT_NE(rolagem, nullptr);
    ASSERT_EQ(rolagem->verticalScrollBar()->value(), 0);
    QCheckBox *ultimo = f.ItensLiberar.back();
    marca(f, "USUAADMINENC")->setChecked(true);
    f.ItensLiberar.at(f.ItensLiberar.size() - 2)->setFocus();
    QTest::keyClick(f.ItensLiberar.at(f.ItensLiberar.size() - 2), Qt::Key_Return);
    EXPECT_TRUE(ultimo->hasFocus());
    EXPECT_GT(rolagem->verticalScrollBar()->value(), 0);
    const QPoint topo = ultimo->mapTo(rolagem->viewport(), QPoint(0, 0));
    EXPECT_TRUE(rolagem->viewport()->rect().contains(QRect(topo, ultimo->size())));
}

// At its own size, which fits a 1366x768 screen, no page needs scrolling.
TEST_F(CdParaPostoUi, PaginasCabemSemRolar)
{
    TFCdParaPosto f(*c);
    f.resize(f.minimumSize());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_LE(f.height(), 668); // the main window's work area at 1366x768
    for (int i = 0; i < f.Paginas->count(); ++i) {
        f.Paginas->setCurrentIndex(i);
        QApplication::processEvents();
        auto *rolagem = qobject_cast<QScrollArea *>(f.Paginas->currentWidget());
        ASSERT_NE(rolagem, nullptr);
        EXPECT_EQ(rolagem->verticalScrollBar()->maximum(), 0) << f.Paginas->tabText(i).toStdString();
    }
}

// The branch's fuel group: Enter pads and shows it, an unknown one is refused, Ok writes the
// branch's PARAMECF row and hands it to the session at once; the form shows it when opened again.
TEST_F(CdParaPostoUi, GrupoCombustivelDaFilial)
{
    c->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')"));
    c->executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('02', '009')"));
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    shell::globais().GrupoCombustivelEcf.clear();
    shell::MensageiroGravador mensagens;
    auto *f = new TFCdParaPosto(*c);
    QPointer<TFCdParaPosto> guarda(f);
    ASSERT_NO_FATAL_FAILURE(mostra(*f));
    ASSERT_NE(f->GrupoCombustivel, nullptr);
    EXPECT_TRUE(f->GrupoCombustivel->text().isEmpty()); // another branch's group is not this one's
    f->Paginas->setCurrentIndex(1);
    f->GrupoCombustivel->setFocus();
    f->GrupoCombustivel->setText(QStringLiteral("5"));
    QTest::keyClick(f->GrupoCombustivel, Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código de grupo não cadastrado !")});
    EXPECT_TRUE(f->GrupoCombustivel->text().isEmpty());
    EXPECT_TRUE(f->GrupoCombustivel->hasFocus());

    f->GrupoCombustivel->setText(QStringLiteral("1"));
    QTest::keyClick(f->GrupoCombustivel, Qt::Key_Return);
    EXPECT_EQ(f->GrupoCombustivel->text(), QStringLiteral("001"));
    EXPECT_TRUE(f->MostraGrupoCombustivel->currentText().contains(QStringLiteral("COMBUSTIVEIS")));
    EXPECT_TRUE(f->MostraGrupoCombustivel->hasFocus());
    EXPECT_TRUE(f->BtOkClick());
    QTest::qWait(0);
    EXPECT_FALSE(guarda);
    EXPECT_EQ(shell::globais().GrupoCombustivelEcf, QStringLiteral("001"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT CODEMPRESA FROM PARAMECF")).quantidade(), 2);
    EXPECT_EQ(FLeGrupoCombustivel(*c, QStringLiteral("01")), QStringLiteral("001"));
    EXPECT_EQ(FLeGrupoCombustivel(*c, QStringLiteral("02")), QStringLiteral("009"));

    // Left without Enter, an unknown group is refused by Ok and nothing is written.
    TFCdParaPosto outro(*c);
    ASSERT_NO_FATAL_FAILURE(mostra(outro));
    EXPECT_EQ(outro.GrupoCombustivel->text(), QStringLiteral("001"));
    outro.GrupoCombustivel->setText(QStringLiteral("77"));
    EXPECT_FALSE(outro.BtOkClick());
    EXPECT_EQ(mensagens.textos().back(), S("Código de grupo não cadastrado !"));
    EXPECT_EQ(FLeGrupoCombustivel(*c, QStringLiteral("01")), QStringLiteral("001"));
}
