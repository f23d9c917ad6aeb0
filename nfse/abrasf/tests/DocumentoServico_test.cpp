// The invoice of a returned NFS-e takes the city's figures: its ISS base, rate and values, the
// retentions it lists, the observation lines of those present.

#include "nfse/abrasf/DocumentoServico.h"
#include "nfse/abrasf/tests/RespostaTeste.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfse;

namespace {

ValoresNFServico valoresDe(const QString &valores)
{
    auto resposta = LoadGerarNfseResposta(teste::respostaComValores(valores));
    return FValoresNFServico(resposta->ListaNfse()->Items(0));
}

TEST(DocumentoServico, ValoresDaPrefeitura)
{
    const ValoresNFServico v = valoresDe(teste::kValoresRetidos);
    EXPECT_EQ(v.valorServicos, D("1000"));
    EXPECT_EQ(v.baseIss, D("1000"));
    EXPECT_EQ(v.aliquotaIss, D("5"));
    EXPECT_EQ(v.totalIss, D("50"));
    EXPECT_TRUE(v.issRetido);
    EXPECT_EQ(v.valorIssRetido, D("50"));
    EXPECT_EQ(v.valorLiquido, D("985"));
    EXPECT_EQ(v.vlrRetPisCofins, D("15"));
    EXPECT_FALSE(v.temIrrf);
    EXPECT_EQ(v.observacao, QStringLiteral("Valor do PIS: R$15,00\r"));
    EXPECT_EQ(v.dataEmissao, QDate(2027, 1, 2));
    EXPECT_EQ(v.dataEmissaoRps, QDate(2027, 1, 1));
    EXPECT_EQ(v.dadosAdic, QStringLiteral("Obs da prefeitura"));
    EXPECT_EQ(v.discriminacao, QStringLiteral("Serviço"));

    const faturamento::CabecalhoNota c = FCabecalhoNFServico({}, v, S("000001"), S("1"), D("1.5"));
    EXPECT_EQ(c.baseIss, D("1000"));
    EXPECT_EQ(c.totalIss, D("50"));
    EXPECT_EQ(c.totalNf, D("985"));
    EXPECT_EQ(c.vlrRetPisCofins, D("15"));
    EXPECT_EQ(c.aliqIrrf, D("0")); // no IRRF in the answer, no rate
}

TEST(DocumentoServico, IssQueAPrefeituraNaoDetalhou)
{
    const struct
    {
        const char *oQue;
        QString valores;
        Decimal aliquota, iss, retido;
    } casos[] = {
        {"rate from the ISS over the base",
         S("<ValorServicos>800.00</ValorServicos><IssRetido>2</IssRetido><ValorIss>24.00</ValorIss>"
           "<ValorLiquidoNfse>800.00</ValorLiquidoNfse>"),
         D("3"), D("24"), D("0")},
        {"ISS from the rate, retained",
         S("<ValorServicos>800.00</ValorServicos><IssRetido>1</IssRetido><Aliquota>0.02</Aliquota>"
           "<ValorLiquidoNfse>784.00</ValorLiquidoNfse>"),
         D("2"), D("16"), D("16")},
        {"retained ISS as the city gave it",
         S("<ValorServicos>800.00</ValorServicos><IssRetido>1</IssRetido><ValorIss>40.00</ValorIss>"
           "<ValorIssRetido>39.99</ValorIssRetido><Aliquota>0.05</Aliquota><ValorLiquidoNfse>760.01"
           "</ValorLiquidoNfse>"),
         D("5"), D("40"), D("39.99")},
        {"no ISS at all",
         S("<ValorServicos>800.00</ValorServicos><IssRetido>2</IssRetido><ValorLiquidoNfse>800.00"
           "</ValorLiquidoNfse>"),
         D("0"), D("0"), D("0")},
    };
    for (const auto &c : casos) {
        const ValoresNFServico v = valoresDe(c.valores);
        EXPECT_EQ(v.aliquotaIss, c.aliquota) << c.oQue;
        EXPECT_EQ(v.totalIss, c.iss) << c.oQue;
        EXPECT_EQ(v.valorIssRetido, c.retido) << c.oQue;
    }
}

TEST(DocumentoServico, ObservacaoNaOrdemDasRetencoes)
{
    const ValoresNFServico v = valoresDe(S(
        "<ValorServicos>1000.00</ValorServicos><ValorPis>6.50</ValorPis><ValorCofins>30.00</ValorCofins>"
        "<ValorIr>15.00</ValorIr><ValorCsll>10.00</ValorCsll><IssRetido>2</IssRetido><ValorLiquidoNfse>938.50"
        "</ValorLiquidoNfse>"));
    EXPECT_EQ(v.observacao, S("Valor do IRRF: R$15,00\rValor do PIS: R$6,50\rValor do COFINS: R$30,00\r"
                              "Valor do CSLL: R$10,00\r"));
    EXPECT_TRUE(v.temIrrf);
    EXPECT_EQ(v.irrf, D("15"));
    EXPECT_EQ(v.vlrRetPisCofins, D("46.5"));
    EXPECT_EQ(FCabecalhoNFServico({}, v, S("1"), S("1"), D("1.5")).aliqIrrf, D("1.5"));
}

TEST(DocumentoServico, ValorSemTextoRecusado)
{
    const struct
    {
        const char *oQue;
        QString valores;
    } casos[] = {
        {"empty amount",
         S("<ValorServicos/><IssRetido>2</IssRetido><ValorLiquidoNfse>1.00</ValorLiquidoNfse>")},
        {"letters", S("<ValorServicos>mil</ValorServicos><IssRetido>2</IssRetido><ValorLiquidoNfse>1.00"
                      "</ValorLiquidoNfse>")},
    };
    for (const auto &c : casos)
        EXPECT_THROW(valoresDe(c.valores), shell::ErroNegocio) << c.oQue;
    EXPECT_THROW(valoresDe(S("<ValorServicos>1.00</ValorServicos><ValorLiquidoNfse>1.00</ValorLiquidoNfse>")),
                 nfe::ErroXml); // IssRetido absent
}

} // namespace
