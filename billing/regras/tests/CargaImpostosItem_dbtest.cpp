#include "billing/regras/CargaImpostosItem.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Product 000010 with a set per region (rates 7, 12, 17, 4 and a DIVERSOS of 25 for client kind
// 05); the clients by state and kind; regions SP, MG, RJ and BA.
class CargaImpostosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ALIQICMSREG00, BASEICMSREG00, CODTRIBUT00, "
                 "MENSAGEM00, "
                 "ALIQICMSREG01, BASEICMSREG01, CODTRIBUT01, MENSAGEM01, ALIQICMSREG02, BASEICMSREG02, "
                 "CODTRIBUT02, "
                 "MENSAGEM02, ALIQICMSREG03, BASEICMSREG03, CODTRIBUT03, MENSAGEM03, ALIQICMSDIVERSOS, "
                 "BASEICMSDIVERSOS, CODTRIBUTDIVERSOS, MENSAGEMDIVERSOS, TIPODIVERSOS, ALIQIPI, VALORIPI) "
                 "VALUES "
                 "('000010', 'CERVEJA', 7, 100, '000', 'M00', 12, 100, '020', 'M01', 17, 80, '020', 'M02', "
                 "4, 100, "
                 "'000', 'M03', 25, 50, '010', 'MDV', '05;07', 0, 0.5)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, PESSOA_FJ, INSCEST) VALUES ('00000001', "
                 "'ANA', "
                 "'MG', 'F', 'ISENTO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, PESSOA_FJ, INSCEST) VALUES ('00000002', "
                 "'BAR', "
                 "'BA', 'J', '123')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, ESTADOENT, PESSOA_FJ, INSCEST) VALUES "
                 "('00000003', 'LOJA', 'SP', 'RJ', 'J', '456')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, PESSOA_FJ, INSCEST, TIPOCLIENTE) VALUES "
                 "('00000004', 'REDE', 'SP', 'J', '789', '05')",
             })
            cx->executar(S(s));
        parametro("PARAFAT", "REGIAO00", "SP");
        parametro("PARAFAT", "REGIAO01", "MG");
        parametro("PARAFAT", "REGIAO02", "RJ");
        parametro("PARAFAT", "REGIAO03", "BA");
        parametro("PARACAD", "ICMSPORREGIAO", "S");
        parametro("PARACAD", "ICMSPADRAO", "18");
    }
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = S(tabela), c = S(coluna);
        if (cx->executar(S("UPDATE %1 SET %2 = :V").arg(t, c), {{S("V"), S(valor)}}) == 0)
            cx->executar(S("INSERT INTO %1 (%2) VALUES (:V)").arg(t, c), {{S("V"), S(valor)}});
    }
    ImpostosItem carrega(const char *cliente, const char *codProd = "10", const char *tipo = "2")
    {
        std::optional<ProdutoImpostosLido> p = FProdutoImpostos(*cx, S(codProd));
        if (!p) {
            p = ProdutoImpostosLido{};
            p->produto.codProd = S(codProd);
        }
        return CarregaImpostos(p->produto, FClienteImpostos(*cx, S(cliente)), {S(tipo), S("S"), false, false},
                               FParametrosImpostos(*cx), D("4"), D("5"), Decimal(), {});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(CargaImpostosTest, ConjuntoDoBancoPorCliente)
{
    struct Caso
    {
        const char *nome, *cliente, *aliq, *base, *cst, *msg;
    };
    const Caso casos[] = {
        {"pessoa física sem IE PR: o 03", "00000001", "4", "100", "000", "M03"},
        {"jurídica da região 3: o 03", "00000002", "4", "100", "000", "M03"},
        {"pelo estado de entrega", "00000003", "17", "80", "020", "M02"},
        {"tipo nos diversos", "00000004", "25", "50", "010", "MDV"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ImpostosItem i = carrega(c.cliente);
        EXPECT_EQ(i.aliqIcm, D(c.aliq));
        EXPECT_EQ(i.baseIcm, D(c.base));
        EXPECT_EQ(i.ct, S(c.cst));
        EXPECT_EQ(i.mensagem, S(c.msg));
        // 4 x 0.50 of IPI over 4 x 5.00: 10 %.
        EXPECT_EQ(i.valorIpi, D("2"));
        EXPECT_EQ(i.aliqIpi, D("10"));
    }
    // Only "S" uses the regions: "N", and the blank of a new database (whose product form then types set
    // 00 alone), give set 00 to every client, the natural person too.
    for (const char *valor : {"N", ""}) {
        SCOPED_TRACE(valor);
        parametro("PARACAD", "ICMSPORREGIAO", valor);
        for (const char *cliente : {"00000001", "00000002"}) {
            const ImpostosItem i = carrega(cliente);
            EXPECT_EQ(i.aliqIcm, D("7"));
            EXPECT_EQ(i.baseIcm, D("100"));
            EXPECT_EQ(i.ct, S("000"));
        }
    }
    const ImpostosItem linha = carrega("00000002", "P00001");
    EXPECT_EQ(linha.aliqIcm, D("18"));
    EXPECT_EQ(linha.baseIcm, D("100"));
    EXPECT_EQ(linha.ct, S("000"));
    EXPECT_FALSE(FProdutoImpostos(*cx, S("999999")));
}
