#include "security/TempoOcioso.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

struct Ocioso : ::testing::Test
{
    qint64 agora = 1000;
    int disparos = 0;
    TTempoOcioso tempo{[this] { return agora; }};
    Ocioso()
    {
        tempo.OnOcioso = [this] { ++disparos; };
    }

    void passa(qint64 ms)
    {
        agora += ms;
        tempo.PVerifica();
    }
};

} // namespace

TEST_F(Ocioso, PadraoDisparaACadaSegundoSemAtividade)
{
    EXPECT_TRUE(tempo.Active());
    EXPECT_EQ(tempo.TempoOcioso(), 1000u);
    passa(999);
    EXPECT_EQ(disparos, 0);
    passa(1);
    EXPECT_EQ(disparos, 1);
    // It keeps ticking until the handler stops it.
    passa(1000);
    EXPECT_EQ(disparos, 2);
    tempo.setActive(false);
    passa(5000);
    EXPECT_EQ(disparos, 2);
    EXPECT_EQ(tempo.FRestante(), -1);
}

TEST_F(Ocioso, MinutosDoUsuario)
{
    struct Caso
    {
        int minutos;
        qint64 bloqueiaEm; // -1: never
    };
    for (const Caso c : {Caso{0, -1}, Caso{-3, -1}, Caso{5, 300000}}) {
        SCOPED_TRACE(c.minutos);
        disparos = 0;
        // The login loads it stopped and with no period.
        tempo.setActive(false);
        tempo.setTempoOcioso(0);
        tempo.PAplicaMinutos(c.minutos);
        if (c.bloqueiaEm < 0) {
            EXPECT_FALSE(tempo.Active());
            passa(10 * 60000);
            EXPECT_EQ(disparos, 0);
            continue;
        }
        EXPECT_TRUE(tempo.Active());
        EXPECT_EQ(tempo.FRestante(), c.bloqueiaEm);
        passa(c.bloqueiaEm - 1);
        EXPECT_EQ(disparos, 0);
        passa(1);
        EXPECT_EQ(disparos, 1);
    }
}

TEST_F(Ocioso, AtividadeRecomecaAContagem)
{
    tempo.PAplicaMinutos(5);
    passa(299000);
    tempo.PAtividade(); // the mouse moved
    passa(299000);
    EXPECT_EQ(disparos, 0);
    passa(1000);
    EXPECT_EQ(disparos, 1);
}

TEST_F(Ocioso, NovoPeriodoRecomecaMasOMesmoNao)
{
    passa(600);
    tempo.setTempoOcioso(1000); // unchanged: the countdown goes on
    passa(400);
    EXPECT_EQ(disparos, 1);
    passa(600);
    tempo.setTempoOcioso(2000);
    EXPECT_EQ(tempo.FRestante(), 2000);
    passa(1999);
    EXPECT_EQ(disparos, 1);
    passa(1);
    EXPECT_EQ(disparos, 2);
}
