#include "billing/faturamento/EmissoresEletronicos.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(TObjRPS, FormatosDosValores)
{
    struct Caso
    {
        const char *valor, *formatado, *aliquota;
    } casos[] = {
        {"1234.5", "1234.50", "12.345"}, {"0", "0.00", "0"},
        {"5", "5.00", "0.05"},           {"2.005", "2.01", "0.02005"},
        {"3.123456", "3.12", "0.03123"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TObjRPS::FFormataValor(D(c.valor)), S(c.formatado)) << c.valor;
        EXPECT_EQ(TObjRPS::FFormataAliquota(D(c.valor)), S(c.aliquota)) << c.valor;
    }
    EXPECT_EQ(TObjRPS::FFormataDataHora(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1))),
              S("2026-03-07T09:05:01"));
}

TEST(TObjRPS, CampoAlemDoTamanhoRecusaENaoGuarda)
{
    TObjRPS r;
    r.PAtribuiDiscriminacao(QString(2000, QLatin1Char('x')));
    EXPECT_EQ(r.campo("Discriminacao").size(), 2000);
    try {
        r.PAtribuiDiscriminacao(QString(2001, QLatin1Char('x')));
        FAIL() << "2001 caracteres aceitos";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Tamanho do campo \"Discriminação do Serviço\" excedido"));
    }
    EXPECT_EQ(r.campo("Discriminacao").size(), 2000);
    EXPECT_THROW(r.PAtribuiUFTomador(S("MGX")), shell::ErroNegocio);
    EXPECT_FALSE(r.campos().contains(S("UFTomador")));
}
