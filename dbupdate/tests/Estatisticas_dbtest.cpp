// The index statistics: recomputed after the update steps of a grown database and, at a quiet
// moment, for a table that grew by a large share since, never inside a transaction.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Estatisticas.h"
#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A table of ids with a ten-valued group beside its key.
class EstatisticasTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        c->executarDireto(
            QStringLiteral("CREATE TABLE CRESCE (ID INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER)"));
        c->executarDireto(QStringLiteral("CREATE INDEX CRESCE_GRUPO ON CRESCE (GRUPO)"));
    }
    void cresceAte(int linhas)
    {
        c->executarDireto(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER; BEGIN "
                                         "SELECT COALESCE(MAX(ID), 0) FROM CRESCE INTO :I; "
                                         "WHILE (I < %1) DO BEGIN I = I + 1; "
                                         "INSERT INTO CRESCE (ID, GRUPO) VALUES (:I, MOD(:I, 10)); END END")
                              .arg(linhas));
    }
    // The engine's selectivity of the group's index: 1 / its distinct values once computed.
    double seletividadeGrupo()
    {
        return c
            ->consultar(QStringLiteral("SELECT RDB$STATISTICS AS S FROM RDB$INDICES WHERE RDB$INDEX_NAME = "
                                       "'CRESCE_GRUPO'"))
            .primeira()
            .real(u"S");
    }
    std::int64_t linhasRegistradas()
    {
        const db::Resultado r =
            c->consultar(QStringLiteral("SELECT LINHAS FROM ESTATISTICASBD WHERE TABELA = 'CRESCE'"));
        return r.vazio() ? -1 : r.primeira().inteiro(u"LINHAS");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

TEST_F(EstatisticasTeste, TabelaCrescidaRecalculadaSoPassadaAFracao)
{
    const struct
    {
        const char *caso;
        int linhas;
        bool recalculada;
        std::int64_t registradas;
    } passos[] = {
        {"abaixo do mínimo", 900, false, -1},
        {"nunca calculada, acima do mínimo", 2000, true, 2000},
        {"sem crescer", 2000, false, 2000},
        {"cresceu 40%", 2800, false, 2000},
        // Measured from the last recompute, not from the last check.
        {"cresceu metade desde o cálculo", 3000, true, 3000},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.caso);
        cresceAte(p.linhas);
        const dbupdate::CrescimentoTabelas r = dbupdate::PRecalculaTabelasCrescidas(*c, 0.5, 1000);
        EXPECT_FALSE(r.recusado);
        EXPECT_EQ(r.recalculadas.contains(QStringLiteral("CRESCE")), p.recalculada);
        EXPECT_EQ(linhasRegistradas(), p.registradas);
        if (p.recalculada) {
            EXPECT_NEAR(seletividadeGrupo(), 0.1, 1e-6);
        }
    }
}

TEST_F(EstatisticasTeste, DentroDeUmaTransacaoNadaMuda)
{
    cresceAte(5000);
    c->iniciarTransacao();
    const dbupdate::CrescimentoTabelas r = dbupdate::PRecalculaTabelasCrescidas(*c);
    EXPECT_TRUE(r.recusado);
    EXPECT_TRUE(r.recalculadas.isEmpty());
    EXPECT_THROW(dbupdate::PRecalculaEstatisticas(*c), db::ErroUso);
    c->desfazerTransacao();
    // The index made on the empty table still claims its emptiness.
    EXPECT_EQ(seletividadeGrupo(), 0.0);
    EXPECT_EQ(linhasRegistradas(), -1);
}

// An update of a database already in use recomputes every index once its steps ran; a run with
// no step to do, or with a failed one, leaves them.
TEST_F(EstatisticasTeste, DepoisDosPassosDeUmBancoEmUso)
{
    cresceAte(3000);
    std::vector<dbupdate::Passo> passos = dbupdate::passosDoSistema();
    bool falha = true;
    passos.push_back({QStringLiteral("Teste_Falha"), [&](dbupdate::Esquema &) {
                          if (falha)
                              throw db::ErroUso(QStringLiteral("falha"));
                      }});
    EXPECT_FALSE(dbupdate::AtualizadorBanco(*c, passos).executar().ok());
    EXPECT_EQ(seletividadeGrupo(), 0.0);
    EXPECT_TRUE(dbupdate::AtualizadorBanco(*c, dbupdate::passosDoSistema()).executar().ok());
    EXPECT_EQ(seletividadeGrupo(), 0.0);
    falha = false;
    EXPECT_TRUE(dbupdate::AtualizadorBanco(*c, passos).executar().ok());
    EXPECT_NEAR(seletividadeGrupo(), 0.1, 1e-6);
    EXPECT_EQ(linhasRegistradas(), 3000);
}

} // namespace
