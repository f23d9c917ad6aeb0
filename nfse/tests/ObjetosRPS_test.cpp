// How the RPS of a run spread over batches of 50.
#include "nfse/ObjetosRPS.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/ErroDe.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using nfse::TColecaoObjLoteRPS;
using nfse::TObjLoteRPS;

namespace {

} // namespace

TEST(TColecaoObjLoteRPS, CinquentaPorLote)
{
    struct Caso
    {
        int rps;
        std::vector<int> lotes;
    } casos[] = {
        {1, {1}}, {50, {50}}, {51, {50, 1}}, {100, {50, 50}}, {101, {50, 50, 1}},
    };
    for (const Caso &c : casos) {
        TColecaoObjLoteRPS col;
        int ultimo = -1;
        for (int i = 0; i < c.rps; ++i)
            ultimo = col.FAdicionaRPS(std::make_unique<faturamento::TObjRPS>());
        std::vector<int> lotes;
        for (int i = 0; i < col.FQuantidadeLotes(); ++i)
            lotes.push_back(col.FRetornaLote(i).FQuantidadeRPS());
        EXPECT_EQ(lotes, c.lotes) << c.rps;
        EXPECT_EQ(col.FTotalRPS(), c.rps);
        EXPECT_EQ(ultimo, c.lotes.back() - 1) << "índice dentro do lote";
    }
}

TEST(TObjLoteRPS, NumeroDoLoteAteQuinzeCaracteres)
{
    TObjLoteRPS l;
    l.PAtribuiNumeroLote(S("123456789012345"));
    EXPECT_EQ(teste::erroDe([&] { l.PAtribuiNumeroLote(S("1234567890123456")); }),
              S("Tamanho do campo \"Número Lote\" excedido"));
    EXPECT_EQ(l.FRetornaNumeroLote(), S("123456789012345"));
}
