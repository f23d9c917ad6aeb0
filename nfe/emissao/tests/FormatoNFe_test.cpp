// The document's fixed formats: amounts from the exact value with the layout's decimals, texts
// collapsed and cut.

#include "nfe/emissao/MontaXmlNFe.h"

#include <gtest/gtest.h>

using namespace nfe;

TEST(FormatoNFe, ValoresDoDecimalExato)
{
    struct Caso
    {
        const char *valor;
        int casas;
        const char *esperado;
    };
    const Caso casos[] = {
        {"0", 2, "0.00"},      {"1.005", 2, "1.01"},
        {"2.675", 2, "2.68"},  {"1234567.5", 2, "1234567.50"},
        {"12.5", 3, "12.500"}, {"45.12345", 4, "45.1235"},
        {"0.1", 2, "0.10"},    {"99999999999.99", 2, "99999999999.99"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValorNFe(Decimal::doTexto(QString::fromLatin1(c.valor)), c.casas),
                  QString::fromLatin1(c.esperado))
            << c.valor;
}

TEST(FormatoNFe, TextosAparadosJuntadosECortados)
{
    struct Caso
    {
        const char *texto;
        int maximo;
        const char *esperado;
    };
    const Caso casos[] = {
        {"  OLEO   20W50  ", 60, "OLEO 20W50"},
        {"Entrega\r\nna\tportaria", 60, "Entrega na portaria"},
        {"abcdef ghi", 7, "abcdef"},
        {"   ", 10, ""},
        {"SÃO PAULO", 60, "SÃO PAULO"},
        {"OLEO \u201cPREMIUM\u201d \u2013 1\u00a0L\x01", 60, "OLEO \"PREMIUM\" - 1 L"},
        {"CAF\u00c9 \u2603 GR\u00c3O", 60, "CAF\u00c9 GR\u00c3O"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FTextoNFe(QString::fromUtf8(c.texto), c.maximo), QString::fromUtf8(c.esperado)) << c.texto;
}
