#include "dbupdate/Passos.h"
#include "deliveries/Entregas.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A database that kept plans before the generators existed: they start past the highest id in use, and
// running the step again never moves them back.
TEST(PassosEntrega, GeradoresComecamDepoisDoMaiorIdEmUso)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC) VALUES ('01', 500)"));
    cx->executar(QStringLiteral("INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI) VALUES ('02', 700)"));
    const auto passos = dbupdate::passosEntregas();
    ASSERT_FALSE(passos.empty());
    ASSERT_TRUE(passos.front().dados);
    passos.front().dados(*cx);
    EXPECT_EQ(entregas::FProximoIdEntregaC(*cx), 501);
    EXPECT_EQ(entregas::FProximoIdEntregaI(*cx), 701);
    passos.front().dados(*cx);
    EXPECT_EQ(entregas::FProximoIdEntregaC(*cx), 502);
    // The parameter row is seeded once.
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PARAMENTREGA")).primeira().inteiro(u"N"), 1);
}

// The order cancellation counts an order's control rows and the order printout shows its driver; a
// table another area created first with fewer columns gets the rest from the step.
TEST(PassosEntrega, ControleDeEntregaEMotoristasComoOsLeitoresLeem)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DROP TABLE CONTROLEENTREGA"));
    cx->executar(QStringLiteral(
        "CREATE TABLE CONTROLEENTREGA (CODEMPRESA VARCHAR2 NOT NULL, CODCONTENTREGA INTEIRO NOT NULL, "
        "CODPEDIDO VARCHAR8, CONSTRAINT PK_CONTROLEENTREGA PRIMARY KEY (CODEMPRESA, CODCONTENTREGA))"));
    const auto passos = dbupdate::passosEntregas();
    const auto passo = std::find_if(passos.begin(), passos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Entregas_ControleMotoristas");
    });
    ASSERT_NE(passo, passos.end());
    dbupdate::Esquema e(*cx);
    passo->esquema(e);
    cx->executar(
        QStringLiteral("INSERT INTO MOTORISTAS (CODMOTORISTA, NOMEMOTORISTA) VALUES ('00003', 'JOSE')"));
    cx->executar(
        QStringLiteral("INSERT INTO CONTROLEENTREGA (CODCONTENTREGA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                       "CODMOTORISTA) VALUES (1, '01', '55', '00000123', '00003')"));
    const auto n =
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CONTROLEENTREGA WHERE CODEMPRESA = "
                                     ":E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                      {{QStringLiteral("E"), QStringLiteral("01")},
                       {QStringLiteral("T"), QStringLiteral("55")},
                       {QStringLiteral("P"), QStringLiteral("00000123")}});
    EXPECT_EQ(n.primeira().inteiro(u"N"), 1);
    const auto m = cx->consultar(
        QStringLiteral("SELECT M.NOMEMOTORISTA FROM CONTROLEENTREGA C JOIN MOTORISTAS M ON M.CODMOTORISTA = "
                       "C.CODMOTORISTA WHERE C.CODPEDIDO = '00000123'"));
    EXPECT_EQ(m.primeira().texto(u"NOMEMOTORISTA"), QStringLiteral("JOSE"));
}

} // namespace
