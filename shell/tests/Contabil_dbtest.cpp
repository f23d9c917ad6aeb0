#include "shell/Contabil.h"
#include "shell/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

Decimal D(const char *s)
{
    return Decimal::doTexto(QString::fromLatin1(s));
}

} // namespace

TEST(Contabil, MascaraENivel)
{
    const QString m = QStringLiteral("#.#.##.###");
    EXPECT_EQ(FFormataContaMascara(QStringLiteral("1203"), m), QStringLiteral("1.2.03.###"));
    EXPECT_EQ(FFormataContaMascara(QString(), m), QStringLiteral("#.#.##.###"));
    EXPECT_EQ(FNivelConta(QStringLiteral("1.2.03.###")), 3);
    EXPECT_EQ(FNivelConta(QStringLiteral("1.2.03.456")), 4);
    EXPECT_EQ(FNivelConta(QStringLiteral("1.#.##.###")), 1);
    EXPECT_EQ(FNivelConta(QStringLiteral("123")), 1);
    EXPECT_EQ(FAnoMes(QStringLiteral("05/03/2012")), QStringLiteral("201203"));
    EXPECT_EQ(FAnoMes(QStringLiteral("31/02/2012")), QString());
}

TEST(Contabil, FormulaPura)
{
    const auto ident = [](const QString &n) -> std::optional<Decimal> {
        if (n == QLatin1String("CUSTO"))
            return D("10");
        if (n == QLatin1String("MARGEM"))
            return D("25");
        return std::nullopt;
    };
    EXPECT_EQ(FCalculaFormula(QStringLiteral("CUSTO * (1 + MARGEM / 100)"), ident), QStringLiteral("12,5"));
    EXPECT_EQ(FCalculaFormula(QStringLiteral("-2 ^ 2 + 1,5"), ident), QStringLiteral("5,5"));
    EXPECT_EQ(FCalculaFormula(QStringLiteral("7 - 2 - 1"), ident), QStringLiteral("4"));
    for (const char *ruim : {"CUSTO * FRETE", "(1 + 2", "1 +", "2 / 0", "1 $ 2"}) {
        try {
            FCalculaFormula(QString::fromLatin1(ruim), ident);
            ADD_FAILURE() << ruim;
        } catch (const ErroNegocio &e) {
            EXPECT_TRUE(
                e.texto().startsWith(QStringLiteral("A Fórmula \"") + QString::fromLatin1(ruim) +
                                     QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r")))
                << ruim;
        }
    }
}

TEST(Contabil, SaldosAcompanhamInclusaoAlteracaoEExclusao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO, ANALSINT) VALUES "
                                      "(10, '1.1.01.001', 'D', 'A')"));
    cx->executarDireto(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO, ANALSINT) VALUES "
                                      "(11, '1.1.01.002', 'D', 'A')"));
    cx->iniciarTransacao();
    const auto lanca = [&](int numero, const char *data, int conta, const char *anal, const char *nat,
                           const char *valor) {
        cx->executar(
            QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, DT_LANC, CONTAREDU, "
                           "CONTAANAL, NATUREZA, VALORLANC) VALUES ('01', :N, 1, :D, :C, :A, :NAT, :V)"),
            {{QStringLiteral("N"), std::int64_t(numero)},
             {QStringLiteral("D"),
              QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy"))},
             {QStringLiteral("C"), std::int64_t(conta)},
             {QStringLiteral("A"), QString::fromLatin1(anal)},
             {QStringLiteral("NAT"), QString::fromLatin1(nat)},
             {QStringLiteral("V"), D(valor)}});
    };
    const auto saldoMes = [&](const char *anomes, const char *conta) {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT SALDO FROM SALDOSCB WHERE CODEMPRESA = '01' AND ANOMES = :M AND "
                           "CONTAANAL = :C"),
            {{QStringLiteral("M"), QString::fromLatin1(anomes)},
             {QStringLiteral("C"), QString::fromLatin1(conta)}});
        return r.vazio() ? D("-999") : r.primeira().decimal(u"SALDO");
    };
    lanca(1, "10/01/2012", 10, "1.1.01.001", "D", "100");
    lanca(2, "15/03/2012", 10, "1.1.01.001", "C", "30");
    EXPECT_EQ(saldoMes("201201", "1.1.01.001"), D("100"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("70"));
    // An entry in February creates its month from January and moves March.
    lanca(3, "05/02/2012", 10, "1.1.01.001", "D", "5");
    EXPECT_EQ(saldoMes("201202", "1.1.01.001"), D("105"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("75"));
    cx->executarDireto(QStringLiteral("UPDATE LANCCTB SET VALORLANC = 50 WHERE NUMEROLANC = 1"));
    EXPECT_EQ(saldoMes("201201", "1.1.01.001"), D("50"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("25"));
    // Moving an entry to another account.
    cx->executarDireto(
        QStringLiteral("UPDATE LANCCTB SET CONTAREDU = 11, CONTAANAL = '1.1.01.002' WHERE NUMEROLANC = 3"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("20"));
    EXPECT_EQ(saldoMes("201202", "1.1.01.002"), D("5"));
    cx->executarDireto(QStringLiteral("DELETE FROM LANCCTB WHERE NUMEROLANC = 2"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("50"));

    // Balance at a date: the month before from SALDOSCB plus the entries of the month so far.
    lanca(4, "20/03/2012", 10, "1.1.01.001", "C", "8");
    EXPECT_EQ(FSaldoContabil(*cx, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("25/03/2012"),
                             QStringLiteral("1.1.01.001")),
              D("42"));
    EXPECT_EQ(FSaldoContabilAnterior(*cx, QStringLiteral("01"), QStringLiteral("01"),
                                     QStringLiteral("20/03/2012"), QStringLiteral("1.1.01.001")),
              D("50"));
    // The group 1.1.##.### takes both accounts.
    EXPECT_EQ(FSaldoContabil(*cx, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("25/03/2012"),
                             QStringLiteral("1.1.##.###")),
              D("47"));
    EXPECT_EQ(FSaldoContabil(*cx, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("32/03/2012"),
                             QStringLiteral("1.1")),
              D("0"));
    EXPECT_NO_THROW(cx->executarDireto(QStringLiteral("EXECUTE PROCEDURE ATUALIZA_SALDOSCB('01', 1, 1, 'D', "
                                                      "'D', '201201', '201201', 'x', 'x', 10, 1, 1, 'I')")));
    const std::int64_t a = FProximoLancamentoCtb(*cx);
    EXPECT_EQ(FProximoLancamentoCtb(*cx), a + 1);
}
