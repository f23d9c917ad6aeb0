#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Agenda.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace shell;

TEST(AgendaForms, CalendarioAbreODiaQueSeGrava)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    QTemporaryDir pasta;
    TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
    globais() = Globais();
    globais().UsuarioAtual = QStringLiteral("ANA");
    globais().DataMovAtual = QStringLiteral("05/03/2026");
    MensageiroGravador mensagens;

    QPointer<TFCalendAgenda> calendario = janelaUnica<TFCalendAgenda>([] { return new TFCalendAgenda; });
    calendario->defineConexao(c.get());
    calendario->mostra();
    calendario->Calendario()->setSelectedDate(QDate(2024, 1, 10));
    calendario->passo(-1);
    EXPECT_EQ(calendario->Calendario()->selectedDate(), QDate(2023, 12, 10));
    EXPECT_EQ(calendario->LbMes()->text(), QStringLiteral("Dezembro"));
    EXPECT_EQ(calendario->LbAno()->text(), QStringLiteral("2023"));

    calendario->Calendario()->setSelectedDate(QDate(2026, 3, 5));
    calendario->abreDia();
    TFAgenda *dia = janelaAberta<TFAgenda>();
    ASSERT_TRUE(dia);
    // Both columns in sight, the hours and the 656 pixels of the appointment, and every hour of the day.
    QCoreApplication::processEvents();
    EXPECT_GE(dia->Grade()->viewport()->width(), 64 + 656);
    EXPECT_GE(dia->Grade()->viewport()->height(),
              dia->Grade()->rowCount() * dia->Grade()->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(dia->Titulo()->text(), QStringLiteral("Agenda do dia 5 de Março de 2026 do Usuário ANA"));
    dia->Grade()->item(2, 1)->setText(QStringLiteral("Reunião")); // 08:00
    dia->Lembrete()->setText(QStringLiteral("Pagar luz"));
    dia->BtOkClick();
    auto r = c->consultar(QStringLiteral("SELECT HORA, OBRIGACAO FROM AGENDA ORDER BY HORA"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].inteiro(u"HORA"), 8);
    EXPECT_EQ(r[0].texto(u"OBRIGACAO"), QStringLiteral("Reunião"));

    // The print panel: hours checked, the movement date; Esc leaves the panel, not the form.
    calendario->mostraPainel(true);
    EXPECT_EQ(calendario->DataIni()->text(), QStringLiteral("05/03/2026"));
    calendario->MarcarTodos()->setChecked(false);
    EXPECT_FALSE(calendario->hora(8)->isChecked());
    std::vector<LinhaImpressaoAgenda> impressas;
    impressoraAgenda() = [&](const std::vector<LinhaImpressaoAgenda> &l, const QString &) {
        impressas = l;
        return true;
    };
    calendario->BtImprimirClick();
    impressoraAgenda() = {};
    ASSERT_FALSE(impressas.empty());
    EXPECT_EQ(impressas.back().texto, QString());
    EXPECT_EQ(impressas[impressas.size() - 2].texto, QStringLiteral("LEMBRETES.: Pagar luz"));
    calendario->DataIni()->setText(QStringLiteral("01/01/2020"));
    calendario->DataFim()->setText(QStringLiteral("02/01/2020"));
    calendario->BtImprimirClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não existe dado para este relatório")});
    EXPECT_FALSE(calendario->PainelImpressao()->isVisibleTo(calendario));
    calendario->fecha();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(calendario);
    EXPECT_EQ(janelaAberta<TFCalendAgenda>(), nullptr);
}
