// The station's consultations of a period or of a shift reach the coupons by the period or the
// shift, whatever history lies behind them: never a natural read of the coupons, their items or
// the products, nor the branch's coupons filtered by date afterwards. Held on a new database and
// on a grown one, before and after the program recomputes its statistics.
#include "station/AberturaTurno.h"
#include "station/GraficosVenda.h"
#include "station/ImpEncerrante.h"
#include "station/ReprocessaEcf.h"
#include "tests/support/HistoricoPosto.h"
#include "tests/support/PlanoConsulta.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanosHistoricoPosto, CuponsPeloPeriodoOuPeloTurno)
{
    posto::FiltroGrafico filtro{QStringLiteral("01"), QDate(2012, 3, 1), QDate(2012, 3, 31), {}, {}};
    posto::FiltroGrafico comListas = filtro;
    comListas.chaves = QStringList{QStringLiteral("0001"), QStringLiteral("0002")};
    comListas.produtos = QStringList{QStringLiteral("000045")};
    posto::ParametrosSql p;
    const QStringList controles{QStringLiteral("C2012-02-10"), QStringLiteral("C2012-02-11"),
                                QStringLiteral("C2012-02-12")};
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
        // The analytic printout's coupons of the closing's controls, not the branch's.
        {"cupons do analítico com cheques",
         posto::FSqlCuponsCom(QStringLiteral("01"), controles, "VLRCHEQUE", p),
         "PLAN SORT (JOIN (ENCERRA INDEX (ENCERRA_CONTROLE, ENCERRA_CONTROLE, ENCERRA_CONTROLE), CLIENTE"},
        {"cupons do analítico de um controle",
         posto::FSqlCuponsCom(QStringLiteral("01"), controles.mid(0, 1), "VLRRECEBER", p),
         "PLAN SORT (JOIN (ENCERRA INDEX (ENCERRA_CONTROLE), CLIENTE"},
    };
    for (const teste::BancoDePlano &b : teste::bancosDePlano())
        for (const auto &c : casos) {
            SCOPED_TRACE(b.nome);
            SCOPED_TRACE(c.caso);
            const QString plano = teste::planoConsulta(b.banco->parametros(), c.sql);
            SCOPED_TRACE(plano.toStdString());
            EXPECT_TRUE(plano.startsWith(QLatin1String(c.inicio)));
            EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
            EXPECT_FALSE(plano.contains(QLatin1String("VENDPDV_PRODUTO")));
            EXPECT_FALSE(plano.contains(QLatin1String("ENCERRA INDEX (ENCERRA_DATA, ")));
        }
}

// The analytic printout lists the coupons of the closing's own controls only: another shift's,
// another branch's and the cancelled ones stay out, whatever index reaches them.
TEST(PlanosHistoricoPosto, CuponsDoAnaliticoSoDosControles)
{
    teste::BancoTeste banco;
    const std::unique_ptr<db::Conexao> c = banco.conectar();
    const struct
    {
        const char *empresa, *cupom, *controle, *cancelado;
        int cheque;
    } cupons[] = {
        {"01", "000001", "C1", "N", 10}, {"01", "000002", "C2", nullptr, 20}, {"01", "000003", "C3", "N", 30},
        {"02", "000004", "C1", "N", 40}, {"01", "000005", "C1", "S", 50},     {"01", "000006", "C1", "N", 0},
    };
    for (const auto &k : cupons)
        c->executar(
            QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CANCELADO, VLRCHEQUE) "
                           "VALUES (:PE, '0001', :PC, :PK, :PX, :PV)"),
            {{QStringLiteral("PE"), QString::fromLatin1(k.empresa)},
             {QStringLiteral("PC"), QString::fromLatin1(k.cupom)},
             {QStringLiteral("PK"), QString::fromLatin1(k.controle)},
             {QStringLiteral("PX"), k.cancelado ? db::Valor(QString::fromLatin1(k.cancelado)) : db::Nulo},
             {QStringLiteral("PV"), std::int64_t(k.cheque)}});
    const struct
    {
        QStringList controles;
        QStringList esperados;
    } casos[] = {
        {{QStringLiteral("C1"), QStringLiteral("C2")}, {QStringLiteral("000001"), QStringLiteral("000002")}},
        {{QStringLiteral("C3")}, {QStringLiteral("000003")}},
        {{}, {}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.controles.join(QLatin1Char(',')).toStdString());
        posto::ParametrosSql p;
        QStringList lidos;
        for (const db::Linha &l : posto::executaSql(
                 *c, posto::FSqlCuponsCom(QStringLiteral("01"), k.controles, "VLRCHEQUE", p), p))
            lidos << l.texto(u"CUPOM");
        EXPECT_EQ(lidos, k.esperados);
    }
}

} // namespace
