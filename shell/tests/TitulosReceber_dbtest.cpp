// The writers other areas change the receivable titles with: each touches its own title only, inside
// the caller's transaction.
#include "shell/financeiro/TitulosReceber.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;

namespace {

const ChaveTitulo kPrimeiro{S("01"), S("00000007"), S("DP"), S("000100-1")};

QStringList titulos(db::Conexao &cx)
{
    // The amounts as plain numbers, whatever the column's scale.
    return teste::linhasTexto(cx, S("SELECT TIPODOCTO, CODDOCTO, CODBANCO, CODCART, NOSSONUMERO, "
                                    "CAST(VALORDEVOL AS DOUBLE PRECISION), SITUACAO, NUMDOCORIG, "
                                    "CAST(VALORDOCTO AS DOUBLE PRECISION), DT_EMISSAO FROM DOCUREC ORDER BY "
                                    "CODDOCTO"));
}

} // namespace

TEST(TitulosReceber, CadaEscritorSoNoSeuTitulo)
{
    struct Caso
    {
        const char *nome;
        std::function<void(const db::EscopoTransacao &)> escreve;
        QStringList esperado;
    } casos[] = {
        {"deleted",
         [](const db::EscopoTransacao &e) { PExcluiTitulo(e, kPrimeiro); },
         {S("DP|000100-2|9999|999||||5100000001|10|")}},
        // Without a nosso número the one there stays.
        {"boleto",
         [](const db::EscopoTransacao &e) { PGravaBoletaTitulo(e, kPrimeiro, S("0237"), S("9  "), {}); },
         {S("DP|000100-1|0237|9  |55||1|5100000001|10|"), S("DP|000100-2|9999|999||||5100000001|10|")}},
        {"boleto with its number",
         [](const db::EscopoTransacao &e) { PGravaBoletaTitulo(e, kPrimeiro, S("0341"), S("1  "), S("77")); },
         {S("DP|000100-1|0341|1  |77||1|5100000001|10|"), S("DP|000100-2|9999|999||||5100000001|10|")}},
        // A title with nothing returned yet adds from zero; a second return adds to the first.
        {"returns add up",
         [](const db::EscopoTransacao &e) {
             PSomaDevolucaoTitulo(e, kPrimeiro, D("2.5"), S("3"));
             PSomaDevolucaoTitulo(e, kPrimeiro, D("7.5"), S("6"));
         },
         {S("DP|000100-1|9999|999|55|10|6|5100000001|10|"), S("DP|000100-2|9999|999||||5100000001|10|")}},
        {"service invoice",
         [](const db::EscopoTransacao &e) {
             PTituloDaNotaServico(e, kPrimeiro, S("000042"), S("5100000009"), QDate(2026, 3, 10), D("9.5"));
         },
         {S("NF|000042|9999|999|55||1|5100000009|9.5|10/03/2026"),
          S("DP|000100-2|9999|999||||5100000001|10|")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        cx->executarDireto(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART, "
              "NOSSONUMERO, SITUACAO, NUMDOCORIG, VALORDOCTO) VALUES ('01', '00000007', 'DP', "
              "'000100-1', '9999', '999', '55', '1', '5100000001', 10)"));
        cx->executarDireto(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART, "
              "NUMDOCORIG, VALORDOCTO) VALUES ('01', '00000007', 'DP', '000100-2', '9999', '999', "
              "'5100000001', 10)"));
        db::TransacaoDona t(*cx, S("teste"));
        c.escreve(t.escopo());
        t.confirmar();
        EXPECT_EQ(titulos(*cx), c.esperado);
    }
}
