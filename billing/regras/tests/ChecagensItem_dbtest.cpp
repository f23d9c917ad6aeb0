#include "billing/regras/ChecagensItem.h"

#include "products/GradesEntrada.h"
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

// Product 000010 of kind 1 (grade 0001 without a GRADE row, 0002 BRANCO), 000020 composite (0102, 0201).
TEST(ChecagensItemDb, Grades)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *s : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000010', 'CAMISA', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000020', 'CALCA', 3)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000030', 'MEIA', 2)",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'BRANCO')",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 2)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'G', 2)",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000010', '0002')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000010', '0001')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0102')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000030', '0012')",
         })
        cx->executar(S(s));

    EXPECT_EQ(produtos::FItensGradeEntrada(*cx, S("000010"), 1),
              (QStringList{S("0001"), S("0002 - BRANCO")}));
    EXPECT_EQ(produtos::FItensGradeEntrada(*cx, S("000020"), 3), (QStringList{S("0102 - AZUL M")}));
    EXPECT_EQ(produtos::FSubgradesDoProduto(*cx, S("000020"), 1), (QStringList{S("AZUL - 01")}));
    EXPECT_EQ(produtos::FSubgradesDoProduto(*cx, S("000020"), 2), (QStringList{S("M - 02")}));

    struct Caso
    {
        const char *prod;
        int tipo;
        const char *combo, *opcao;
        bool noPedido;
        const char *recusa, *grade, *estoque;
    };
    const Caso casos[] = {
        {"000010", 0, "", "I", false, "", "0000", "0000"},
        {"000010", 1, " ", "I", false, "Grade não pode ficar em branco!", "", ""},
        {"000020", 3, "0103 - AZUL G", "I", false, "Esta composição de grade não existe!", "0103", ""},
        {"000020", 3, "0102 - AZUL M", "I", false, "", "0102", "0102"},
        {"000020", 3, "0102 - AZUL M", "I", true, "Item já cadastrado!", "0102", ""},
        {"000020", 3, "0102 - AZUL M", "A", false, "Item não cadastrado!", "0102", ""},
        {"000020", 3, "0102 - AZUL M", "A", true, "", "0102", "0102"},
        {"000030", 2, "12", "I", false, "", "0012", "0000"},
    };
    for (const Caso &c : casos) {
        EntradaGrade e;
        e.codProd = S(c.prod);
        e.tipoGrade = c.tipo;
        e.comboTexto = S(c.combo);
        e.opcaoItem = S(c.opcao);
        e.itemNoPedido = c.noPedido;
        const GradeChecada r = FGradeExit2(*cx, e);
        EXPECT_EQ(r.recusa.texto, S(c.recusa)) << c.combo << " " << c.opcao;
        EXPECT_EQ(r.codGrade, S(c.grade)) << c.combo << " " << c.opcao;
        EXPECT_EQ(r.codGradeEstoque, S(c.estoque)) << c.combo << " " << c.opcao;
    }
    EntradaGrade consignado;
    consignado.codProd = S("000020");
    consignado.tipoGrade = 3;
    consignado.comboTexto = S("0102");
    consignado.opcaoItem = S("I");
    consignado.consignado = SaldoConsignado{D("0")};
    EXPECT_EQ(FGradeExit2(*cx, consignado).recusa.texto,
              S("Este produto não possui nenhuma quantidade disponível em consignação com esse cliente!"));
    consignado.consignado->saldo = D("1");
    EXPECT_TRUE(FGradeExit2(*cx, consignado).recusa.aceita());
}

// CST 060 admits 5405; at a simple-regime branch CSOSN 0500 admits 5405.
TEST(ChecagensItemDb, CfopDaTributacaoDoItem)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')"));
    cx->executar(S("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '5405')"));
    EXPECT_TRUE(FValidaCFOPTributacaoItem(*cx, S("01"), false, S("5405"), {}, S("060")).aceita());
    EXPECT_EQ(FValidaCFOPTributacaoItem(*cx, S("01"), false, S("5102"), {}, S("060")).texto,
              S("CFOP não cadastrado para este código tributário!"));
    cx->executar(S("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE) VALUES ('01', '1', '2')"));
    EXPECT_TRUE(FValidaCFOPTributacaoItem(*cx, S("01"), true, S("5405"), S("500"), S("060")).aceita());
    EXPECT_EQ(FValidaCFOPTributacaoItem(*cx, S("01"), true, S("5102"), S("500"), S("000")).texto,
              S("CFOP não vinculado ao CSOSN ou ao CST do produto!"));
}
