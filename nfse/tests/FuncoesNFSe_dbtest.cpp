// The NFS-e helpers that read the database: the city of the branch and one-value reads.
#include "nfse/FuncoesNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfse;

TEST(FuncoesNFSe, CidadePelaPrefeitura)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    struct Caso
    {
        const char *prefeitura; // null: no row
        const char *cidade;
    } casos[] = {{"0", "BH"}, {"1", "SP"}, {"2", "RJ"},  {"3", "Campinas"},
                 {"4", ""},   {"-1", ""},  {nullptr, ""}};
    for (const Caso &c : casos) {
        cx->executar(S("DELETE FROM PARANFSE"));
        if (c.prefeitura)
            cx->executar(S("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', :P)"),
                         {{S("P"), S(c.prefeitura)}});
        EXPECT_EQ(FCidadeNFSe(*cx, S("01")), S(c.cidade)) << (c.prefeitura ? c.prefeitura : "sem linha");
    }
}

TEST(FuncoesNFSe, ValorDeUmCampoSoDasTabelasDaNFSe)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO PARANFSE (CODEMPRESA, PORTALFISCAL) VALUES ('01', 'https://nfse.exemplo')"));
    EXPECT_EQ(FRetornaValorCampo(*cx, S("PARANFSE"), S("PORTALFISCAL"), S("01"), S("CODEMPRESA")),
              S("https://nfse.exemplo"));
    EXPECT_EQ(FRetornaValorCampo(*cx, S("paranfse"), S("portalfiscal")), S("https://nfse.exemplo"));
    EXPECT_EQ(FRetornaValorCampo(*cx, S("PARANFSE"), S("PORTALFISCAL"), S("02"), S("CODEMPRESA")), QString());
    // The key value is bound: a quote in it finds nothing instead of changing the statement.
    EXPECT_EQ(FRetornaValorCampo(*cx, S("PARANFSE"), S("PORTALFISCAL"), S("'1"), S("CODEMPRESA")), QString());
    // Names outside the list, or not columns of the table, never reach the statement.
    struct Caso
    {
        const char *tabela, *campo, *chave;
    } recusados[] = {
        {"USUARIOS", "SENHA", ""},
        {"PARANFSE", "PORTALFISCAL FROM PARANFSE UNION SELECT SENHA FROM USUARIOS --", ""},
        {"PARANFSE", "PORTALFISCAL", "CODEMPRESA = CODEMPRESA OR 1"},
        {"PARANFSE", "NAOEXISTE", ""},
    };
    for (const Caso &c : recusados)
        EXPECT_THROW(FRetornaValorCampo(*cx, S(c.tabela), S(c.campo), S("01"), S(c.chave)),
                     shell::ErroNegocio)
            << c.tabela << " " << c.campo;
}
