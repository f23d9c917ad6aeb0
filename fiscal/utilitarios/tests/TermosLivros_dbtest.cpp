#include "fiscal/utilitarios/TermosLivros.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace fiscal;

namespace {

#define S QStringLiteral

TEST(TermosLivrosBanco, NumeroDoLivroPropostoEGuardado)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
                   "(CODEMPRESA)"));
    cx->executar(S("UPDATE FILIAIS SET ORDEMLMC = NULL WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(FUltimaOrdemLMC(*cx, S("01")), 0) << "no stored number";
    EXPECT_EQ(FOrdemProposta(*cx, S("01"), Termo::Abertura), 1);
    EXPECT_EQ(FOrdemProposta(*cx, S("01"), Termo::Encerramento), 0);
    PAtualizaOrdemLMC(*cx, S("01"), 1);
    EXPECT_EQ(FOrdemProposta(*cx, S("01"), Termo::Abertura), 2);
    EXPECT_EQ(FOrdemProposta(*cx, S("01"), Termo::Encerramento), 1);
    EXPECT_EQ(FUltimaOrdemLMC(*cx, S("99")), 0) << "a branch not registered";
}

TEST(TermosLivrosBanco, FilialComESemTanques)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CIDADE, ENDERECO, NUMERO) VALUES ('01', "
          "'MATRIZ', 'CAMPINAS  ', 'AV BRASIL', '120') MATCHING (CODEMPRESA)"));
    cx->executar(
        S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'SEM TANQUES') MATCHING "
          "(CODEMPRESA)"));
    for (const char *sql :
         {"INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CAPACIDADE) VALUES ('01', '00001', 15000)",
          "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CAPACIDADE) VALUES ('01', '00002', 30000)",
          "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CAPACIDADE) VALUES ('03', '00001', 5000)"})
        cx->executar(QString::fromLatin1(sql));
    const auto matriz = FFilialTermo(*cx, S("01"));
    ASSERT_TRUE(matriz);
    EXPECT_EQ(matriz->armazenamento, Decimal(45000));
    EXPECT_EQ(matriz->cidade, S("CAMPINAS"));
    const auto sem = FFilialTermo(*cx, S("02"));
    ASSERT_TRUE(sem) << "a branch without tanks still gets its term";
    EXPECT_EQ(sem->armazenamento, Decimal(0));
    EXPECT_EQ(sem->nomeEmpresa, S("SEM TANQUES"));
    EXPECT_FALSE(FFilialTermo(*cx, S("09")));
}

} // namespace
