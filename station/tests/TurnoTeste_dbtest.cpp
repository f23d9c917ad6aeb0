#include "station/tests/support/TurnoTeste.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {
Decimal soma(db::Conexao &c, const QString &sql, const QString &controle)
{
    const db::Linha l = c.consultar(sql, {{QStringLiteral("PCONTROLE"), controle}}).primeira();
    return l.nulo(u"S") ? Decimal() : l.decimal(u"S");
}
} // namespace

// A built shift reads back as the closing will read it: by the controls of its openings.
TEST(TurnoTeste, TurnoGeradoLidoPelosControles)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::EspecTurno e;
    e.bicos = {{QStringLiteral("01/01"), QStringLiteral("000045"), QStringLiteral("0102"), D("6.299")},
               {QStringLiteral("01/02"), QStringLiteral("000046"), QStringLiteral("0201"), D("5.899")}};
    e.cuponsPorBico = 3;
    e.litrosPorItem = D("12.345");
    teste::ConstrutorTurno construtor(*c);
    const teste::TurnoGerado g = construtor.geraTurno(e);

    ASSERT_EQ(g.controles.size(), 2);
    EXPECT_NE(g.controles[0], g.controles[1]);
    EXPECT_EQ(g.cupons, 12);
    EXPECT_EQ(
        c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MVTURNO WHERE NUMORD = :P AND STATUS = 'N'"),
                     {{QStringLiteral("P"), g.numOrd}})
            .primeira()
            .inteiro(u"N"),
        2);

    Decimal sangrias, suprimentos, vales, despesas, recebimentos, trocas;
    for (const QString &k : g.controles) {
        sangrias += soma(*c,
                         QStringLiteral("SELECT SUM(VLRMOV) AS S FROM MVSANGSUPR WHERE CONTROLE = :PCONTROLE "
                                        "AND TIPOMOV = 'SA'"),
                         k);
        suprimentos +=
            soma(*c,
                 QStringLiteral("SELECT SUM(VLRMOV) AS S FROM MVSANGSUPR WHERE CONTROLE = :PCONTROLE "
                                "AND TIPOMOV = 'SU' AND CONSIDERAR_NO_ENCERRANTE = 'S'"),
                 k);
        vales +=
            soma(*c, QStringLiteral("SELECT SUM(VALOR) AS S FROM MVLANCVALE WHERE CONTROLE = :PCONTROLE"), k);
        despesas += soma(
            *c, QStringLiteral("SELECT SUM(VLRDINHEIRO) AS S FROM MVLANCDESP WHERE CONTROLE = :PCONTROLE"),
            k);
        recebimentos += soma(
            *c, QStringLiteral("SELECT SUM(VLRDINHEIRO) AS S FROM MVLANCREC WHERE CONTROLE = :PCONTROLE"), k);
        trocas += soma(
            *c, QStringLiteral("SELECT SUM(VLRCHEQUE) AS S FROM MVLANCTROCPGTO WHERE CONTROLE = :PCONTROLE"),
            k);
    }
    EXPECT_EQ(sangrias, g.sangrias);
    EXPECT_EQ(suprimentos, g.suprimentos);
    EXPECT_EQ(vales, g.vales);
    EXPECT_EQ(despesas, g.despesas);
    EXPECT_EQ(recebimentos, g.recebimentos);
    EXPECT_EQ(trocas, g.trocas);

    // Coupon litres and money per nozzle, valid coupons of the shift's controls only.
    const QString porBico =
        QStringLiteral("SELECT SUM(VENDPDV.LITRAGEMBOMBA) AS S FROM ENCERRA JOIN VENDPDV ON "
                       "VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA "
                       "AND VENDPDV.PDV = ENCERRA.PDV AND VENDPDV.CUPOM = ENCERRA.CUPOM WHERE "
                       "ENCERRA.CONTROLE IN (:PC1, :PC2) AND "
                       "COALESCE(ENCERRA.CANCELADO, 'N') <> 'S' AND VENDPDV.CODBICO = :PBICO");
    for (const auto &[bico, litros] : g.litrosPorBico) {
        const db::Linha l = c->consultar(porBico, {{QStringLiteral("PC1"), g.controles[0]},
                                                   {QStringLiteral("PC2"), g.controles[1]},
                                                   {QStringLiteral("PBICO"), bico}})
                                .primeira();
        EXPECT_EQ(l.decimal(u"S"), litros) << bico.toStdString();
        EXPECT_EQ(litros, D("12.345") * Decimal(6));
    }
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT SUM(VLRDINHEIRO - VLRTROCO) AS S FROM ENCERRA"))
                  .primeira()
                  .decimal(u"S"),
              g.totalCupons);
    for (const auto &[bico, litros] : g.afericaoPorBico)
        EXPECT_EQ(
            c->consultar(QStringLiteral("SELECT SUM(LITRAGEM) AS S FROM MVABAST WHERE EMITIDO = 'A' AND "
                                        "CODBICO = :PBICO AND CONTROLE = :PC"),
                         {{QStringLiteral("PBICO"), bico}, {QStringLiteral("PC"), g.controles[0]}})
                .primeira()
                .decimal(u"S"),
            litros);

    // A second shift continues the numbering instead of colliding with the first.
    e.codTurno = QStringLiteral("02");
    const teste::TurnoGerado g2 = construtor.geraTurno(e);
    EXPECT_GT(g2.controles.front(), g.controles.back());
    EXPECT_NE(g2.numOrd, g.numOrd);
}
