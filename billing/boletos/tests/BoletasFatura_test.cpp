// The instruction placeholders and the default bank of the boletos of an invoice.
#include "billing/boletos/BoletasFatura.h"
#include "billing/boletos/EscolhaBanco.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace boletos;

TEST(InstrucoesBoleta, EveryPlaceholderIsReplacedOverTheOpenAmount)
{
    ParametrosBoletas p;
    p.taxaJuros = D("3");
    p.jurosVmDolar = D("2");
    struct Caso
    {
        const char *tipoJuros, *valor, *instrucao, *esperado;
    } casos[] = {
        {"S", "1000.00", "MORA DIA $VJD", "MORA DIA 1,00"},
        {"S", "1000.00", "MULTA $VMU APOS VENC.", "MULTA 20,00 APOS VENC."},
        {"S", "1000.00", "JUROS $TJD AO DIA, $TJM AO MES", "JUROS 0,10 AO DIA, 3,00 AO MES"},
        // every occurrence, and a large amount with thousands
        {"S", "1234567.00", "$VMU/$VMU", "24.691,34/24.691,34"},
        // compound: 1000 x (1.03^(1/30) - 1)
        {"C", "1000.00", "$VJD", "0,99"},
        {"S", "1000.00", "SEM MARCAS", "SEM MARCAS"},
    };
    for (const Caso &c : casos) {
        p.tipoJuros = S(c.tipoJuros);
        EXPECT_EQ(FSubstituiInstrucao(S(c.instrucao), D(c.valor), p), S(c.esperado)) << c.instrucao;
    }
}

TEST(PadraoBanco, BankAndPortfolioByTheirPlaces)
{
    struct Caso
    {
        const char *valor, *banco, *carteira;
    } casos[] = {
        {"104109", "0104", "109"}, {"237091234", "0237", "091"}, // a portfolio longer than three is cut
        {"  0109", "", "109"},                                   // "0" is no bank
        {"0  109", "", "109"},     {"341", "0341", ""},          {"", "", ""},
    };
    for (const Caso &c : casos) {
        const TDadosBanco d = FPadraoBancoDoTexto(S(c.valor));
        EXPECT_EQ(d.CodBanco, S(c.banco)) << c.valor;
        EXPECT_EQ(d.Carteira, S(c.carteira)) << c.valor;
    }
}

TEST(PadraoBanco, OnlyDigitsGoIntoThePortfolio)
{
    for (const char c : QByteArray("0123456789"))
        EXPECT_TRUE(FAceitaTeclaCarteira(QLatin1Char(c)));
    for (const QChar c : {QChar(u'a'), QChar(u'-'), QChar(u' '), QChar(u'\b'), QChar(u'\x7f')})
        EXPECT_FALSE(FAceitaTeclaCarteira(c));
}

TEST(MensagensBoleta, TheMissingLayoutAndParametersNameTheBank)
{
    EXPECT_EQ(FMsgSemTabulacao(S("0237")),
              S("Não existe tabulação cadastrada para o banco 0237. Utilizar a opção\r\"Cadastros - "
                "Bancos/Agências/Contas - Boletas\" para cadastrá-la.\rA boleta não será impressa."));
    EXPECT_EQ(
        FMsgSemParametrosBanco(0, S("0104")),
        S("- Parâmetros de cobrança bancária não definidos para o banco: 0104.\r- Utilize a opção do módulo "
          "Contas a Receber para cadastrar os parâmetros: \r  (Movimentos - Cobrança Eletrônica - Parâmetros "
          "de Cobrança). \r- Verificar se o banco definido no cadastro de parâmetros está correto. \r- A "
          "boleta não será impressa."));
    EXPECT_EQ(
        FMsgSemParametrosBanco(1, QString()),
        S("- Utilize a opção do módulo Contas a Receber para cadastrar os parâmetros: \r  (Cadastros - "
          "Bancos/Agências/Contas - Boletas). \r- Verificar se o banco definido no cadastro de parâmetros "
          "está correto. \r- A boleta não será impressa."));
    EXPECT_TRUE(FMsgSemParametrosBanco(1, S("0237"))
                    .startsWith(S("- Parâmetros de Cobrança Bancária não definidos para o banco: 0237.\r")));
}

} // namespace
