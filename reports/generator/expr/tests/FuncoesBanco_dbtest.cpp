// The user functions read from GREL_FUNCOES as the update step creates it.
#include "reports/generator/expr/FuncoesBanco.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace relatorios::expr;

namespace {

TEST(FuncoesBanco, LidasDaTabelaPeloNomeExato)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const struct
    {
        const char *nome, *tipos, *formula;
    } linhas[] = {
        {"SOMA2", "FF", "PARAM1 + PARAM2"}, {"soma3", "FFF", "PARAM1"}, {"HOJEMAIS", "", "HOJE + 1"}};
    for (const auto &l : linhas)
        cx->executar(
            S("INSERT INTO GREL_FUNCOES (NOMEFUNCAO, TIPOPARAM, FORMULA, DESCRICAO) VALUES (:N, :T, :F, :D)"),
            {{S("N"), QString::fromUtf8(l.nome)},
             {S("T"), QString::fromUtf8(l.tipos)},
             {S("F"), QString::fromUtf8(l.formula)},
             {S("D"), S("descrição")}});
    const FuncoesUsuarioBanco funcoes(*cx);
    EXPECT_EQ(FCriaExpressao(S("soma2(1, 2.5)"), &funcoes)->FComoReal(), 3.5);
    EXPECT_EQ(FCriaExpressao(S("HOJEMAIS"), &funcoes)->FComoReal(), FHoje() + 1);
    // Stored in lower case, a function is never found: every name is upper-cased before the look-up.
    EXPECT_THROW((void)FCriaExpressao(S("soma3(1, 2, 3)"), &funcoes), EExpression);
    EXPECT_FALSE(funcoes.FLocaliza(S("SOMA")));
}

} // namespace
