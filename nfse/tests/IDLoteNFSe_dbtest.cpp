// Batch and RPS numbers, the branch's RPS series and type, and two workstations drawing at once.
#include "nfse/IDLoteNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using nfse::TIDLoteNFSe;

TEST(TIDLoteNFSe, SerieETipoDoRpsComSeusPadroes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    struct Caso
    {
        const char *insercao; // PARANFSE's row of branch 01, or none
        const char *serie, *tipo;
    } casos[] = {
        {nullptr, "00001", "1"},
        {"INSERT INTO PARANFSE (CODEMPRESA) VALUES ('01')", "00001", "1"},
        {"INSERT INTO PARANFSE (CODEMPRESA, SERIERPS, TIPORPS) VALUES ('01', 'RPS', '3')", "RPS", "3"},
        // Empty, not null: returned as it is.
        {"INSERT INTO PARANFSE (CODEMPRESA, SERIERPS, TIPORPS) VALUES ('01', '', '')", "", ""},
        // Another branch's row is not this one's.
        {"INSERT INTO PARANFSE (CODEMPRESA, SERIERPS, TIPORPS) VALUES ('02', 'X', '9')", "00001", "1"},
    };
    for (const Caso &c : casos) {
        cx->executar(S("DELETE FROM PARANFSE"));
        if (c.insercao)
            cx->executar(S(c.insercao));
        TIDLoteNFSe id(*cx, S("01"));
        EXPECT_EQ(id.FSerieRPS(), S(c.serie)) << (c.insercao ? c.insercao : "sem linha");
        EXPECT_EQ(id.FTipoRPS(), S(c.tipo)) << (c.insercao ? c.insercao : "sem linha");
    }
}

TEST(TIDLoteNFSe, LerNaoSorteiaESortearAvancaUmPorVez)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    TIDLoteNFSe id(*cx, S("01"));
    // A new database starts both generators at 0.
    EXPECT_EQ(id.FNumeroLote(S("0")), S("0"));
    EXPECT_EQ(id.FNumeroLote(S("0")), S("0"));
    EXPECT_EQ(id.FNumeroLote(S("1")), S("1"));
    EXPECT_EQ(id.FNumeroLote(S("1")), S("2"));
    EXPECT_EQ(id.FNumeroLote(S("0")), S("2"));
    EXPECT_EQ(id.FNumeroRPS(), S("1"));
    EXPECT_EQ(id.FNumeroRPS(), S("2"));
    // A number drawn in a transaction that rolls back stays drawn.
    cx->iniciarTransacao();
    EXPECT_EQ(id.FNumeroLote(S("1")), S("3"));
    cx->desfazerTransacao();
    EXPECT_EQ(id.FNumeroLote(S("0")), S("3"));
}

TEST(TIDLoteNFSe, IncrementoQueNaoEhNumeroNaoChegaAoBanco)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    TIDLoteNFSe id(*cx, S("01"));
    for (const char *inc : {"", "1) + GEN_ID(G_NUMERORPS, 100", "um"}) {
        try {
            id.FNumeroLote(S(inc));
            ADD_FAILURE() << "aceito: " << inc;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(S("Incremento do número do lote inválido")))
                << e.texto().toStdString();
        }
    }
    EXPECT_EQ(id.FNumeroLote(S("0")), S("0"));
    EXPECT_EQ(id.FNumeroRPS(), S("1"));
}

namespace {

constexpr int kSorteiosPorEstacao = 40;

} // namespace

TEST(TIDLoteNFSeConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("TIDLoteNFSeConcorrente.DuasEstacoesSorteiamAoMesmoTempo");
    auto cx = teste::conexaoDoFilho();
    TIDLoteNFSe id(*cx, S("01"));
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        // Each draw in a transaction of its own, as an issuing run numbers its batches.
        cx->iniciarTransacao();
        const QString lote = id.FNumeroLote(S("1"));
        const QString rps = id.FNumeroRPS();
        cx->executar(S("INSERT INTO SORTEIOS_NFSE (TIPO, NUMERO, ESTACAO) VALUES ('L', :N, :E)"),
                     {{S("N"), lote.toInt()}, {S("E"), teste::numeroDoFilho()}});
        cx->executar(S("INSERT INTO SORTEIOS_NFSE (TIPO, NUMERO, ESTACAO) VALUES ('R', :N, :E)"),
                     {{S("N"), rps.toInt()}, {S("E"), teste::numeroDoFilho()}});
        cx->confirmarTransacao();
    }
}

TEST(TIDLoteNFSeConcorrente, DuasEstacoesSorteiamAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    // The key refuses a number handed out twice; the count then shows it too.
    cx->executarDireto(S("CREATE TABLE SORTEIOS_NFSE (TIPO CHAR(1) NOT NULL, NUMERO INTEGER NOT NULL, "
                         "ESTACAO INTEGER, PRIMARY KEY (TIPO, NUMERO))"));
    teste::rodaFilhos(S("TIDLoteNFSeConcorrente.ProcessoFilho"), banco.parametros().banco, 2,
                      kSorteiosPorEstacao);
    const QString total = QString::number(2 * kSorteiosPorEstacao);
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT TIPO, COUNT(DISTINCT NUMERO), MIN(NUMERO), MAX(NUMERO), "
                                  "COUNT(DISTINCT ESTACAO) FROM SORTEIOS_NFSE GROUP BY TIPO ORDER BY TIPO")),
        (QStringList{S("L|") + total + S("|1|") + total + S("|2"),
                     S("R|") + total + S("|1|") + total + S("|2")}));
}
