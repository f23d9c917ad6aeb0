#include "dbupdate/Passos.h"
#include "deliveries/Entregas.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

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

} // namespace
