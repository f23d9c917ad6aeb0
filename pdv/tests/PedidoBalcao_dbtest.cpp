#include "pdv/PedidoBalcao.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Order 00000300 holds a registered product, one with grades and lots, a kit and a product that
// is not in the register; its exchange is order 00000301.
class PedidoBalcaoTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000008', 'BIA')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, REFERENCIA, CONTROLELOTE, TIPOPROD) VALUES "
             "('000010', 'CANETA', 0, 'REF10', 'N', 'P')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, REFERENCIA, CONTROLELOTE, TIPOPROD) VALUES "
             "('000020', 'CAMISA', 1, 'REF20', 'S', 'P')");
        exec(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, REFERENCIA) VALUES ('000030', 'KIT ESCOLAR', 0, "
            "'REF30')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000031', 'LAPIS', 0)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000032', 'BORRACHA', 0)");
        exec("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0001')");
        parametro("PARAFAT", "CONTROLELOTE", "S");

        pedido("00000300", "S", {}, {}, "2026-03-08", "00000007");
        exec("UPDATE PEDIDOC SET CODCLIENTE2 = '00000008', CODPRAZO = '001', USUARIO = 'JOAO', OBSERVACAO1 = "
             "'ENTREGAR', OBSERVACAO3 = 'FIM', FRETE = 0, CODPEDIDOTROCA = '00000301', CODORC = '00000044', "
             "CODEMPRESAORC = '01', PEDIDOCLIENTE = '00000009' WHERE CODPEDIDO = '00000300'");
        item("00000300", "000010", "2", "10");
        item("00000300", "000020", "1", "50", "0001");
        item("00000300", "000030", "2", "30");
        item("00000300", "P00001", "1", "15");
        exec("UPDATE PEDIDOI SET TIPOPRECO = '2', UNIDADESAIDA = 'UN' WHERE CODPROD = '000010'");
        exec(
            "INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, LINHA3) VALUES "
            "('01', '55', '00000300', 'P00001', 'ARMACAO ', 'SOB ', 'MEDIDA')");
        exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
             "PRECOUNIT) "
             "VALUES ('01', '55', '00000300', '000030', '000031', 6, 1.5)");
        exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
             "PRECOUNIT) "
             "VALUES ('01', '55', '00000300', '000030', '000032', 2, 2)");
        exec("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROF) VALUES ('01', '55', "
             "'00000300', "
             "'0005')");
        exec("INSERT INTO LOTES (CODEMPRESA, CODFORNEC, CODLOTE, CODPROD, DOCUMENTO, TIPOMOV, QUANTIDADE, "
             "QTDEBAIXADA) "
             "VALUES ('01', '000001', 'L1', '000020', 'NF1', '01', 10, 3)");
        exec("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "DT_VALIDADE) VALUES "
             "('01', '55', '00000300', '000020', 'L1', 1, '2027-01-31')");
        exec("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
             "NUMRECEITUARIO) "
             "VALUES ('01', '55', '00000300', '000010', '0000', 'R-77')");

        pedido("00000301", "N", "00000300", {}, "2026-03-08", "00000007");
        item("00000301", "000010", "1", "25");
        // After the item, whose insert has the database total the order with its discount.
        exec("UPDATE PEDIDOC SET CODPEDIDOORIGINAL = '00000290', TOTALPEDIDO = 25 WHERE CODPEDIDO = "
             "'00000301'");
    }
};

} // namespace

TEST_F(PedidoBalcaoTest, CabecalhoELigacoes)
{
    const PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("1"), S("300"));
    const CabecalhoPedido &h = p.cabecalho;
    EXPECT_EQ(h.codPedido, S("00000300"));
    EXPECT_EQ(h.dataPedido, QDate(2026, 3, 8));
    EXPECT_EQ(h.codCliente, S("00000007"));
    EXPECT_EQ(h.nomeCliente, S("ANA"));
    EXPECT_EQ(h.codCliente2, S("00000008"));
    EXPECT_EQ(h.nomeCliente2, S("BIA"));
    EXPECT_EQ(h.codProfissional, S("0005"));
    EXPECT_EQ(h.observacoes, QStringList({S("ENTREGAR"), QString(), S("FIM")}));
    EXPECT_TRUE(h.faturadoSim());
    EXPECT_EQ(h.pedidoCliente, S("00000009"));
    EXPECT_TRUE(p.carregado);
    EXPECT_TRUE(p.orcamento.pedidoDeOrcamento);
    EXPECT_EQ(p.orcamento.codOrc, S("00000044"));
    ASSERT_EQ(p.receituarios.size(), 1u);
    EXPECT_EQ(p.receituarios[0].numReceituario, S("R-77"));
}

TEST_F(PedidoBalcaoTest, LinhasComAsCelulasOcultas)
{
    const PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("00000300"));
    ASSERT_EQ(p.itens.size(), 4u);
    struct Caso
    {
        const char *codProd, *descricao, *grade, *referencia, *tipoPreco;
        bool naoCadastrado, controlaLote, ehKit;
    };
    const Caso casos[] = {
        {"000010", "CANETA", "0000 | GRADE PADRÃO", "REF10", "2", false, false, false},
        {"000020", "CAMISA", "0001 | AZUL", "REF20", "", false, true, false},
        {"000030", "KIT ESCOLAR", "0000 | GRADE PADRÃO", "REF30", "", false, false, true},
        {"P00001", "ARMACAO SOB MEDIDA", "0000 | GRADE PADRÃO", "", "", true, false, false},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso &c = casos[i];
        const ItemPedido &it = p.itens[i];
        EXPECT_EQ(it.codProd, QString::fromUtf8(c.codProd));
        EXPECT_EQ(it.descricao, QString::fromUtf8(c.descricao)) << c.codProd;
        EXPECT_EQ(it.textoGrade, QString::fromUtf8(c.grade)) << c.codProd;
        EXPECT_EQ(it.referencia, QString::fromUtf8(c.referencia)) << c.codProd;
        EXPECT_EQ(it.tipoPreco, QString::fromUtf8(c.tipoPreco)) << c.codProd;
        EXPECT_EQ(it.naoCadastrado, c.naoCadastrado) << c.codProd;
        EXPECT_EQ(it.controlaLote, c.controlaLote) << c.codProd;
        EXPECT_EQ(it.ehKit, c.ehKit) << c.codProd;
    }
    EXPECT_EQ(p.itens[0].unidade, S("UN"));
    EXPECT_EQ(p.itensOriginais, p.itens);

    // Every item has its kit entry; the components per kit unit (6 pencils for 2 kits: 3).
    ASSERT_EQ(p.kits.size(), 4u);
    const KitPedido *kit = p.kit(S("000030"));
    ASSERT_NE(kit, nullptr);
    ASSERT_EQ(kit->componentes.size(), 2u);
    EXPECT_EQ(kit->componentes[0], (ComponenteKitPedido{S("000031"), S("LAPIS"), D("3"), D("1.5")}));
    EXPECT_EQ(kit->componentes[1], (ComponenteKitPedido{S("000032"), S("BORRACHA"), D("1"), D("2")}));
    ASSERT_NE(p.kit(S("000010")), nullptr);
    EXPECT_TRUE(p.kit(S("000010"))->componentes.empty());

    // The lots of the lot-controlled product; none counts as changed by hand.
    ASSERT_EQ(p.mvLotesTmp.size(), 1u);
    EXPECT_EQ(p.mvLotesTmp[0].codLote, S("L1"));
    EXPECT_EQ(p.mvLotesTmp[0].quantidade, D("1"));
    EXPECT_EQ(p.mvLotesTmp[0].dtValidade, QDate(2027, 1, 31));
    EXPECT_TRUE(p.lotesModTmp.empty());
}

TEST_F(PedidoBalcaoTest, SemControleDeLoteNaFilialNaoCarregaLotes)
{
    parametro("PARAFAT", "CONTROLELOTE", "N");
    const PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("300"));
    EXPECT_FALSE(p.itens[1].controlaLote);
    EXPECT_TRUE(p.mvLotesTmp.empty());
}

TEST_F(PedidoBalcaoTest, TrocaEBaixasJaFeitas)
{
    exec("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, TIPOMOV, DOCUMENTO, DT_MOVIMENTO, TIPOAGENTE, "
         "CODIGOAGENTE, QUANTIDADE, SEQUENCIA) VALUES ('01', '000010', '0000', '55', '00000300', "
         "'2026-03-08', 'C', "
         "'00000007', 2, 1)");
    exec("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, TIPOMOV, DOCUMENTO, DT_MOVIMENTO, TIPOAGENTE, "
         "CODIGOAGENTE, QUANTIDADE, SEQUENCIA) VALUES ('01', '000020', '0001', '55', '00000300', "
         "'2026-03-08', 'F', "
         "'00000007', 1, 2)");

    PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("300"));
    EXPECT_TRUE(p.estBaixado.empty()); // only with the stock lowered on saving

    parametro("PARATLM", "BAIXAESTGRVPDV", "S");
    p = FCarregaPedidoBalcao(*cx, S("01"), S("300"));
    ASSERT_EQ(p.estBaixado.size(), 1u); // the client's rows only
    EXPECT_EQ(p.estBaixado[0].codProd, S("000010"));
    EXPECT_EQ(p.estBaixado[0].quantidade, D("2"));

    const TrocaPedido &t = p.troca;
    ASSERT_TRUE(t.carregada);
    EXPECT_EQ(t.codPedidoOriginal, S("00000290"));
    EXPECT_EQ(t.dataPedido, S("08/03/2026"));
    EXPECT_EQ(t.totalPedido, D("25"));
    ASSERT_EQ(t.itens.size(), 1u);
    EXPECT_EQ(t.itens[0].precoUnit, D("25"));
    // 25 of the order's 130.50 (145 less 10 %).
    EXPECT_EQ(p.totalGeral, D("130.50"));
    EXPECT_EQ(t.percentual.arredondado(4), D("19.1571"));
}

TEST_F(PedidoBalcaoTest, TotalComDescontoFreteEAcrescimoDoPrazo)
{
    exec("INSERT INTO CONDPAG (CODPRAZO, AUMENTOPRECO1) VALUES ('001', 5)");
    exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCPERC) VALUES ('0002', 4)");
    exec("UPDATE PEDIDOC SET FRETE = 10, CODTVENDA = '0002' WHERE CODPEDIDO = '00000300'");
    struct Caso
    {
        const char *infPraz, *alteraPreco, *naoInsereFrete, *descontoVlr;
        bool tipoVendaVisivel;
        const char *percDescontoVenda, *total;
    };
    // Lines: 20 + 50 + 60 + 15 = 145.
    const Caso casos[] = {
        {"N", "N", "N", "0", false, "10", "140.50"},   // 145 - 14.50 + 10
        {"S", "N", "N", "0", false, "10", "141.00"},   // the term's 5 % on the freight
        {"S", "S", "N", "0", false, "10", "140.50"},   // prices editable: no surcharge
        {"N", "N", "S", "0", false, "10", "130.50"},   // the freight stays out
        {"N", "N", "N", "0", true, "6", "140.50"},     // 4 % of the sale type's and 6 % of the order's own
        {"N", "N", "N", "14.5", false, "10", "126.00"} // the value is 10 % more
    };
    for (const Caso &c : casos) {
        parametro("PARAFAT", "INFPRAZ", c.infPraz);
        parametro("PARAFAT", "ALTERAPRECOPDV", c.alteraPreco);
        parametro("PARAFAT", "NAOINSEREFRETE", c.naoInsereFrete);
        cx->executar(S("UPDATE PEDIDOC SET DESCONTOVLR = :V WHERE CODPEDIDO = '00000300'"),
                     {{S("V"), D(c.descontoVlr)}});
        const PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("300"), {c.tipoVendaVisivel});
        EXPECT_EQ(p.percDescontoVenda, D(c.percDescontoVenda))
            << c.infPraz << c.alteraPreco << c.naoInsereFrete;
        EXPECT_EQ(p.totalGeral, D(c.total))
            << c.infPraz << c.alteraPreco << c.naoInsereFrete << c.descontoVlr;
        EXPECT_EQ(p.codTVendaAnterior, S("0002"));
    }
}

TEST_F(PedidoBalcaoTest, ItemAlteradoDesdeACarga)
{
    PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("300"));
    EXPECT_FALSE(p.FItemAlterado(S("000010")));
    p.itens[0].quantidade = D("3");
    EXPECT_TRUE(p.FItemAlterado(S("000010")));
    EXPECT_FALSE(p.FItemAlterado(S("000020")));
    EXPECT_TRUE(p.FItemAlterado(S("000099"))); // not on the grid as loaded
}

TEST_F(PedidoBalcaoTest, PedidoQueNaoExiste)
{
    try {
        FCarregaPedidoBalcao(*cx, S("01"), S("999"));
        FAIL() << "carregou um pedido que não existe";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Número do PDV não cadastrado."));
    }
    // Another branch's order is not this branch's.
    pedido("00000400", "N", {}, {}, "2026-03-01", {}, "02");
    EXPECT_THROW(FCarregaPedidoBalcao(*cx, S("01"), S("400")), shell::ErroNegocio);
}
