#include "billing/digitacao/SqlPedido.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

// One condition per argument given, the first after WHERE; codes padded; every value bound, even one
// that reads as SQL.
TEST(SqlPedido, UmaCondicaoPorArgumento)
{
    struct Caso
    {
        ConsultaMontada consulta;
        const char *texto;
        QStringList parametros;
    };
    const Caso casos[] = {
        {FMontaSqlPedidoC({}, {}, {}), "SELECT * FROM PEDIDOC", {}},
        {FMontaSqlPedidoC(S("1"), S("51"), S("123")),
         "SELECT * FROM PEDIDOC WHERE (CODEMPRESA = :PCODEMPRESA) AND (TIPOPEDIDO = :PTIPOPEDIDO) AND "
         "(CODPEDIDO "
         "= :PCODPEDIDO)",
         {S("01"), S("51"), S("00000123")}},
        {FMontaSqlPedidoI({}, S("51"), {}, {}, S("000010")),
         "SELECT * FROM PEDIDOI WHERE (TIPOPEDIDO = :PTIPOPEDIDO) AND (CODPROD = :PCODPROD)",
         {S("51"), S("000010")}},
        {FMontaSqlPedidoI(S("01"), S("51"), S("1"), S("00000007"), S("000010"), S("0001"), S("000020")),
         "SELECT * FROM PEDIDOI WHERE (CODEMPRESA = :PCODEMPRESA) AND (TIPOPEDIDO = :PTIPOPEDIDO) AND "
         "(CODPEDIDO "
         "= :PCODPEDIDO) AND (CODCLIENTE = :PCODCLIENTE) AND (CODPROD = :PCODPROD) AND (CODGRADE = "
         ":PCODGRADE) AND "
         "(CODPRODAGRUPADO = :PCODPRODAGRUPADO)",
         {S("01"), S("51"), S("00000001"), S("00000007"), S("000010"), S("0001"), S("000020")}},
        {FMontaSqlNfSaidC(S("01"), S("' OR 1=1 --"), {}),
         "SELECT * FROM NFSAIDC WHERE (CODEMPRESA = :PCODEMPRESA) AND (NUMNF = :PNUMNF)",
         {S("01"), S("' OR 1=1 --")}},
        {FMontaSqlNfSaidI(S("01"), S("00000011"), S("U"), S("000010")),
         "SELECT * FROM NFSAIDI WHERE (CODEMPRESA = :PCODEMPRESA) AND (NUMNF = :PNUMNF) AND (SERIE = "
         ":PSERIE) AND "
         "(CODPROD = :PCODPROD)",
         {S("01"), S("00000011"), S("U"), S("000010")}},
        {FMontaSqlBaixaNf(S("01"), S("51"), S("7"), S("000030")),
         "SELECT BAIXANF.*, PRODUTO.DESCRICAO, PRODUTO.TIPOPROD FROM BAIXANF LEFT JOIN PRODUTO ON "
         "(PRODUTO.CODPROD "
         "= BAIXANF.CODPROD) WHERE (BAIXANF.CODEMPRESA = :PCODEMPRESA) AND (BAIXANF.TIPOPEDIDO = "
         ":PTIPOPEDIDO) AND "
         "(BAIXANF.CODPEDIDO = :PCODPEDIDO) AND (BAIXANF.CODKIT = :PCODKIT)",
         {S("01"), S("51"), S("00000007"), S("000030")}},
        {PMontaSqlCompProd(S("01"), S("000010"), S("0000")),
         "SELECT * FROM COMPPROD WHERE (CODEMPRESA = :PCODEMPRESA) AND (CODPROD = :PCODPROD) AND (CODGRADE = "
         ":PCODGRADE)",
         {S("01"), S("000010"), S("0000")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(caso.consulta.texto(), S(caso.texto));
        QStringList valores;
        for (const auto &p : caso.consulta.parametros)
            valores << db::paraTexto(p.second);
        EXPECT_EQ(valores, caso.parametros);
    }
}
