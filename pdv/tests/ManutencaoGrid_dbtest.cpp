#include "pdv/ManutencaoGrid.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class ManutencaoGridDbTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'A', '001')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000002', 'B', '002')");
        pedido("00000010", "N", {}, {}, "2026-03-10", "00000007");
        item("00000010", "000001", "1", "10");
        item("00000010", "000002", "2", "10", "0001");
        pedido("00000011", "N", {}, {}, "2026-03-10", "00000007");
        item("00000011", "000001", "3", "10");
    }
};

TEST_F(ManutencaoGridDbTest, ItensPorFiltroEGrupo)
{
    EXPECT_EQ(FMontaSQLPedidoI(*cx, {}).size(), 3u);
    EXPECT_EQ(FMontaSQLPedidoI(*cx, {.codEmpresa = S("01"), .codPedido = S("00000010")}).size(), 2u);
    EXPECT_EQ(FMontaSQLPedidoI(*cx, {.codProd = S("000002"), .codGrade = S("0001")}).size(), 1u);
    EXPECT_EQ(FMontaSQLPedidoI(*cx, {.codPedido = S("00000010"), .grupos = {S("001")}}).size(), 1u);
    // The values are bound, never part of the statement.
    EXPECT_EQ(FMontaSQLPedidoI(*cx, {.codPedido = S("1' OR '1")}).size(), 0u);
}

TEST_F(ManutencaoGridDbTest, LinhaDeEstoqueLidaSoQuandoAChaveMuda)
{
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000001', '0000', 4)");
    LocalizaCompProd loc(*cx);
    EXPECT_TRUE(loc.FLocalizaCompProd(S("01"), S("000001"), S("0000")));
    EXPECT_EQ(loc.linha()->decimal(u"ESTOQUE"), D("4"));
    EXPECT_TRUE(loc.FLocalizaCompProd(S("01"), S("000001"), S("0000")));
    EXPECT_EQ(loc.leituras(), 1);
    EXPECT_FALSE(loc.FLocalizaCompProd(S("01"), S("000001"), S("0001")));
    EXPECT_EQ(loc.leituras(), 2);
}

} // namespace
