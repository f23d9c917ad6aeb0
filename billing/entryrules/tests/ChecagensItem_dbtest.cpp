#include "billing/entryrules/ChecagensItem.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

// The template's CSOSN codes; CST 060 admits 5405 only.
TEST(ChecagensItemDb, CsosnECfopDoCst)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5405', 'VENDA ST')"));
    cx->executar(S("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')"));

    struct Caso
    {
        const char *texto;
        bool nfe;
        const char *regime, *iss, *recusa, *csosn;
    };
    const Caso casos[] = {
        {"101", true, "1", "0", "", "0101"},
        {"999", true, "1", "0", "Código de CSOSN não cadastrado.", "0999"},
        {"", true, "1", "0", "O campo CSOSN não pode ficar em branco.", ""},
        {"", true, "1", "5", "", ""},
        {"", true, "3", "0", "", ""},
        {"", false, "1", "0", "", ""},
    };
    for (const Caso &c : casos) {
        const CsosnItem r = FValidaCsosn(*cx, true, S(c.texto), c.nfe, S(c.regime), D(c.iss));
        EXPECT_EQ(r.recusa.texto, S(c.recusa)) << c.texto;
        EXPECT_EQ(r.csosn, S(c.csosn)) << c.texto;
    }
    EXPECT_TRUE(FValidaCsosn(*cx, false, S("999"), true, S("1"), D("0")).recusa.aceita());

    EXPECT_TRUE(FValidaCFOPCST(*cx, S("5405"), S("060"), S("000010")).aceita());
    EXPECT_TRUE(FValidaCFOPCST(*cx, S("5102"), S("000"), S("000010")).aceita()); // no rows: any CFOP
    const shell::Recusa r = FValidaCFOPCST(*cx, S("5102"), S("060"), S("000010"));
    EXPECT_EQ(r.texto, S("CFOP do produto 000010 não cadastrado para o código tributário 060!"));
    EXPECT_EQ(r.campo, S("CT"));
    EXPECT_TRUE(r.limpaCampo);
    EXPECT_EQ(FValidaCFOPCST(*cx, S("5102"), S("060"), {}).texto,
              S("CFOP não cadastrado para este código tributário!"));
}
