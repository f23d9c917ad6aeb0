#include "station/DadosPosto.h"
#include "station/ListaTurnos.h"
#include "station/tests/support/TurnoTeste.h"

#include "shell/inicio/Sondas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

TEST(ListaTurnos, UmaLinhaPorAberturaAindaAberta)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::ConstrutorTurno t(*c);
    t.cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
    t.cadastraTurno(QStringLiteral("03"), QStringLiteral("NOITE"));
    const QDate dia(2026, 12, 10);
    // Two attendants of one opening; an empty status counts as open; closed and other branch not.
    t.abre(QStringLiteral("02"), dia, QTime(14, 0), dia, QTime(22, 0),
           {QStringLiteral("0001"), QStringLiteral("0002")});
    t.abre(QStringLiteral("03"), dia.addDays(-1), QTime(22, 0), dia, QTime(6, 0), {QStringLiteral("0003")},
           QString());
    t.abre(QStringLiteral("03"), dia.addDays(-2), QTime(22, 0), dia.addDays(-1), QTime(6, 0),
           {QStringLiteral("0003")}, QStringLiteral("S"));
    teste::ConstrutorTurno(*c, QStringLiteral("02"))
        .abre(QStringLiteral("02"), dia, QTime(14, 0), dia, QTime(22, 0), {QStringLiteral("0009")});

    const auto turnos = FTurnosAbertos(*c, QStringLiteral("01"));
    ASSERT_EQ(turnos.size(), 2u);
    EXPECT_EQ(turnos[0].codTurno, QStringLiteral("03"));
    EXPECT_EQ(turnos[0].descricao, QStringLiteral("NOITE"));
    EXPECT_EQ(turnos[1].codTurno, QStringLiteral("02"));
    EXPECT_EQ(turnos[1].hrAbertura, QTime(14, 0));
    EXPECT_EQ(turnos[1].numOrd.size(), 15);

    const TurnoEscolhido e = FTurnoEscolhido(turnos[0]);
    EXPECT_EQ(e.CodTurnoEscolhido, QStringLiteral("03"));
    EXPECT_EQ(e.DtMovimentoEscolhido, QStringLiteral("09/12/2026"));
    EXPECT_EQ(e.DtTerminoEscolhido, QStringLiteral("10/12/2026"));
    EXPECT_TRUE(FTurnosAbertos(*c, QStringLiteral("05")).empty());
}

TEST(DadosPosto, ConsultasCompartilhadas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TFDadosDbx &d = FDadosDbx(*c);
    EXPECT_EQ(&FDadosDbx(*c), &d);
    EXPECT_EQ(FDadosDbxAtual(), &d);

    // A caller sets a slot's statement and parameters and reads it.
    teste::ConstrutorTurno t(*c);
    const QStringList controles = t.abre(QStringLiteral("01"), QDate(2026, 12, 1), QTime(6, 0),
                                         QDate(2026, 12, 1), QTime(14, 0), {QStringLiteral("0001")});
    t.troca(controles.front(), QDate(2026, 12, 1), D("25.50"), D("25.50"));
    d.MvLancTrocPgto.SQL() = QStringList{
        QStringLiteral("SELECT SUM(VLRCHEQUE) AS CHEQUE FROM MVLANCTROCPGTO WHERE CONTROLE = :PCONTROLE")};
    d.MvLancTrocPgto.ParamByName(QStringLiteral("PCONTROLE")) = controles.front();
    d.MvLancTrocPgto.Open();
    EXPECT_EQ(d.MvLancTrocPgto.FieldByName(QStringLiteral("CHEQUE")).AsDecimal(), D("25.50"));

    shell::FiltroMvTurno f;
    f.Controle = controles.front();
    EXPECT_TRUE(shell::FAbreMvTurno(*c, d.MvTurno, f));
    EXPECT_EQ(d.MvTurno.primeira().texto(u"CONTROLE"), controles.front());
}
