#include "pdv/TrocoPdv.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// What the client paid against the total, at the price's two decimals.
TEST(TrocoPdv, ValorPagoContraOTotal)
{
    struct Caso
    {
        const char *total, *pago;
        bool aceito;
        const char *troco;
    };
    const Caso casos[] = {
        {"50.00", "49.99", false, "0"},   {"50.00", "60.00", true, "10.00"},
        {"50.00", "50.00", true, "0.00"}, {"50.004", "50.00", true, "0.00"}, // rounded before comparing
        {"6.00", "0", false, "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.total) + " " + c.pago);
        const TrocoCalculado t = ValorPagoExit(D(c.total), D(c.pago), 2);
        EXPECT_EQ(t.aceita(), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(t.troco, D(c.troco));
        } else {
            EXPECT_EQ(t.texto, S("Valor pago deverá ser maior ou igual ao valor total do pedido."));
            EXPECT_EQ(t.campo, S("ValorPago"));
            EXPECT_TRUE(t.limpaCampo);
        }
    }
    // The quote's service fee is paid too.
    EXPECT_EQ(FTotalPedidoTroco(D("50.00"), true, D("5.00")), D("55.00"));
    EXPECT_EQ(FTotalPedidoTroco(D("50.00"), false, D("5.00")), D("50.00"));
}

} // namespace
