// One transaction over two database files: both commit together, a failure in either leaves
// nothing in both, and neither connection can end it alone halfway.
#include "shell/db/TransacaoDistribuida.h"

#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class DuasBases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = bancoA.conectar();
        b = bancoB.conectar();
        for (db::Conexao *c : {a.get(), b.get()})
            c->executarDireto(S("CREATE TABLE T_DUAS (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(10))"));
    }
    static int linhas(db::Conexao &c)
    {
        return int(c.consultar(S("SELECT COUNT(*) AS N FROM T_DUAS")).primeira().inteiro(u"N"));
    }
    static void insere(db::Conexao &c, int id)
    {
        c.executar(S("INSERT INTO T_DUAS (ID, TEXTO) VALUES (:I, 'x')"), {{S("I"), id}});
    }

    teste::BancoTeste bancoA, bancoB;
    std::unique_ptr<db::Conexao> a, b;
};

TEST_F(DuasBases, BothCommitTogether)
{
    {
        db::TransacaoDistribuida t(*a, *b);
        EXPECT_TRUE(a->emTransacao());
        EXPECT_TRUE(b->emTransacao());
        insere(*a, 1);
        insere(*b, 1);
        insere(*b, 2);
        // Not visible to another attachment before the commit.
        auto outra = bancoB.conectar();
        EXPECT_EQ(linhas(*outra), 0);
        t.confirmar();
    }
    EXPECT_FALSE(a->emTransacao());
    EXPECT_FALSE(b->emTransacao());
    EXPECT_EQ(linhas(*bancoA.conectar()), 1);
    EXPECT_EQ(linhas(*bancoB.conectar()), 2);
}

// A failure while writing the second database (a key violation there) rolls the first back too.
TEST_F(DuasBases, FailureInTheSecondLeavesNothingInEither)
{
    insere(*b, 7);
    try {
        db::TransacaoDistribuida t(*a, *b);
        insere(*a, 1);
        insere(*b, 7);
        t.confirmar();
        FAIL() << "the duplicate key should have failed";
    } catch (const db::ErroBanco &) {
    }
    EXPECT_FALSE(a->emTransacao());
    EXPECT_FALSE(b->emTransacao());
    EXPECT_EQ(linhas(*bancoA.conectar()), 0);
    EXPECT_EQ(linhas(*bancoB.conectar()), 1);
}

// The second database refusing the commit itself (its commit trigger) leaves the first unwritten:
// neither commits before both are prepared.
TEST_F(DuasBases, CommitRefusedByTheSecondLeavesTheFirstUnwritten)
{
    b->executarDireto(S("CREATE EXCEPTION E_DUAS_RECUSA 'recusado'"));
    b->executarDireto(
        S("CREATE TRIGGER T_DUAS_RECUSA ON TRANSACTION COMMIT AS BEGIN IF (EXISTS(SELECT 1 FROM "
          "T_DUAS WHERE ID = 99)) THEN EXCEPTION E_DUAS_RECUSA; END"));
    {
        db::TransacaoDistribuida t(*a, *b);
        insere(*b, 99);
        insere(*a, 1);
        EXPECT_THROW(t.confirmar(), db::ErroBanco);
    }
    EXPECT_FALSE(a->emTransacao());
    EXPECT_FALSE(b->emTransacao());
    EXPECT_EQ(linhas(*bancoA.conectar()), 0);
    EXPECT_EQ(linhas(*bancoB.conectar()), 0);
}

// The work of a writer left for the end runs on both before the engine commits either; one that
// fails leaves both open, and the rollback then takes both.
TEST_F(DuasBases, WorkBeforeCommitOnBothAndAFailureThere)
{
    {
        db::TransacaoDistribuida t(*a, *b);
        insere(*a, 1);
        a->antesDeConfirmar([&] { insere(*a, 2); });
        b->antesDeConfirmar([&] { insere(*b, 3); });
        t.confirmar();
    }
    EXPECT_EQ(linhas(*a), 2);
    EXPECT_EQ(linhas(*b), 1);

    {
        db::TransacaoDistribuida t(*a, *b);
        insere(*a, 10);
        b->antesDeConfirmar([] { throw std::runtime_error("falhou"); });
        EXPECT_THROW(t.confirmar(), std::runtime_error);
        EXPECT_TRUE(a->emTransacao());
    }
    EXPECT_FALSE(a->emTransacao());
    EXPECT_FALSE(b->emTransacao());
    EXPECT_EQ(linhas(*a), 2);
}

// Either connection's own commit or rollback ends the transaction of both (a unit of work that
// joined it leaves it to its owner).
TEST_F(DuasBases, EitherConnectionEndsBoth)
{
    {
        db::TransacaoDistribuida t(*a, *b);
        insere(*a, 1);
        shell::PExecutaUnidade(*b, [&] { insere(*b, 1); });
        EXPECT_TRUE(b->emTransacao()) << "the unit joined the distributed transaction";
        b->desfazerTransacao();
        EXPECT_FALSE(a->emTransacao());
        t.confirmar();
    }
    EXPECT_EQ(linhas(*a), 0);
    EXPECT_EQ(linhas(*b), 0);

    a->iniciarTransacao();
    EXPECT_THROW(db::TransacaoDistribuida(*a, *b), db::ErroUso);
    a->desfazerTransacao();
    EXPECT_THROW(db::TransacaoDistribuida(*a, *a), db::ErroUso);
}

} // namespace
