// The printed client lists' value formats.
#include "clients/ListasClientes.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

TEST(ListasClientes, DocumentosCepsETiposComoImpressos)
{
    struct Caso
    {
        const char *documento, *pessoa, *esperado;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"12345678000195", "J", "12.345.678/0001-95"},
             {"12345678000195", "", "12.345.678/0001-95"}, // only "F" is a natural person
             {"12345678901", "F", "123.456.789-01"},
             {"              ", "F", "              "}, // blanks stay as stored
             {"", "J", ""},
         })
        EXPECT_EQ(FFormataCgcCpf(S(c.documento), S(c.pessoa)), S(c.esperado))
            << c.documento << '/' << c.pessoa;

    EXPECT_EQ(FFormataCep(S("01310100")), S("01310-100"));
    EXPECT_EQ(FFormataCep(S("        ")), S("        "));
    EXPECT_EQ(FFormataCep(S("")), S(""));

    EXPECT_EQ(FTextoTipoCliente(std::int64_t(1)), S("ME"));
    EXPECT_EQ(FTextoTipoCliente(std::int64_t(6)), S("Opt. Crédito Resumido"));
    EXPECT_EQ(FTextoTipoCliente(std::int64_t(7)), S("Iss Retido"));
    for (const db::Valor &v : {db::Valor{std::int64_t(0)}, db::Valor{std::int64_t(8)}, db::Valor{}})
        EXPECT_EQ(FTextoTipoCliente(v), S(""));
}
