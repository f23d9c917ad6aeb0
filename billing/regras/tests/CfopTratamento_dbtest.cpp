#include "billing/regras/CfopTratamento.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Product 000010 with its own CFOPs 5405 / 6405; CST 060 admits 5405 and 6102, CSOSN 0500 admits 5405.
class CfopTratamentoDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CFOPDENTROUF, CFOPFORAUF) VALUES ('000010', "
                 "'CERVEJA', "
                 "'5405', '6405')",
                 "INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '6102')",
                 "INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')",
                 "INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '5405')",
             })
            cx->executar(S(s));
    }
    void simplesComNFe(bool sim)
    {
        cx->executar(S("DELETE FROM PARANFE WHERE CODEMPRESA = '01'"));
        if (sim)
            cx->executar(
                S("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE) VALUES ('01', '1', '2')"));
    }
    void paranf(const char *valor)
    {
        if (cx->executar(S("UPDATE PARANF SET IMPORTACFOPORCPDV = :V"), {{S("V"), S(valor)}}) == 0)
            cx->executar(S("INSERT INTO PARANF (IMPORTACFOPORCPDV) VALUES (:V)"), {{S("V"), S(valor)}});
    }
    QString item(const char *cst, const char *csosn, const char *cfops1 = "5102/6102",
                 const char *cfops2 = "5405/    ")
    {
        return TCFOPTratamento::PBuscaCFOPItem(*cx, S("01"), S("10"), S(cfops2), S(cfops1), S(csosn), S(cst));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(CfopTratamentoDbTest, PelasTabelasDoBanco)
{
    simplesComNFe(false);
    EXPECT_EQ(item("60", "0500"), S("6102")); // CST 060: 6102 before 5405 among the candidates
    EXPECT_EQ(item("000", ""), S("5102"));
    EXPECT_EQ(TCFOPTratamento::PBuscaCFOPsPermitidos(*cx, S("01"), S("500"), S("5405/    "), S("5102/6102"),
                                                     S("060")),
              S("5405") + S("6102"));
    simplesComNFe(true);
    EXPECT_EQ(item("60", "500"), S("5405"));
    EXPECT_EQ(TCFOPTratamento::PBuscaCFOPsPermitidos(*cx, S("01"), S("500"), S("5405/    "), S("5102/6102"),
                                                     S("060")),
              S("5405"));
}

TEST_F(CfopTratamentoDbTest, CfopsDoProdutoComOParametro)
{
    simplesComNFe(false);
    paranf("N");
    EXPECT_EQ(item("000", "", "6405/5102"), S("6405"));
    paranf("S");
    // Both of the product's are candidates: the first in candidate order.
    EXPECT_EQ(item("000", "", "6405/5405"), S("6405"));
    EXPECT_EQ(item("000", "", "5102/5405"), S("5405"));
    EXPECT_EQ(item("000", "", "5102/5949", "    /    "), S("5102"));
}
