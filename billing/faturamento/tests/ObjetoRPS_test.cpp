// The RPS record's setters and formats.
#include "billing/faturamento/ObjetoRPS.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/ErroDe.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using faturamento::TObjRPS;

TEST(TObjRPS, FormatosDosValoresAliquotasEDatas)
{
    struct Caso
    {
        const char *valor, *formatado, *aliquota;
    } casos[] = {
        {"0", "0.00", "0"},
        {"1234.5", "1234.50", "12.345"},
        {"1234567.891", "1234567.89", "12345.67891"},
        {"5", "5.00", "0.05"},
        {"2.5", "2.50", "0.025"},
        {"2.005", "2.01", "0.02005"},
        {"-0.005", "-0.01", "-0.00005"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TObjRPS::FFormataValor(D(c.valor)), S(c.formatado)) << c.valor;
        EXPECT_EQ(TObjRPS::FFormataAliquota(D(c.valor)), S(c.aliquota)) << c.valor;
    }
    EXPECT_EQ(TObjRPS::FFormataDataHora(S("05/03/2013")), S("2013-03-05T00:00:00"));
    EXPECT_EQ(TObjRPS::FFormataDataHora(S("29/02/2024")), S("2024-02-29T00:00:00"));
    for (const char *invalida : {"", "31/02/2013", "2013-03-05", "5/3/13x"})
        EXPECT_THROW(TObjRPS::FFormataDataHora(S(invalida)), shell::ErroNegocio) << invalida;
}

TEST(TObjRPS, LimitesDosCamposEMensagens)
{
    struct Caso
    {
        void (TObjRPS::*setter)(const QString &);
        int limite;
        const char *mensagem;
    } casos[] = {
        {&TObjRPS::PAtribuiDiscriminacao, 2000, "Tamanho do campo \"Discriminação do Serviço\" excedido"},
        {&TObjRPS::PAtribuiNumeroRPS, 15, "Tamanho do campo \"Número RPS\" excedido"},
        {&TObjRPS::PAtribuiSerieRPS, 5, "Tamanho do campo \"Série RPS\" excedido"},
        // One character: the flag "1" or "2".
        {&TObjRPS::PAtribuiIssRetido, 1, "Tamanho do campo \"Iss Retido\" excedido"},
        {&TObjRPS::PAtribuiValorServicos, 18, "Tamanho do campo \"Valor Serviços\" excedido"},
        {&TObjRPS::PAtribuiAliquota, 10, "Tamanho do campo \"Aliquota\" excedido"},
        {&TObjRPS::PAtribuiCodigoTributacaoMunicipio, 20,
         "Tamanho do campo \"Código Tributação Município do Serviço\" excedido"},
        {&TObjRPS::PAtribuiCodigoMunicipioServico, 7,
         "Tamanho do campo \"Código Município IBGE do Serviço\" excedido"},
        {&TObjRPS::PAtribuiCPFTomador, 11, "Tamanho do campo \"CPF Tomador\" excedido"},
        {&TObjRPS::PAtribuiCNPJTomador, 14, "Tamanho do campo \"CNPJ Tomador\" excedido"},
        {&TObjRPS::PAtribuiRazaoSocialTomador, 115, "Tamanho do campo \"Razao Social Tomador\" excedido"},
        {&TObjRPS::PAtribuiCEPTomador, 8, "Tamanho do campo \"CEP Tomador\" excedido"},
        {&TObjRPS::PAtribuiNomeMunicipioFilial, 50, "Tamanho do campo \"Nome municipio filial\" excedido"},
        {&TObjRPS::PAtribuiCodigoSIAFICliente, 10, "Tamanho do campo \"Código SIAFI\" cliente excedido"},
    };
    for (const Caso &c : casos) {
        TObjRPS r;
        const QString cheio(c.limite, QLatin1Char('9'));
        EXPECT_EQ(teste::erroDe([&] { (r.*c.setter)(cheio); }), QString()) << c.mensagem;
        EXPECT_EQ(teste::erroDe([&] { (r.*c.setter)(cheio + QLatin1Char('9')); }), S(c.mensagem));
        // The refused text leaves the field as it was.
        EXPECT_EQ(r.campos().first(), cheio) << c.mensagem;
    }
    // Unchecked fields take any length, the emission date among them.
    TObjRPS r;
    r.PAtribuiDataEmissao(QString(300, QLatin1Char('x')));
    r.PAtribuiCodCliente(QString(300, QLatin1Char('x')));
    EXPECT_EQ(r.DataEmissao().size(), 300);
    EXPECT_EQ(r.campos().size(), 2);
}
