#include "security/ui/DigitaData.h"
#include "shell/ui/Editores.h"
#include "station/Bombas.h"
#include "station/Tanques.h"
#include "station/tests/support/TurnoTeste.h"
#include "station/ui/ComparaEncerra.h"
#include "station/ui/CoresGrades.h"
#include "station/ui/Encerrantes.h"
#include "station/ui/GradeMascara.h"
#include "station/ui/Registros.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Gasoline tank 01/02 with nozzles 01/01 and 01/02 (initial 1000); shift 01 MANHA opened on
// 15/03/2012 for 0001 ANA and 0002 BETO; ANA sold 30 L on 01/01 in cash.
class EncerrantesFormTest : public teste::FormTeste<TFEncerrantes>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2012");
        shell::globais().GrupoCombustivelEcf = S("007");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000045', 'GASOLINA', '007', "
            "0)");
        sql("DELETE FROM PARAPOSTO");
        sql("INSERT INTO PARAPOSTO (PERMITEDIFENC, CTACXENCDINHEIRO) VALUES ('S', '1010001')");
        sql("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2012-03-01', 0)");
        conexao->iniciarTransacao();
        PGravaTanque(*conexao, shell::sessaoAtual(),
                     {{S("CODEMPRESA"), S("01")},
                      {S("CODTANQUE"), S("01/02")},
                      {S("DESCRICAO"), S("TANQUE GASOLINA")},
                      {S("NUMBICOS"), std::int64_t(2)},
                      {S("CODPROD"), S("000045")},
                      {S("CAPACIDADE"), D("15000")}},
                     shell::ModoTela::Inclusao, S("007"));
        for (const char *codigo : {"01/01", "01/02"}) {
            BicoGravacao b;
            b.bico = {{S("CODEMPRESA"), S("01")},
                      {S("CODBICO"), QString::fromLatin1(codigo)},
                      {S("CODTANQUE"), S("01/02")},
                      {S("DESCRICAO"), S("BICO")},
                      {S("PRECOVENDA"), D("5.000")},
                      {S("VIRABOMBA"), D("999999")},
                      {S("ENCERRANTEINI"), D("1000")},
                      {S("CODCONCENTRADOR"), QString::fromLatin1(codigo).remove(QLatin1Char('/'))}};
            b.dadosBomba = {S("SN"), S("fabricante"), S("M1"), 1};
            PGravaBico(*conexao, shell::sessaoAtual(), b, shell::ModoTela::Inclusao);
        }
        conexao->confirmarTransacao();
        teste::ConstrutorTurno t(*conexao);
        t.cadastraTurno(S("01"), S("MANHA"));
        t.cadastraVendedor(S("0001"), S("ANA"));
        t.cadastraVendedor(S("0002"), S("BETO"));
        const QStringList controles = t.abre(S("01"), QDate(2012, 3, 15), QTime(6, 0), QDate(2012, 3, 15),
                                             QTime(14, 0), {S("0001"), S("0002")});
        t.cupom(controles.front(), S("0001"), S("01"), QDate(2012, 3, 15),
                {S("01/01"), S("000045"), S("0102"), D("5.000")}, D("30"));
    }
    void sql(const char *texto) { conexao->executarDireto(QString::fromUtf8(texto)); }
    int conta(const char *sqlConta)
    {
        return int(conexao->consultar(S("SELECT COUNT(*) AS N FROM ") + QString::fromUtf8(sqlConta))
                       .primeira()
                       .inteiro(u"N"));
    }
    TFEncerrantes *tela() { return form.data(); }
    // Typed into the grid's current cell: the first key opens the editor, the rest go to it.
    void digitaNaGrade(const char *texto)
    {
        for (const char *c = texto; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(false);
        chave(texto);
    }
    // The closing of `turno` on 15/03/2012 started and stored as the form would.
    void gravaEncerramento(const char *turno = "01")
    {
        const auto p = FCarregaParametrosEncerrante(*conexao, S("01"), S("007"));
        auto r = FIniciaEncerramento(*conexao, S("01"), QString::fromLatin1(turno), QDate(2012, 3, 15),
                                     QDate(2012, 3, 15), p);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        PGravaEncerrante(*conexao, shell::sessaoAtual(), r.encerramento, p);
    }
    // Shift and dates typed, the closing started with Enter on its date.
    void iniciaPeloTeclado(Qt::Key modo)
    {
        tecla(modo);
        ASSERT_EQ(QApplication::focusWidget(), tela()->CodTurno);
        campo("1");
        if (tela()->DtAbertura->isEnabled()) {
            ASSERT_EQ(QApplication::focusWidget(), tela()->DtAbertura);
            campo("15032012");
        }
        ASSERT_EQ(QApplication::focusWidget(), tela()->DtMovimento);
        campo("15032012");
    }

    teste::BancoTeste banco;
};

TEST_F(EncerrantesFormTest, IncluiPeloTecladoEConsultaSemPoderMudar)
{
    abre(new TFEncerrantes(*conexao));
    // The blank accounts are warned once, when the form is first shown.
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().startsWith(S("Atenção!\rNão foi encontrado conta caixa para:\r")));
    mensagens.limpa();
    iniciaPeloTeclado(Qt::Key_F2);
    EXPECT_EQ(mensagens.textos(), QStringList());
    ASSERT_EQ(tela()->GridBombas->rowCount(), 2);
    EXPECT_EQ(tela()->GridBombas->item(0, 3)->text(), S("1030,000"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->GridBombas);
    EXPECT_EQ(tela()->GridBombas->currentColumn(), 3);
    EXPECT_EQ(tela()->MostraFrentistas->count(), 2);
    EXPECT_EQ(tela()->camposFrentista[0]->text(), S("150,00"));
    // A typed final: Enter checks it and goes on to the calibration.
    digitaNaGrade("1040");
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(tela()->GridBombas->item(0, 5)->text(), S("40,000"));
    EXPECT_EQ(tela()->GridBombas->currentColumn(), 4);
    // Below the coupons' final, and no rollover: refused and put back.
    mensagens.resposta = false;
    tela()->GridBombas->setCurrentCell(1, 3);
    tela()->GridBombas->setFocus();
    digitaNaGrade("999");
    ASSERT_EQ(mensagens.textos().size(), 2);
    EXPECT_TRUE(mensagens.textos().front().startsWith(
        S("O valor final da bomba 01/02 é menor que o valor inicial!")));
    EXPECT_TRUE(mensagens.textos().back().startsWith(S("O valor final bomba 01/02 não pode ser menor")));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Informação"));
    EXPECT_EQ(tela()->GridBombas->item(1, 3)->text(), S("1000,000"));
    EXPECT_EQ(tela()->GridBombas->currentRow(), 1); // the refused cell stays current
    EXPECT_EQ(tela()->GridBombas->currentColumn(), 3);
    mensagens.limpa();
    mensagens.resposta = true;
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(conta("FECHAMC"), 1);
    EXPECT_EQ(conta("BOMBAS WHERE CODBICO = '01/01' AND ENCERRANTEINI = 1040"), 1);
    EXPECT_EQ(conta("MVTURNO WHERE STATUS = 'S'"), 2);
    // A fresh inclusion.
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(QApplication::focusWidget(), tela()->CodTurno);
    tecla(Qt::Key_Escape);

    iniciaPeloTeclado(Qt::Key_F5);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(tela()->DtAbertura->text(), S("15/03/2012"));
    EXPECT_EQ(tela()->GridBombas->item(0, 3)->text(), S("1040,000"));
    EXPECT_FALSE(tela()->BtOk->isEnabled());
    EXPECT_TRUE(tela()->camposFrentista[0]->isReadOnly());
    EXPECT_FALSE(tela()->GridBombas->item(0, 3)->flags() & Qt::ItemIsEditable);
    // Alterar from the consultation opens the readings.
    tecla(Qt::Key_F3);
    EXPECT_TRUE(tela()->BtOk->isEnabled());
    EXPECT_TRUE(tela()->GridBombas->item(0, 3)->flags() & Qt::ItemIsEditable);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    campo("1");
    campo("15032012");
    EXPECT_EQ(conta("FECHAMC"), 0);
    EXPECT_EQ(conta("MVTURNO WHERE STATUS = 'N'"), 2);
    EXPECT_EQ(conta("BOMBAS WHERE CODBICO = '01/01' AND ENCERRANTEINI = 1000"), 1);
}

// A final under the initial on a nozzle that rolls over at 1000 asks; Yes takes the rollover, with the
// litres, the product row and its money.
TEST_F(EncerrantesFormTest, FinalAbaixoDoInicialPerguntaAVirada)
{
    sql("UPDATE BOMBAS SET ENCERRANTEINI = 990, VIRABOMBA = 1000 WHERE CODBICO = '01/02'");
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    iniciaPeloTeclado(Qt::Key_F2);
    ASSERT_EQ(tela()->GridBombas->item(1, 3)->text(), S("990,000"));
    mensagens.resposta = true;
    tela()->GridBombas->setCurrentCell(1, 3);
    tela()->GridBombas->setFocus();
    digitaNaGrade("5");
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(mensagens.mensagens().front().titulo, S("Confirmação"));
    EXPECT_EQ(mensagens.textos().front(),
              S("O valor final da bomba 01/02 é menor que o valor inicial!\rConfirma a virada da bomba em "
                "1000,000? Saída: 15,000 litros."));
    EXPECT_EQ(tela()->GridBombas->item(1, 3)->text(), S("5,000"));
    EXPECT_EQ(tela()->GridBombas->item(1, 5)->text(), S("15,000"));
    EXPECT_EQ(tela()->GridBombas->currentColumn(), 4);
    ASSERT_EQ(tela()->GridProd->rowCount(), 1);
    EXPECT_EQ(tela()->GridProd->item(0, 2)->text(), S("45,000"));
    EXPECT_EQ(tela()->GridProd->item(0, 6)->text(), S("150,00"));
    // Typed again on the rolled row, nothing more is asked.
    mensagens.limpa();
    tela()->GridBombas->setCurrentCell(1, 3);
    tela()->GridBombas->setFocus();
    digitaNaGrade("6");
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(tela()->GridBombas->item(1, 5)->text(), S("16,000"));
}

// The readings show thousands dots; the editor opens on the plain value, what is typed is read
// and stored exactly, and the stored closing shows the same figures again.
TEST_F(EncerrantesFormTest, LeiturasComMilharEditamOValorSimples)
{
    sql("UPDATE BOMBAS SET ENCERRANTEINI = 1234567.5, VIRABOMBA = 99999999 WHERE CODBICO = '01/01'");
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    iniciaPeloTeclado(Qt::Key_F2);
    ASSERT_EQ(mensagens.textos(), QStringList());
    QTableWidget *g = tela()->GridBombas;
    auto *mascaras = qobject_cast<TDelegadoMascara *>(g->itemDelegate());
    ASSERT_TRUE(mascaras);
    struct Celula
    {
        int linha, coluna;
        const char *valor, *mostrado;
    };
    auto confere = [&](std::initializer_list<Celula> celulas) {
        for (const Celula &c : celulas) {
            EXPECT_EQ(g->item(c.linha, c.coluna)->text(), S(c.valor)) << c.linha << "," << c.coluna;
            EXPECT_EQ(mascaras->textoExibido(g->model()->index(c.linha, c.coluna)), S(c.mostrado))
                << c.linha << "," << c.coluna;
            // The masked text fits its column.
            EXPECT_GE(g->columnWidth(c.coluna), g->fontMetrics().horizontalAdvance(S(c.mostrado)));
        }
    };
    confere({{0, 2, "1234567,500", "1.234.567,500"},
             {0, 3, "1234597,500", "1.234.597,500"},
             {0, 4, "0,000", "0,000"},
             {0, 5, "30,000", "30,000"},
             {1, 2, "1000,000", "1.000,000"}});

    ASSERT_EQ(g->currentRow(), 0);
    ASSERT_EQ(g->currentColumn(), 3);
    g->edit(g->currentIndex());
    auto *editor = g->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), S("1234597,500"));
    editor->clear();
    QTest::keyClicks(editor, "1234600,25");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(g->currentColumn(), 4);
    digitaNaGrade("1,5"); // the calibration, typed over the cell
    EXPECT_EQ(mensagens.textos(), QStringList());
    confere({{0, 3, "1234601,750", "1.234.601,750"}, {0, 4, "1,500", "1,500"}, {0, 5, "32,750", "32,750"}});
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(conta("FECHAMI WHERE CODBICO = '01/01' AND INICIAL = 1234567.5 AND FINAL = 1234601.75 "
                    "AND AFERICAO = 1.5 AND SAIDA = 32.75"),
              1);
    EXPECT_EQ(conta("BOMBAS WHERE CODBICO = '01/01' AND ENCERRANTEINI = 1234601.75"), 1);
    tecla(Qt::Key_Escape);

    iniciaPeloTeclado(Qt::Key_F5);
    ASSERT_EQ(mensagens.textos(), QStringList());
    confere({{0, 2, "1234567,500", "1.234.567,500"},
             {0, 3, "1234601,750", "1.234.601,750"},
             {0, 4, "1,500", "1,500"},
             {0, 5, "32,750", "32,750"}});
}

TEST_F(EncerrantesFormTest, CaixaDiferenteLevaAoDinheiroDoFrentista)
{
    sql("UPDATE PARAPOSTO SET PERMITEDIFENC = NULL");
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    iniciaPeloTeclado(Qt::Key_F2);
    tela()->PCEncerra->setCurrentIndex(2);
    tela()->camposFrentista[0]->setFocus();
    campo("149,99");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O caixa do fechamento não confere com o total do movimento!")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->camposFrentista[0]);
    EXPECT_EQ(conta("FECHAMC"), 0);
}

// Pesquisar lists the period's closings latest first; each one shown, also by Anterior and Próximo,
// puts its own shift's controls in the control list the companions read.
TEST_F(EncerrantesFormTest, PesquisaNavegaERefazAListaDeControles)
{
    const QStringList manha = {conexao->consultar(S("SELECT CONTROLE FROM MVTURNO ORDER BY CONTROLE"))
                                   .primeira()
                                   .texto(u"CONTROLE")};
    teste::ConstrutorTurno t(*conexao);
    t.cadastraTurno(S("02"), S("TARDE"));
    const QStringList tarde =
        t.abre(S("02"), QDate(2012, 3, 15), QTime(14, 0), QDate(2012, 3, 15), QTime(22, 0), {S("0002")});
    for (const char *turno : {"01", "02"}) {
        ASSERT_NO_FATAL_FAILURE(gravaEncerramento(turno));
        QTest::qWait(1100); // the second closes later
    }
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    // The period prompt answered once it is open.
    std::function<void()> responde = [&responde] {
        if (auto *d = qobject_cast<seguranca::TFDigitaData *>(QApplication::activeModalWidget())) {
            d->DataIni->setText(S("01/03/2012"));
            d->DataFim->setText(S("31/03/2012"));
            d->BtOKClick();
        } else
            QTimer::singleShot(10, responde);
    };
    QTimer::singleShot(0, responde);
    tecla(Qt::Key_F8);
    form->activateWindow();
    ASSERT_EQ(tela()->GridPesq->rowCount(), 2);
    EXPECT_EQ(tela()->GridPesq->item(0, 3)->text(), S("02"));
    tela()->GridPesq->setCurrentCell(0, 0);
    QTest::keyClick(tela()->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela()->encerramento().codTurno, S("02"));
    EXPECT_EQ(shell::globais().ControleTurnoAtual, tarde.join(QLatin1Char(',')));
    tela()->BtProximo->click();
    EXPECT_EQ(tela()->encerramento().codTurno, S("01"));
    EXPECT_EQ(tela()->MostraFrentistas->count(), 2);
    EXPECT_EQ(shell::globais().ControleTurnoAtual.split(QLatin1Char(',')).size(), 2);
    EXPECT_TRUE(shell::globais().ControleTurnoAtual.startsWith(manha.front()));
    tela()->BtProximo->click(); // wraps
    EXPECT_EQ(tela()->encerramento().codTurno, S("02"));
    tela()->BtAnterior->click();
    EXPECT_EQ(tela()->encerramento().codTurno, S("01"));
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// F10 on a stored closing: the buttons off and the progress bar up to the last nozzle while the
// comparison reads, then the comparison; closing it brings the form back to its initial state.
// The reading columns and the fuel rows carry their colours.
TEST_F(EncerrantesFormTest, CompararComBarraDeProgressoECores)
{
    ASSERT_NO_FATAL_FAILURE(gravaEncerramento());
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    tecla(Qt::Key_F10); // nothing on show: nothing happens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    iniciaPeloTeclado(Qt::Key_F5);
    ASSERT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(tela()->GridBombas->item(0, 3)->background().color(), kCorFundoBotao);
    EXPECT_EQ(tela()->GridBombas->item(0, 4)->foreground().color(), kCorNumeroEncerrante);
    EXPECT_EQ(tela()->GridBombas->item(0, 2)->background().style(), Qt::NoBrush);
    ASSERT_GE(tela()->GridProd->rowCount(), 1);
    EXPECT_EQ(tela()->GridProd->item(0, 0)->background().color(), kCorFundoBotao);

    bool visto = false;
    std::function<void()> olha = [&] {
        auto *d = qobject_cast<TFComparaEncerra *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, olha);
            return;
        }
        visto = true;
        EXPECT_TRUE(tela()->BarraProgress->isVisible());
        EXPECT_EQ(tela()->BarraProgress->value(), tela()->BarraProgress->maximum());
        EXPECT_EQ(tela()->BarraProgress->maximum(), 2);
        EXPECT_FALSE(tela()->BtAlterar->isEnabled());
        EXPECT_FALSE(tela()->BtCancelar->isEnabled());
        EXPECT_EQ(d->GridVendBB->rowCount(), 2);
        QTest::keyClick(d, Qt::Key_Escape);
    };
    QTimer::singleShot(0, olha);
    tecla(Qt::Key_F10);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(tela()->BarraProgress->isVisible());
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Nenhum);
    EXPECT_EQ(tela()->GridBombas->rowCount(), 0);
    EXPECT_TRUE(tela()->BtIncluir->isEnabled());
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// A database error while the comparison reads reaches the caller, and the form is back to its
// initial state instead of keeping its buttons off and the bar up.
TEST_F(EncerrantesFormTest, ErroAoCompararNaoPrendeOForm)
{
    ASSERT_NO_FATAL_FAILURE(gravaEncerramento());
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    iniciaPeloTeclado(Qt::Key_F5);
    ASSERT_TRUE(tela()->BtImprimir->isEnabled());
    sql("ALTER TABLE BOMBAS DROP VIRABOMBA");
    EXPECT_ANY_THROW(tela()->BtComparaClick());
    EXPECT_FALSE(tela()->BarraProgress->isVisible());
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(tela()->BtIncluir->isEnabled());
}

// With no pump registered there is nothing to close: the form says so and closes.
TEST_F(EncerrantesFormTest, SemBombasFechaOForm)
{
    abre(new TFEncerrantes(*conexao));
    mensagens.limpa();
    sql("DELETE FROM BOMBAS");
    iniciaPeloTeclado(Qt::Key_F2);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há bombas cadastradas!")});
    EXPECT_TRUE(form.isNull() || !tela()->isVisible());
}

} // namespace
