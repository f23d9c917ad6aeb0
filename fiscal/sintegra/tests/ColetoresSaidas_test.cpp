#include "fiscal/sintegra/ColetoresSaidas.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

// The outputs' installer fills every gatherer but the entries' (the run's table starts with it) and GNRE.
TEST(ColetoresSaidas, SoAsEntradasEOGnreAindaRecusam)
{
    Coletores c;
    PInstalaColetoresSaidas(c);
    OpcoesGeracao o;
    o.GeraSaidas = o.MostrarMensagens = o.GeraECF = o.GeraInventario = o.GeraSAPIInventario = o.GeraGAM =
        true;
    o.Gera88SME = o.Gera88SMS = o.Gera88EAN = o.Gera88DV = o.GeraRestituicaoST = true;
    EXPECT_TRUE(FRecusaColetoresAusentes(o, c).aceita());
    o.GeraEntradas = o.GeraGNRE = true;
    const QString texto = FRecusaColetoresAusentes(o, c).texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("- Notas Recebidas")));
    EXPECT_TRUE(texto.contains(QStringLiteral("- GNRE")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Notas Emitidas")));
    EXPECT_FALSE(texto.contains(QStringLiteral("E.C.F.")));
}

} // namespace
