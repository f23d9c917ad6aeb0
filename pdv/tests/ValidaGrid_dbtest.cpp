#include "pdv/ValidaGrid.h"

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Product 000001 of group 001/002 with stock in grades 0001 (5, 2 blocked) and 0002 (1) of branch 01,
// 7 in branch 02; quote 00000044's reservation holds 1 of grade 0001.
class ValidaGridDbTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO, CODSUBGRUPO, TIPOPROD) VALUES "
             "('000001', "
             "'CAMISA', 1, '001', '002', 'P')");
        // 2 blocked: 1 by another screen, 1 by the quote's reservation below (its trigger adds it).
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('01', "
             "'000001', '0001', 5, 1)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000001', '0002', "
             "1)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('02', '000001', '0003', "
             "7)");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES ('R1', '01', '00000044')");
        exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES ('R1', '000001', "
             "'0001', "
             "1)");
    }
};

TEST_F(ValidaGridDbTest, LeEstoqueDaFilialGruposEReserva)
{
    DadosEstoquePdv dados(*cx, S("01"));
    ASSERT_TRUE(dados.produto(S("000001")));
    EXPECT_EQ(dados.produto(S("000001"))->codSubgrupo, S("002"));
    EXPECT_EQ(dados.compProd(S("000001"), S("0002"))->estoque, D("1"));
    EXPECT_FALSE(dados.compProd(S("000001"), S("0003")));
    EXPECT_EQ(dados.compProd(S("000001"), {})->estoque, D("5"));
    EXPECT_EQ(dados.quantidadeReservada(S("00000044"), S("000001"), S("0001")), D("1"));
    EXPECT_EQ(dados.quantidadeReservada(S(""), S("000001"), S("0001")), Decimal());

    EXPECT_FALSE(dados.grupoIsento(S("001"), S("002")));
    exec("INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('001', '003')");
    EXPECT_FALSE(dados.grupoIsento(S("001"), S("002")));
    exec("INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('001', 'ZZZ')");
    EXPECT_TRUE(dados.grupoIsento(S("001"), S("002")));
}

TEST_F(ValidaGridDbTest, DisponivelTiraOBloqueadoMenosAReservaDoOrcamento)
{
    parametro("PARAFAT", "VALIDARESTOQUEPDV", "S");
    parametro("PARAFAT", "MASCQUANT", "#,##0.000");
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(*cx);
    EXPECT_EQ(config.validarEstoquePDV, S("S"));
    EXPECT_EQ(config.casasQuantidade, 3);
    DadosEstoquePdv dados(*cx, S("01"));
    PedidoBalcao pedido;
    ValidacaoGrid v(dados, config, pedido);
    EXPECT_EQ(v.FEstoqueDisponivel(S("000001"), S("0001")), D("3"));
    v.codOrcamentoImportado = S("00000044");
    EXPECT_EQ(v.FEstoqueDisponivel(S("000001"), S("0001")), D("4"));
    v.reservaImportada = true;
    EXPECT_EQ(v.FEstoqueDisponivel(S("000001"), S("0001")), D("5"));
}

// The code check takes the original order only when F10 and PedidoCliente are shown with a number; the item
// must then be in branch 01's order 55 of that number.
TEST_F(ValidaGridDbTest, ProdutoDoPedidoOriginal)
{
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'CALCA', 0)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) VALUES ('01', '55', '00000123', '00000007', '000001', '0001', 1, 10)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) VALUES ('02', '55', '00000123', '00000007', '000002', '0000', 1, 10)");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) VALUES ('01', '56', '00000123', '00000007', '000002', '0000', 1, 10)");
    struct Caso
    {
        bool f10, visivel;
        const char *numero, *produto, *recusa;
    };
    const Caso casos[] = {
        {false, true, "123", "000002", ""},
        {true, false, "123", "000002", ""},
        {true, true, "", "000002", ""},
        {true, true, "12A", "000002", ""},
        {true, true, "123", "000001", ""},
        {true, true, "00000123", "000001", ""},
        {true, true, "123", "000002", "O produto \"000002\" não consta do pedido original."},
        {true, true, "124", "000001", "O produto \"000001\" não consta do pedido original."},
    };
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(*cx);
    DadosEstoquePdv dados(*cx, S("01"));
    for (const Caso &c : casos) {
        PedidoBalcao pedido;
        ItemPedido outro;
        outro.codProd = S("000001");
        ItemPedido item;
        item.codProd = QString::fromUtf8(c.produto);
        pedido.itens = {outro, item};
        ValidacaoGrid v(dados, config, pedido);
        v.codPedidoProntaEntrega = FPedidoOriginal(c.f10, c.visivel, QString::fromUtf8(c.numero));
        const shell::Recusa r = v.FValidaCodProdGrid(1);
        SCOPED_TRACE(std::string(c.numero) + " " + c.produto);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.recusa));
        if (r.recusada()) {
            EXPECT_EQ(v.linhaFoco, 1);
            EXPECT_EQ(v.colunaFoco, 1);
        }
    }
}

} // namespace
