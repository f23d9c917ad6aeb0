// The station's consultations of a period or of a shift reach the coupons by the period or the
// shift, whatever history lies behind them: never a natural read of the coupons, their items or
// the products, nor the branch's coupons filtered by date afterwards.
#include "station/AberturaTurno.h"
#include "station/GraficosVenda.h"
#include "station/ReprocessaEcf.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/PlanoConsulta.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanosHistoricoPosto, CuponsPeloPeriodoOuPeloTurno)
{
    teste::BancoTeste banco;
    posto::FiltroGrafico filtro{QStringLiteral("01"), QDate(2012, 3, 1), QDate(2012, 3, 31), {}, {}};
    posto::FiltroGrafico comListas = filtro;
    comListas.chaves = QStringList{QStringLiteral("0001"), QStringLiteral("0002")};
    comListas.produtos = QStringList{QStringLiteral("000045")};
    posto::ParametrosSql p;
    const struct
    {
        const char *caso;
        QString sql;
        const char *inicio; // how the plan starts
    } casos[] = {
        {"gráfico dos frentistas", posto::FSqlItensGrafico(posto::TipoGrafico::Frentista, filtro, p),
         "PLAN SORT (JOIN (JOIN (JOIN (JOIN (ENCERRA INDEX (ENCERRA_DATA)"},
        {"gráfico do horário de pico, com listas",
         posto::FSqlItensGrafico(posto::TipoGrafico::HorarioPico, comListas, p),
         "PLAN SORT (JOIN (JOIN (JOIN (JOIN (ENCERRA INDEX (ENCERRA_DATA)"},
        {"gráfico dos turnos, com listas", posto::FSqlItensGrafico(posto::TipoGrafico::Turno, comListas, p),
         "PLAN SORT (JOIN (JOIN (JOIN (JOIN (ENCERRA INDEX (ENCERRA_DATA)"},
        {"cupons do reprocessamento", posto::FSqlCuponsReprocessa(), "PLAN SORT (E INDEX (ENCERRA_DATA))"},
        {"movimentos de dois controles", posto::FSqlExistemMovimentos(2),
         "PLAN (ENCERRA INDEX (ENCERRA_CONTROLE, ENCERRA_CONTROLE))"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString plano = teste::planoConsulta(banco.parametros(), c.sql);
        SCOPED_TRACE(plano.toStdString());
        EXPECT_TRUE(plano.startsWith(QLatin1String(c.inicio)));
        EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
        EXPECT_FALSE(plano.contains(QLatin1String("VENDPDV_PRODUTO")));
    }
}

} // namespace
