// The purchase orders of the supplier history: their value, their order, the summary and the
// items of one order.
#include "suppliers/Fornecedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Supplier 000001 with three orders: 000010 (two items of 45.00 net, freight 10.00), 000011
// without items, 000012 (one item of 100.00, freight empty, additions 5.00, discount 5.00); 000013
// belongs to another supplier.
class HistoricoFornecedorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'UM')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'DOIS')",
                 "INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('001', 'JOSE')",
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000100', 'OLEO 20W50')",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, DT_EMISSAO, CODPRAZO, FECHADO, "
                 "VLRFRETE, ACRESCIMO, DESCONTOVLR) VALUES ('000010', '000001', '001', '2026-01-05', '030', "
                 "'N', 10, 0, 0)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000011', "
                 "'000001', '2026-01-06', 3)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, ACRESCIMO, DESCONTOVLR) VALUES "
                 "('000012', '000001', '2026-01-07', 5, 5)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO) VALUES ('000013', '000002', "
                 "'2026-01-01')",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT, "
                 "DESCONTO, QUANTENTREGUE) VALUES ('000010', '02', '000100', '0000', 1, 50, 5, 1)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT, "
                 "DESCONTO) VALUES ('000010', '01', '000100', '0000', 1, 50, 5)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES ('000012', '01', '000100', '0000', 1, 100)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES ('000013', '01', '000100', '0000', 9, 9)",
             })
            cx->executar(QLatin1String(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(HistoricoFornecedorTest, OrdensValoresEResumo)
{
    const std::vector<OrdemCompra> ordens = FOrdensFornecedor(*cx, QStringLiteral("000001"));
    ASSERT_EQ(ordens.size(), 3u);
    EXPECT_EQ(ordens[0].numero, QStringLiteral("000010"));
    EXPECT_EQ(ordens[0].nomeComprador, QStringLiteral("JOSE"));
    EXPECT_EQ(ordens[0].descPrazo, QStringLiteral("30 DIAS"));
    EXPECT_EQ(ordens[0].valor, D("100"));
    EXPECT_EQ(ordens[1].numero, QStringLiteral("000011"));
    EXPECT_FALSE(ordens[1].valor.has_value()); // no items, no value
    EXPECT_EQ(ordens[2].valor, D("100"));      // an empty freight counts as 0

    // The two equal largest: the earlier stays; the order without value counts with 0.
    const ResumoHistorico r = FResumoHistorico(FDocumentosDasOrdens(ordens));
    EXPECT_EQ(r.quantidade, 3);
    EXPECT_EQ(r.total, D("200"));
    EXPECT_EQ(r.media, D("66.67"));
    ASSERT_TRUE(r.primeiro && r.ultimo && r.maior);
    EXPECT_EQ(r.primeiro->numero, QStringLiteral("000010"));
    EXPECT_EQ(r.ultimo->numero, QStringLiteral("000012"));
    EXPECT_EQ(r.maior->numero, QStringLiteral("000010"));

    EXPECT_TRUE(FOrdensFornecedor(*cx, QStringLiteral("000003")).empty());
    EXPECT_EQ(FResumoHistorico({}).media, D("0"));
}

TEST_F(HistoricoFornecedorTest, ItensDaOrdemPorFilialComADescricao)
{
    const std::vector<ItemOrdemCompra> itens = FItensOrdemCompra(*cx, QStringLiteral("000010"));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].empresa, QStringLiteral("01"));
    EXPECT_EQ(itens[1].empresa, QStringLiteral("02"));
    EXPECT_EQ(itens[1].descricao, QStringLiteral("OLEO 20W50"));
    EXPECT_EQ(itens[1].quantEntregue, D("1"));
    EXPECT_TRUE(FItensOrdemCompra(*cx, QStringLiteral("000011")).empty());
}

} // namespace
