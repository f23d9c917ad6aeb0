#include "billing/digitacao/ClienteEntrada.h"
#include "billing/digitacao/FaturaEntrada.h"
#include "billing/digitacao/ReservaOrcamentoNF.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using faturamento::DocumentoClienteNf;
using faturamento::ItemDesconto;
using faturamento::RegrasDocumentoCliente;
using shell::TipoMensagem;

namespace {

const QString kRefusaProduto10 =
    S("O percentual de desconto informado para o produto 000010\ré superior ao máximo permitido!");

TEST(LimiteDesconto, ItemShareOfTheHeaderDiscountAgainstTheMaximum)
{
    struct Caso
    {
        const char *nome;
        std::vector<ItemDesconto> itens;
        const char *valorPedido, *perc, *vlr, *max;
        bool recusa;
    };
    const std::vector<Caso> casos = {
        // 100.00 less 6.00 of its own, 5 % of the header: 10.7 % of the item.
        {"own discount and header percent",
         {{S("000010"), D("1"), D("100"), D("6"), D("0")}},
         "94",
         "5",
         "0",
         "10",
         true},
        {"same under a wider limit",
         {{S("000010"), D("1"), D("100"), D("6"), D("0")}},
         "94",
         "5",
         "0",
         "11",
         false},
        // No header discount: the items' own are not this check's.
        {"no header discount",
         {{S("000010"), D("1"), D("100"), D("60"), D("0")}},
         "40",
         "0",
         "0",
         "10",
         false},
        // The header value discount counts as well: 10.00 of 100.00.
        {"header value discount",
         {{S("000010"), D("2"), D("50"), D("0"), D("0")}},
         "100",
         "0",
         "10.01",
         "10",
         true},
        // IPI raises the item's value (110.00) and so its share of the 4.70: 10.15 %.
        {"ipi in the value",
         {{S("000010"), D("1"), D("100"), D("6"), D("10")}},
         "94",
         "5",
         "0",
         "10.2",
         false},
        {"ipi in the value, tighter",
         {{S("000010"), D("1"), D("100"), D("6"), D("10")}},
         "94",
         "5",
         "0",
         "10.1",
         true},
        // An item worth nothing is left out instead of dividing by zero.
        {"item worth nothing", {{S("000011"), D("1"), D("0"), D("0"), D("0")}}, "0", "5", "0", "1", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const shell::Recusa r =
            faturamento::FLimiteDesconto(c.itens, D(c.valorPedido), D(c.perc), D(c.vlr), D(c.max));
        EXPECT_EQ(r.recusada(), c.recusa);
        if (c.recusa) {
            EXPECT_EQ(r.texto, kRefusaProduto10);
        }
    }
}

TEST(LimiteDesconto, NamesTheFirstItemAbove)
{
    const std::vector<ItemDesconto> itens = {{S("000020"), D("1"), D("100"), D("0"), D("0")},
                                             {S("000010"), D("1"), D("100"), D("9"), D("0")},
                                             {S("000030"), D("1"), D("100"), D("9"), D("0")}};
    const shell::Recusa r = faturamento::FLimiteDesconto(itens, D("282"), D("2"), D("0"), D("10"));
    EXPECT_EQ(r.texto, kRefusaProduto10);
}

TEST(UsuarioFaturaNF, SlashesDelimitNames)
{
    const struct
    {
        const char *lista, *usuario;
        bool pode;
    } casos[] = {
        {"", "ANA", true},
        {"///", "AN", true},
        {"/ANA/", "ANA", true},
        {"/ANA/", "AN", false},
        {"/JOAO/ANA/", "ANA", true},
        {"/ANA/", "ANAB", false},
        {"  / /  ", "QUALQUER", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(faturamento::FUsuarioFaturaNF(S(c.lista), S(c.usuario)), c.pode)
            << c.lista << " " << c.usuario;
}

TEST(DocumentoCliente, CnpjCpf)
{
    struct Caso
    {
        const char *nome;
        DocumentoClienteNf doc;
        RegrasDocumentoCliente regras;
        bool recusa;
        const char *aviso; // the warning shown, "" none
    };
    const RegrasDocumentoCliente avisa{S("00000099"), false, false, false};
    const RegrasDocumentoCliente bloqueia{S("00000099"), false, true, false};
    const std::vector<Caso> casos = {
        {"valid CPF", {S("00000007"), S("F"), S("529.982.247-25"), {}, S("MG")}, bloqueia, false, ""},
        {"valid CNPJ", {S("00000007"), S("J"), S("11.222.333/0001-81"), {}, S("MG")}, bloqueia, false, ""},
        {"invalid CNPJ warns",
         {S("00000007"), S("J"), S("11.222.333/0001-82"), {}, S("MG")},
         avisa,
         false,
         "CNPJ do cliente inválido."},
        {"invalid CNPJ blocks",
         {S("00000007"), S("J"), S("11.222.333/0001-82"), {}, S("MG")},
         bloqueia,
         true,
         "CNPJ do cliente inválido."},
        {"invalid CPF blocks",
         {S("00000007"), S("F"), S("529.982.247-26"), {}, S("MG")},
         bloqueia,
         true,
         "CPF do cliente inválido."},
        {"foreign client unchecked", {S("00000007"), S("J"), S("123"), {}, S("EX")}, bloqueia, false, ""},
        {"generic client", {S("99999999"), S("J"), S("123"), {}, S("MG")}, bloqueia, false, ""},
        {"zero client", {S("00000000"), S("J"), S("123"), {}, S("MG")}, bloqueia, false, ""},
        {"walk-in client", {S("00000099"), S("J"), S("123"), {}, S("MG")}, bloqueia, false, ""},
        {"invoices to the walk-in client",
         {S("00000007"), S("J"), S("123"), {}, S("MG")},
         {S("00000099"), true, true, false},
         false,
         ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const shell::Recusa r = faturamento::FValidaCnpjCpfCliente(c.doc, c.regras);
        EXPECT_EQ(r.recusada(), c.recusa);
        const QString mostrado = r.recusada() ? r.texto : (r.avisos.empty() ? QString() : r.avisos[0].texto);
        EXPECT_EQ(mostrado, S(c.aviso));
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("CodCliente"));
        }
    }
}

TEST(DocumentoCliente, InscricaoEstadual)
{
    struct Caso
    {
        const char *nome;
        const char *pessoa, *ie, *estado;
        bool bloqueia, recusa;
        const char *aviso;
        TipoMensagem tipo;
    };
    const std::vector<Caso> casos = {
        {"person", "F", "", "MG", true, false, "", TipoMensagem::Aviso},
        {"isento in any case", "J", "IsEnTo", "MG", true, false, "", TipoMensagem::Aviso},
        {"nao inscrito", "J", "nao inscrito", "SP", true, false, "", TipoMensagem::Aviso},
        {"NÃO INSCRITO upper", "J", "NÃO INSCRITO", "SP", true, false, "", TipoMensagem::Aviso},
        // Only a to z change case: the ã stays lower and the text is checked as a number.
        {"não inscrito lower ã", "J", "não inscrito", "SP", true, true,
         "Inscrição estadual do cliente inválida.", TipoMensagem::Aviso},
        {"blank informs", "J", "", "MG", false, false, "Cliente com inscrição estadual em branco.",
         TipoMensagem::Informacao},
        {"blank blocks", "J", " ", "MG", true, true, "Cliente com inscrição estadual em branco.",
         TipoMensagem::Informacao},
        {"blank foreign still informs", "J", "", "EX", false, false,
         "Cliente com inscrição estadual em branco.", TipoMensagem::Informacao},
        {"foreign filled passes", "J", "12345", "EX", true, false, "", TipoMensagem::Aviso},
        {"valid MG", "J", "062.307.904/0081", "MG", true, false, "", TipoMensagem::Aviso},
        {"invalid SP warns", "J", "110.042.490.115", "SP", false, false,
         "Inscrição estadual do cliente inválida.", TipoMensagem::Aviso},
        {"invalid SP blocks", "J", "110.042.490.115", "SP", true, true,
         "Inscrição estadual do cliente inválida.", TipoMensagem::Aviso},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const DocumentoClienteNf doc{S("00000007"), S(c.pessoa), {}, S(c.ie), S(c.estado)};
        const shell::Recusa r =
            faturamento::FValidaInscEstCliente(doc, {S("00000099"), false, false, c.bloqueia});
        EXPECT_EQ(r.recusada(), c.recusa);
        if (r.recusada()) {
            EXPECT_EQ(r.texto, S(c.aviso));
            EXPECT_EQ(r.tipo, c.tipo);
        } else if (*c.aviso) {
            ASSERT_EQ(r.avisos.size(), 1u);
            EXPECT_EQ(r.avisos[0].texto, S(c.aviso));
            EXPECT_EQ(r.avisos[0].tipo, c.tipo);
        } else {
            EXPECT_TRUE(r.avisos.empty());
        }
    }
}

TEST(InfCliente, AmountsRightAlignedInTen)
{
    EXPECT_EQ(faturamento::FTextoInfCliente(D("1500"), D("250.5"), D("1249.5"), D("12345.67")),
              S("Informações do cliente:\r\rLimite de crédito:  R$   1.500,00.\rCrédito utilizado:  R$     "
                "250,50.\r"
                "Crédito disponível: R$   1.249,50.\rTotal em atraso:    R$  12.345,67."));
}

} // namespace

#include "billing/digitacao/ImportaPdvNF.h"

namespace {

TEST(ImportacaoCupom, KeyAndDiscounts)
{
    EXPECT_EQ(faturamento::FPedidoImportadoCupom(S("0012"), S("004567")), S("12004567"));
    EXPECT_EQ(faturamento::FPedidoImportadoCupom(S("0012"), S("4567")), S("12004567"));
    const struct
    {
        const char *desconto, *acrescimo, *valor, *outras;
    } casos[] = {
        {"10", "15", "0", "5"}, {"15", "10", "5", "0"}, {"10", "10", "0", "0"}, {"0", "0", "0", "0"}};
    for (const auto &c : casos) {
        const faturamento::DescontoCupom d = faturamento::FDescontoCupom(D(c.desconto), D(c.acrescimo));
        EXPECT_EQ(d.desconto, D(c.valor)) << c.desconto << " " << c.acrescimo;
        EXPECT_EQ(d.outrasDespesas, D(c.outras)) << c.desconto << " " << c.acrescimo;
    }
    // 10.00 on an order of 290.00 after it: 3.33 % of 300.00 and the 0.01 it leaves.
    const faturamento::DescontoRepartido r = faturamento::FRepartaDescontoCupom(D("10"), D("290"), D("10"));
    EXPECT_EQ(r.perc, D("3.33"));
    EXPECT_EQ(r.valor, D("0.01"));
}

} // namespace
