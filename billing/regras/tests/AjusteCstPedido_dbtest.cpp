#include "billing/regras/AjusteCstPedido.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Order 00000050 of type "51": CSTs 00, 41 and 60 with origins 1, 1 and 0, each taxed at 18 %.
class AjusteCstPedidoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const auto &[prod, cst] :
             {std::pair{"000010", "100"}, std::pair{"000011", "141"}, std::pair{"000012", "060"}})
            cx->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, CODTRIBUT, ALIQICM, BASEICM) VALUES ('01', '51', '00000050', "
                  "'00000007', :P, '0000', 1, 10, :C, 18, 100)"),
                {{S("P"), S(prod)}, {S("C"), S(cst)}});
    }
    QStringList itens()
    {
        return teste::linhasTexto(
            *cx, S("SELECT CODPROD, CODTRIBUT, ALIQICM, BASEICM FROM PEDIDOI ORDER BY CODPROD"));
    }
    const ChavePedidoEntrada pedido{S("01"), S("51"), S("00000050"), S("00000007")};
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(AjusteCstPedidoTest, SimplesNacionalMantemAOrigem)
{
    const QStringList antes = itens();
    EXPECT_TRUE(FAjustaCSTSimplesNacionalPedido(*cx, pedido, true, true, true).avisos.empty());
    EXPECT_EQ(itens(), antes);
    const shell::Recusa r = FAjustaCSTSimplesNacionalPedido(*cx, pedido, true, false, true);
    EXPECT_TRUE(r.aceita());
    EXPECT_EQ(teste::textosAvisos(r.avisos), QStringList{kMsgAjusteSimplesNacional});
    const QStringList depois = itens();
    ASSERT_EQ(depois.size(), 3);
    EXPECT_TRUE(depois[0].startsWith(S("000010|141|0"))) << depois[0].toStdString();
    EXPECT_TRUE(depois[1].startsWith(S("000011|141|0"))) << depois[1].toStdString();
    EXPECT_EQ(depois[2], antes[2]);
}

// A failure on one item leaves every item as it was and says why.
TEST_F(AjusteCstPedidoTest, FalhaNumItemDesfazTodos)
{
    cx->executar(S("UPDATE PEDIDOI SET CODTRIBUT = '000' WHERE CODPROD = '000012'"));
    cx->executarDireto(S("CREATE TRIGGER PEDIDOI_FALHA FOR PEDIDOI BEFORE UPDATE AS BEGIN IF (NEW.CODPROD = "
                         "'000012') THEN NEW.ALIQICM = 1 / 0; END"));
    const QStringList antes = itens();
    const shell::Recusa r = FAjustaCSTSimplesNacionalPedido(*cx, pedido, true, false, true);
    EXPECT_TRUE(r.texto.startsWith(kMsgErroAjusteCst)) << r.texto.toStdString();
    EXPECT_EQ(itens(), antes);
}
