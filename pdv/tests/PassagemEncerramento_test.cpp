#include "pdv/encerramento/PassagemEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

TEST(TotaisEncerramentoTest, DescontoFreteEAcrescimoDoPrazo)
{
    struct Caso
    {
        const char *nome;
        std::vector<const char *> linhas;
        const char *perc, *valor, *frete, *taxa;
        bool naoInsereFrete;
        const char *desconto, *totalVenda, *totalGeral;
    } casos[] = {
        {"10 % com frete e acréscimo",
         {"60", "40"},
         "10",
         "0",
         "10",
         "5",
         false,
         "10.00",
         "100.50",
         "110.50"},
        {"frete fora do total", {"60", "40"}, "10", "0", "10", "5", true, "10.00", "90.00", "100.00"},
        // The value's share of the lines joins the percentage before the rounding.
        {"valor do desconto",
         {"33.33", "33.33", "33.34"},
         "0",
         "3.33",
         "0",
         "0",
         false,
         "3.33",
         "96.67",
         "100.00"},
        {"sem desconto", {"12.34"}, "0", "0", "0", "0", false, "0.00", "12.34", "12.34"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Decimal> linhas;
        for (const char *l : c.linhas)
            linhas.push_back(D(l));
        DescontoPedido d;
        d.percentual = D(c.perc);
        d.valor = D(c.valor);
        const TotaisEncerramento t = FTotaisEncerramento(linhas, d, D(c.frete), D(c.taxa), c.naoInsereFrete);
        EXPECT_EQ(t.descontoCalculado.texto(2), c.desconto);
        EXPECT_EQ(t.totalVenda.texto(2), c.totalVenda);
        EXPECT_EQ(t.totalGeral.texto(2), c.totalGeral);
    }
}

} // namespace
