// The serial and lot dialogs of sales driven from the keyboard, over one stock of serials and lots.
#include "shell/nucleo/Mensagens.h"
#include "stock/tests/SeriaisLotesTeste.h"
#include "stock/tests/support/ContextoPedidoMemoria.h"
#include "stock/ui/DevEntSeriais.h"
#include "stock/ui/GradeTeclado.h"
#include "stock/ui/InfLoteImpOrc.h"
#include "stock/ui/InfSeriais.h"
#include "stock/ui/LancaLote.h"
#include "stock/ui/ReservaSeriais.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class SeriaisLotesVendaTest : public teste::TesteSeriaisLotes
{
protected:
    static void SetUpTestSuite()
    {
        teste::aplicacao();
        TesteSeriaisLotes::SetUpTestSuite();
    }
    static void abre(QWidget *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
    }
    static QWidget *foco() { return QApplication::focusWidget(); }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(foco(), k, m); }
    // Types into the current cell of the grid (opening its editor) and presses Enter.
    static void digitaCelula(QTableWidget *g, const char *texto)
    {
        g->setFocus();
        g->editItem(g->currentItem() ? g->currentItem()
                                     : (g->setItem(g->currentRow(), g->currentColumn(), new QTableWidgetItem),
                                        g->currentItem()));
        auto *e = qobject_cast<QLineEdit *>(foco());
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        tecla(Qt::Key_Return);
    }
    // Runs `acao` once the modal dialog the next call opens is showing.
    static void quandoModal(std::function<void(QWidget *)> acao)
    {
        QTimer::singleShot(0, [acao] {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            abre(m);
            acao(m);
        });
    }

    shell::MensageiroGravador msg{true};
    ContextoPedidoMemoria ctx;
};

QStringList lotesDe(const ContextoPedidoMemoria &c)
{
    QStringList r;
    for (const LinhaLoteTmp &t : c.lotes)
        r << t.codLote;
    return r;
}

TEST_F(SeriaisLotesVendaTest, ReservaConfirmadaOuCancelada)
{
    struct Caso
    {
        bool confirma;
        QStringList esperado;
        bool resultado;
    } casos[] = {
        {false, {S("X")}, false},
        {true, {S("S01"), S("S50")}, true},
    };
    for (const Caso &c : casos) {
        TFReservaSeriais d(cx());
        QStringList dados{S("X")};
        quandoModal([&](QWidget *) {
            d.SgSeriais->setFocus();
            d.SgSeriais->setCurrentCell(0, 0);
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Space); // unmarked again
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Space); // the quantity is reached: nothing
            if (c.confirma)
                d.BtOk->click();
            else
                tecla(Qt::Key_Escape);
        });
        EXPECT_EQ(d.FReservaSeriais(dados, S("01"), S("51"), S("00000001"), S("000001"), 2), c.resultado);
        EXPECT_EQ(dados, c.esperado);
    }
    // Refused before showing: the caller's list as it was.
    TFReservaSeriais d(cx());
    QStringList dados{S("X")};
    EXPECT_FALSE(d.FReservaSeriais(dados, S("01"), S("51"), S("00000001"), S("000001"), 0));
    EXPECT_EQ(dados, QStringList{S("X")});
    EXPECT_EQ(msg.textos(), QStringList{S("Informe a quantidade de itens do produto!")});
}

TEST_F(SeriaisLotesVendaTest, ReservaPeloLeitor)
{
    TFReservaSeriais d(cx());
    ASSERT_TRUE(d.prepara({}, S("01"), S("51"), S("00000001"), S("000001"), 2));
    abre(&d);
    d.RdLeitor->click();
    ASSERT_EQ(d.SgSeriais->rowCount(), 1);
    digitaCelula(d.SgSeriais, "  S02 ");
    ASSERT_EQ(d.SgSeriais->rowCount(), 2);
    digitaCelula(d.SgSeriais, "S02");
    EXPECT_EQ(msg.textos(), QStringList{S("Número serial S02 já foi informado!")});
    digitaCelula(d.SgSeriais, "SVAZ");
    EXPECT_EQ(foco(), d.BtOk);
    EXPECT_EQ(*d.resultado(), (QStringList{S("S02"), S("SVAZ")}));
    // Automatic marks the oldest.
    d.RdAutomatico->click();
    d.BtProcessar->click();
    EXPECT_EQ(*d.resultado(), (QStringList{S("S01"), S("S02")}));
}

TEST_F(SeriaisLotesVendaTest, SeriesDeUmItemImportado)
{
    TFInfSeries d(cx(), S("000001"), S("Celular a"), D("2"), S("00000001"));
    d.inicia(TColSerial());
    abre(&d);
    EXPECT_EQ(d.MostraProd->text(), S("CELULAR A"));
    d.GridSeries->setCurrentCell(0, 0);
    digitaCelula(d.GridSeries, "S01");
    ASSERT_EQ(d.GridSeries->rowCount(), 2);
    EXPECT_EQ(d.GridSeries->currentRow(), 1);
    digitaCelula(d.GridSeries, "S01");
    EXPECT_EQ(msg.textos(), QStringList{S("O Serial S01 já foi informado para o Produto.")});
    EXPECT_EQ(d.GridSeries->currentRow(), 1);
    msg.limpa();
    tecla(Qt::Key_Up); // an empty row keeps the cursor
    EXPECT_EQ(msg.textos(), QStringList{S("O número de Série não pode ficar vazio.")});
    digitaCelula(d.GridSeries, "S50");
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Enter on an empty row with 2 of 5 typed opens the reservation for the 3 missing.
TEST_F(SeriaisLotesVendaTest, SeriesDoItemPelaReserva)
{
    TFInfSeries d(cx(), S("000001"), S("CELULAR A"), D("5"), S("00000001"));
    d.inicia(TColSerial());
    abre(&d);
    d.GridSeries->setCurrentCell(0, 0);
    digitaCelula(d.GridSeries, "S01");
    digitaCelula(d.GridSeries, "SRES");
    ASSERT_EQ(d.GridSeries->currentRow(), 2);
    QString pedido, quantidade, titulo;
    quandoModal([&](QWidget *m) {
        auto *r = qobject_cast<TFReservaSeriais *>(m);
        ASSERT_NE(r, nullptr);
        titulo = r->windowTitle();
        pedido = r->EPedido->text();
        quantidade = r->EQuant->text();
        r->RdAutomatico->click();
        r->BtProcessar->click();
        r->BtOk->click();
    });
    d.GridSeries->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(titulo, S("Seriais"));
    EXPECT_EQ(pedido, S("00000001"));
    EXPECT_EQ(quantidade, S("3"));
    // The oldest three; S01, already typed, is not taken twice.
    QStringList linhas;
    for (int i = 0; i < d.GridSeries->rowCount(); ++i)
        linhas << textoCelula(d.GridSeries, i, 0);
    EXPECT_EQ(linhas, (QStringList{S("S01"), S("SRES"), S("S02"), S("S50"), QString()}));
    EXPECT_EQ(msg.textos(), QStringList{S("O Serial S01 já foi informado para o Produto.")});
}

TEST_F(SeriaisLotesVendaTest, ItensImportadosCadaUmComSuasSeries)
{
    TComponentesKit kit;
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<TComponenteKit>();
        c->PAtribuiCodProd(S("000001"));
        c->PAtribuiQuantidade(D("1"));
        kit.adiciona(std::move(c));
    }
    TFItensInfSeriais d(cx(), kit, S("00000001"));
    int chamadas = 0;
    d.entradaSeries = [&](const ModeloItensInfSeriais::Item &) {
        auto s = std::make_unique<TColSerial>();
        auto t = std::make_unique<TSeries>();
        t->PAtribuiNumSerie(chamadas++ == 0 ? S("S01") : S("S02"));
        s->PAdiciona(std::move(t));
        return s;
    };
    abre(&d);
    d.GridComp->setFocus();
    tecla(Qt::Key_Return); // the first item's serials
    d.BtOk->click();
    EXPECT_EQ(msg.textos(),
              QStringList{S("Não foram informados todos os Seriais para o Produto 000001.\r"
                            "Total de Seriais solicitados: 1,00\rTotal de Seriais informados: 0,00")});
    EXPECT_EQ(d.GridComp->currentRow(), 1);
    d.GridComp->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(textoCelula(d.GridSeriais, 0, 0), S("S02"));
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto donos = d.conclui(true);
    EXPECT_EQ(kit.FRetornaComponente(0)->FRetornaSeries()->FRetornaSerie(0)->FRetornaNumSerie(), S("S01"));
    EXPECT_EQ(kit.FRetornaComponente(1)->FRetornaSeries()->FRetornaSerie(0)->FRetornaNumSerie(), S("S02"));
}

TEST_F(SeriaisLotesVendaTest, DevolucaoPeloTeclado)
{
    TFDevEntSeriais d(cx());
    std::vector<SerialGarantia> dados;
    ASSERT_TRUE(d.prepara(dados, S("01"), S("00000001"), S("000001"), S("D"), 3, S("00000009")));
    abre(&d);
    EXPECT_EQ(d.windowTitle(), S("Devolução de Seriais"));
    ASSERT_EQ(d.SgSeriais->rowCount(), 3);
    digitaCelula(d.SgSeriais, "S01");
    EXPECT_EQ(d.SgSeriais->currentColumn(), 1);
    digitaCelula(d.SgSeriais, "0503");
    EXPECT_EQ(textoCelula(d.SgSeriais, 0, 1), QStringLiteral("05/03/%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(d.SgSeriais->currentRow(), 1);
    d.BtOk->click();
    EXPECT_EQ(msg.textos(), QStringList{S("A serie S01 não está no documento de origem da devolução!")});
    EXPECT_EQ(d.SgSeriais->currentRow(), 0);
    d.SgSeriais->setCurrentCell(0, 0);
    digitaCelula(d.SgSeriais, "SVEN");
    // Delete asks and removes the row under the cursor.
    d.SgSeriais->setFocus();
    d.SgSeriais->setCurrentCell(2, 0);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(d.SgSeriais->rowCount(), 2);
    EXPECT_EQ(d.SgSeriais->currentRow(), 1);
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(d.resultado().size(), 1u);
    EXPECT_EQ(d.resultado()[0].serial, S("SVEN"));
}

TEST_F(SeriaisLotesVendaTest, LancamentoPelaPesquisa)
{
    TFLancaLote d(cx(), ctx);
    d.prepara(S("I"), S("00"), S("000003 - VACINA X"), S("2,00"));
    abre(&d);
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.pesquisaAberta(); }));
    EXPECT_EQ(d.GridPesq->rowCount(), 3);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return); // L1
    ASSERT_FALSE(d.pesquisaAberta());
    EXPECT_EQ(textoCelula(d.GridLote, 0, 0), S("L1"));
    EXPECT_EQ(d.GridLote->currentColumn(), 1);
    digitaCelula(d.GridLote, "2");
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    EXPECT_EQ(d.SubTotal->text(), S("2,00"));
    EXPECT_EQ(foco(), d.BtOk);
    // Esc is "&Sair": the entry's table as it was.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(ctx.lotes.empty());
    d.show();
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.pesquisaAberta(); }));
    tecla(Qt::Key_Escape); // closes the list only
    EXPECT_FALSE(d.pesquisaAberta());
    EXPECT_TRUE(d.isVisible());
    d.GridLote->setCurrentCell(0, 0);
    digitaCelula(d.GridLote, "L2");
    digitaCelula(d.GridLote, "2");
    tecla(Qt::Key_F12);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(ctx.lotes.size(), 1u);
    EXPECT_EQ(ctx.lotes[0].codLote, S("L2"));
}

TEST_F(SeriaisLotesVendaTest, LancamentoTeclasDaGrade)
{
    LinhaLoteTmp t;
    t.codProd = S("000003");
    t.codLote = S("L1");
    t.quantidade = D("1");
    ctx.lotes = {t};
    {
        // Another mode only shows the lots.
        TFLancaLote d(cx(), ctx);
        d.prepara(S("C"), S("00"), S("000003 - VACINA X"), S("3,00"));
        abre(&d);
        EXPECT_FALSE(d.GridLote->isEnabled());
        EXPECT_FALSE(d.BtOk->isEnabled());
        tecla(Qt::Key_F12);
        EXPECT_TRUE(d.isVisible());
    }
    // An incoming operation edited (mode "A"): new lots with their dates.
    ctx.tpOperacao = S("A");
    TFLancaLote d(cx(), ctx);
    d.prepara(S("A"), S("00"), S("000003 - VACINA X"), S("3,00"));
    abre(&d);
    ASSERT_EQ(d.GridLote->rowCount(), 2); // the launched lot and a row for the next
    EXPECT_EQ(d.SubTotal->text(), S("1,00"));
    d.GridLote->setFocus();
    d.GridLote->setCurrentCell(1, 0);
    tecla(Qt::Key_Insert); // the last row is empty: nothing added
    EXPECT_EQ(d.GridLote->rowCount(), 2);
    tecla(Qt::Key_Delete); // an empty last row is left alone
    EXPECT_EQ(d.GridLote->rowCount(), 2);
    EXPECT_TRUE(msg.textos().isEmpty());
    d.GridLote->setCurrentCell(0, 0);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(msg.textos(), QStringList{S("Deseja excluir o lançamento do lote 'L1'do produto '000003'?")});
    EXPECT_EQ(d.GridLote->rowCount(), 1);
    EXPECT_EQ(d.SubTotal->text(), S("0,00"));
    digitaCelula(d.GridLote, "N7");
    digitaCelula(d.GridLote, "3");
    digitaCelula(d.GridLote, "01012026");
    digitaCelula(d.GridLote, "01012028");
    EXPECT_EQ(foco(), d.BtOk) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(textoCelula(d.GridLote, 0, 2), S("01/01/2026"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(textoCelula(d.GridLote, 0, 0), QString());
    EXPECT_EQ(d.SubTotal->text(), S("0,00"));
    EXPECT_EQ(lotesDe(ctx), QStringList{S("L1")});
}

TEST_F(SeriaisLotesVendaTest, EscolhaDeLotesDoOrcamento)
{
    LinhaLoteTmp t;
    t.codProd = S("000003");
    t.quantidade = D("5");
    ctx.lotes = {t};
    TFInfLoteImpOrc d(cx(), ctx);
    d.prepara();
    abre(&d);
    EXPECT_EQ(textoCelula(d.GridLotes, 0, 0), S("L1"));
    EXPECT_EQ(textoCelula(d.GridLotes, 1, 1), S("2,00"));
    // A launch left without Ok keeps the proposal.
    d.executaLancamento = [](TFLancaLote &l) {
        l.show();
        l.reject();
    };
    d.GridProd->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(d.GridLotes->rowCount(), 2);
    msg.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(msg.textos().size(), 1u);
    d.BtOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto r = d.resultado();
    ASSERT_EQ(r->FRetornaItem(0)->FRetornaLotes()->FQuantidade(), 2);
}

// Each dialog whole in a 1366x768 screen; CORVANE_PAUSA_DIALOGOS (ms) keeps each one shown.
TEST_F(SeriaisLotesVendaTest, CabemNaTela)
{
    const int pausa = qEnvironmentVariableIntValue("CORVANE_PAUSA_DIALOGOS");
    auto confere = [&](QDialog &d) {
        d.show();
        d.adjustSize();
        d.move(0, 0);
        EXPECT_LE(d.frameGeometry().width(), 1366) << d.objectName().toStdString();
        EXPECT_LE(d.frameGeometry().height(), 768) << d.objectName().toStdString();
        EXPECT_EQ(teste::problemasDeArea(&d, &d), QStringList()) << d.objectName().toStdString();
        if (pausa > 0)
            QTest::qWait(pausa);
        d.hide();
    };
    {
        TFReservaSeriais d(cx());
        ASSERT_TRUE(d.prepara({S("S02")}, S("01"), S("51"), S("00000001"), S("000001"), 2));
        confere(d);
    }
    {
        TFInfSeries d(cx(), S("000001"), S("CELULAR A"), D("2"), S("00000001"));
        d.inicia(TColSerial());
        confere(d);
    }
    {
        TComponentesKit kit;
        auto c = std::make_unique<TComponenteKit>();
        c->PAtribuiCodProd(S("000001"));
        c->PAtribuiQuantidade(D("2"));
        kit.adiciona(std::move(c));
        TFItensInfSeriais d(cx(), kit, S("00000001"));
        confere(d);
    }
    {
        TFDevEntSeriais d(cx());
        ASSERT_TRUE(d.prepara({}, S("01"), S("00000001"), S("000001"), S("E"), 3, {}));
        confere(d);
    }
    {
        LinhaLoteTmp t;
        t.codProd = S("000003");
        t.codLote = S("L1");
        t.quantidade = D("2");
        ctx.lotes = {t};
        TFLancaLote d(cx(), ctx);
        d.prepara(S("I"), S("00"), S("000003 - VACINA X"), S("2,00"));
        confere(d);
    }
    {
        LinhaLoteTmp t;
        t.codProd = S("000003");
        t.quantidade = D("5");
        ctx.lotes = {t};
        TFInfLoteImpOrc d(cx(), ctx);
        d.prepara();
        confere(d);
    }
}

} // namespace
