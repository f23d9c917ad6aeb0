#include "pdv/AtivacaoPdv.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;
using P = PassoAtivacao;

// What each activation does with what the closing form, the picker and the seller prompt left, and
// what it leaves for the next one.
TEST(AtivacaoPdv, Decisoes)
{
    struct Caso
    {
        const char *nome;
        EstadoAtivacao estado;
        RetornoTelaPdv retorno;
        bool confirma;
        P passo;
        const char *importar, *importada;
        bool excluiItens, proximo;
        RetornoTelaPdv depois;
    };
    const EstadoAtivacao inclusao{S("I"), false, false, false, false, {}};
    const EstadoAtivacao comReserva{S("I"), false, false, false, false, S("00000001")};
    const Caso casos[] = {
        {"closing cleared itself: a new order, nothing else",
         inclusao,
         {true, true, S("00000009"), S("0001")},
         false,
         P::NovaInclusao,
         "",
         "",
         false,
         false,
         {false, false, S("00000009"), S("0001")}},
        {"suggestions on screen",
         {S("I"), true, false, false, false, {}},
         {false, true, S("00000009"), {}},
         false,
         P::Nada,
         "",
         "",
         false,
         false,
         {false, true, S("00000009"), {}}},
        {"a quote's order on screen",
         {S("A"), false, true, false, false, {}},
         {false, false, S("00000009"), {}},
         false,
         P::Nada,
         "",
         "",
         false,
         false,
         {false, false, S("00000009"), {}}},
        {"picker open with a code",
         {S("I"), false, false, true, true, {}},
         {},
         false,
         P::OkDoSeletor,
         "",
         "",
         false,
         false,
         {}},
        {"picker open without one",
         {S("I"), false, false, true, false, {}},
         {},
         false,
         P::FocaSeletor,
         "",
         "",
         false,
         false,
         {}},
        {"a closing completed in an inclusion",
         inclusao,
         {false, true, {}, S("0001")},
         false,
         P::Segue,
         "",
         "",
         false,
         true,
         {false, true, {}, S("0001")}},
        {"a closing completed elsewhere",
         {S("C"), false, false, false, false, {}},
         {false, true, {}, {}},
         false,
         P::Segue,
         "",
         "",
         false,
         false,
         {false, true, {}, {}}},
        {"first reservation, after a closing",
         inclusao,
         {false, true, S("00000009"), {}},
         false,
         P::Segue,
         "00000009",
         "00000009",
         false,
         false,
         {false, false, {}, {}}},
        {"second reservation confirmed",
         comReserva,
         {false, false, S("00000009"), {}},
         true,
         P::Segue,
         "00000009",
         "00000009",
         true,
         false,
         {}},
        {"second reservation declined",
         comReserva,
         {false, true, S("00000009"), {}},
         false,
         P::Segue,
         "",
         "00000001",
         false,
         true,
         {false, true, {}, {}}},
    };
    for (const Caso &c : casos) {
        const Ativacao a = FAtivacaoTela(c.estado, c.retorno, c.confirma);
        EXPECT_EQ(a.passo, c.passo) << c.nome;
        EXPECT_EQ(a.reservaAImportar, S(c.importar)) << c.nome;
        if (c.passo == P::Segue) {
            EXPECT_EQ(a.codReservaImportada, S(c.importada)) << c.nome;
        }
        EXPECT_EQ(a.excluiItens, c.excluiItens) << c.nome;
        EXPECT_EQ(a.proximoPedido, c.proximo) << c.nome;
        EXPECT_EQ(a.retorno.iniciarInclusao, c.depois.iniciarInclusao) << c.nome;
        EXPECT_EQ(a.retorno.vendaEncerrada, c.depois.vendaEncerrada) << c.nome;
        EXPECT_EQ(a.retorno.codReservaEscolhida, c.depois.codReservaEscolhida) << c.nome;
        EXPECT_EQ(a.retorno.codVendedorFixo, c.depois.codVendedorFixo) << c.nome;
    }
}

TEST(AtivacaoPdv, PerguntaSoComDuasReservas)
{
    EstadoAtivacao e;
    RetornoTelaPdv r;
    EXPECT_FALSE(FPerguntaNovaReserva(e, r));
    r.codReservaEscolhida = S("00000009");
    EXPECT_FALSE(FPerguntaNovaReserva(e, r));
    e.codReservaImportada = S("00000001");
    EXPECT_TRUE(FPerguntaNovaReserva(e, r));
}

TEST(AtivacaoPdv, VendedorFixoNaAtivacao)
{
    const Ativacao a =
        FAtivacaoTela({S("I"), false, false, false, false, {}}, {false, false, {}, S(" 0007 ")});
    EXPECT_EQ(a.vendedorFixo, S("0007"));
}
