#include "billing/digitacao/CfopItensPedido.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "tests/support/LinhasTexto.h"

#include <stdexcept>

using faturamento::ChavePedidoCfop;
using faturamento::FConfirmaCfops;
using faturamento::FItensCfopPedido;
using faturamento::ItemCfop;

namespace {

// Order 00000012 with 000010 in two grades and 000011; operation CFOPs 5102/6102 and 5405.
class CfopItensPedido : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        for (const char *cfop : {"5102", "6102", "5405", "5949"})
            exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'X') MATCHING (CFOP)"),
                 {{S("C"), QString::fromLatin1(cfop)}});
        pedido("00000012");
        teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"), {}, S("0001"));
        teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"), {}, S("0002"));
        teste::insereItemNF(*cx, chave("00000012"), S("000011"), D("1"), D("10"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
    }
    const ChavePedidoCfop k{S("01"), S("51"), S("00000007"), S("00000012")};
};

TEST_F(CfopItensPedido, ConfirmacaoRecusaOuGravaTodasAsGrades)
{
    const std::vector<ItemCfop> lidos = FItensCfopPedido(*cx, k);
    ASSERT_EQ(lidos.size(), 2u); // one row per product
    const struct
    {
        const char *cfop, *mensagem;
    } casos[] = {
        {"", "CFOP não pode ficar em branco."},
        {"5999", "A Natureza de Operação \"5999\" não está cadastrada"},
        {"5949", "A Natureza de Operação \"5949\" não consta nos Cfops do tipo de operação especificado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cfop);
        std::vector<ItemCfop> editados = lidos;
        editados[1].cfop = QString::fromLatin1(c.cfop);
        const auto r = FConfirmaCfops(*cx, k, lidos, editados, S("5102/6102"), S("5405"));
        EXPECT_TRUE(r.recusa.texto.startsWith(QString::fromUtf8(c.mensagem))) << r.recusa.texto.toStdString();
        EXPECT_EQ(r.linha, 1);
    }
    std::vector<ItemCfop> editados = lidos;
    editados[0].cfop = S("5405");
    editados[0].cst = S("060");
    // A failure before the commit leaves every row as it was.
    auto r = FConfirmaCfops(*cx, k, lidos, editados, S("5102/6102"), S("5405"),
                            [] { throw std::runtime_error("rede caiu"); });
    EXPECT_TRUE(r.recusa.texto.startsWith(S("Ocorreu o seguinte erro durante a gravação :\rrede caiu")));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT DISTINCT CFOP FROM PEDIDOI")), QStringList{S("5102")});
    r = FConfirmaCfops(*cx, k, lidos, editados, S("5102/6102"), S("5405"));
    EXPECT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_EQ(r.alteradas, 1);
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, CODGRADE, CODTRIBUT, CFOP FROM PEDIDOI ORDER BY 1, 2")),
        (QStringList{S("000010|0001|060|5405"), S("000010|0002|060|5405"), S("000011|0000|000|5102")}));
    EXPECT_FALSE(cx->emTransacao());
}

} // namespace
