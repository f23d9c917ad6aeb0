#include "purchases/entrada/ValoresNota.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {
Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}
} // namespace

TEST(ValoresNota, GuardaComONomeEOsLimitesDoCampo)
{
    struct Caso
    {
        const char *campo, *valor, *mensagem;
    } casos[] = {
        {"FreteNf", "-1", "Valor inválido. Não é permitido valor negativo para o campo Frete NF."},
        {"TotalNfConhec", "-1",
         "Valor inválido. Não é permitido valor negativo para o campo Total das NF´s Conhecimento."},
        {"ISS", "-0.01", "Valor inválido. Não é permitido valor negativo para o campo Valor ISS."},
        {"AliqIcmsEncargos", "100", ""},
        {"AliqIcmsEncargos", "100.01", "A alíquota de ICMS do encargo não pode ser maior que 100%."},
        {"AliqIcmFreteNf", "101", "A alíquota de ICMS do frete não pode ser maior que 100%."},
        {"BaseIcmFreteNf", "50", ""},
        {"BaseIcmFreteNf", "50.01",
         "A Base de ICMS do frete não pode ser maior que o valor informado para o Frete."},
        {"EncForaNf", "0", ""},
    };
    for (const auto &c : casos) {
        const auto r = FValidaValorCampo(QString::fromLatin1(c.campo), d(c.valor), d("50"));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem)) << c.campo << c.valor;
        if (r.recusada()) {
            EXPECT_TRUE(r.limpaCampo);
            EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        }
    }
    EXPECT_EQ(FNomeCampoValor(QStringLiteral("EncNaoTribut")), QStringLiteral("Encargos não Tributado"));
}

TEST(ValoresNota, FreteDaNota)
{
    EXPECT_EQ(FValidaFreteNf(true, d("101"), d("100"), true, false, d("12")).recusa.texto,
              QStringLiteral("Valor do frete não deve ser maior que o total da NF."));
    auto f = FValidaFreteNf(true, d("30"), d("100"), true, false, d("12"));
    EXPECT_EQ(f.baseIcmFrete, d("30"));
    EXPECT_EQ(f.aliqIcmFrete, d("12"));
    f = FValidaFreteNf(true, d("30"), d("100"), true, false, std::nullopt);
    EXPECT_EQ(f.aliqIcmFrete, Decimal());
    f = FValidaFreteNf(true, Decimal(), d("100"), true, false, d("12"));
    EXPECT_EQ(f.baseIcmFrete, Decimal());
    EXPECT_FALSE(FValidaFreteNf(true, d("30"), d("100"), false, false, d("12")).baseIcmFrete);
    EXPECT_FALSE(FValidaFreteNf(true, d("30"), d("100"), true, true, d("12")).baseIcmFrete);
}

TEST(ValoresNota, TipoFiscalECfopsPeloEstado)
{
    EXPECT_EQ(MostraTipoFiscChange(QStringLiteral("ICMS NÃO INCIDE SOBRE IPI")).codigo, QStringLiteral("2"));
    EXPECT_EQ(MostraTipoFiscChange(QStringLiteral("OUTRO")).recusa.texto,
              QStringLiteral("Use os valores do sistema para tipo fiscal."));
    EXPECT_TRUE(TipoFiscExit2(true, {}).aceita());
    EXPECT_EQ(TipoFiscExit2(true, QStringLiteral("4")).texto, QStringLiteral("Código não cadastrado."));

    const auto dentro = FCfopsCabecalho(QStringLiteral("1102/1403"), QStringLiteral("    /    "));
    const auto fora = FCfopsCabecalho(QStringLiteral("2102/3102"), QStringLiteral("8102/    "));
    EXPECT_TRUE(FConfereCFOPsEstado(dentro, false).aceita());
    EXPECT_TRUE(FConfereCFOPsEstado(dentro, true).texto.contains(QStringLiteral("Para FORA do estado")));
    EXPECT_TRUE(FConfereCFOPsEstado(fora, true).aceita());
    EXPECT_TRUE(FConfereCFOPsEstado(fora, false).texto.contains(QStringLiteral("Para DENTRO do estado")));
}
