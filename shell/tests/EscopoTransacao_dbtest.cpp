#include "shell/db/EscopoTransacao.h"

#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using db::EscopoTransacao;
using db::TransacaoDona;

namespace {

class EscopoTransacaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(S("CREATE TABLE T_ESCOPO (ID INTEGER NOT NULL PRIMARY KEY)"));
    }
    void insere(int id) { cx->executar(S("INSERT INTO T_ESCOPO (ID) VALUES (:I)"), {{S("I"), id}}); }
    std::int64_t linhas()
    {
        return cx->consultar(S("SELECT COUNT(*) AS N FROM T_ESCOPO")).primeira().inteiro(u"N");
    }

    teste::BancoTeste banco{teste::BancoTeste::Conteudo::Vazio};
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(EscopoTransacaoTest, DonaConfirmaOuDesfazAoSair)
{
    {
        TransacaoDona t(*cx, S("PGravaPedido"));
        insere(1);
        t.confirmar();
        EXPECT_FALSE(t.ativa());
        EXPECT_THROW(t.escopo(), db::ErroUso); // ended: nothing more is written inside it
    }
    {
        TransacaoDona t(*cx, S("PGravaPedido"));
        insere(2);
    } // left without confirming, as a save that threw
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(linhas(), 1);
}

TEST_F(EscopoTransacaoTest, TransacaoJaAbertaNaoEhDela)
{
    cx->iniciarTransacao();
    insere(3);
    try {
        TransacaoDona t(*cx, S("PGravaPedido"));
        FAIL() << "assumiu a transação de outro";
    } catch (const db::ErroUso &e) {
        EXPECT_TRUE(e.mensagem().contains(S("PGravaPedido"))) << e.mensagem().toStdString();
    }
    // The other routine's transaction is left as it was: neither committed nor rolled back.
    ASSERT_TRUE(cx->emTransacao());
    EXPECT_EQ(linhas(), 1);
    cx->desfazerTransacao();
    EXPECT_EQ(linhas(), 0);
}

TEST_F(EscopoTransacaoTest, EscopoExigeTransacaoDoChamador)
{
    EXPECT_THROW(EscopoTransacao(*cx, S("PExcluiItens")), db::ErroUso);
    TransacaoDona t(*cx, S("PGravaPedido"));
    const EscopoTransacao escopo = t.escopo();
    EXPECT_EQ(&escopo.conexao(), cx.get());
}
