// Work left for the end of a connection's transaction: run inside it just before the commit,
// dropped by a rollback.
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using teste::BancoTeste;

namespace {

int linhas(db::Conexao &c)
{
    return int(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T")).primeira().inteiro(u"N"));
}

} // namespace

TEST(AntesDeConfirmar, RodaNaTransacaoAntesDoCommitESaiComORollback)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(QStringLiteral("CREATE TABLE T (N INTEGER)"));
    auto outra = banco.conectar();

    EXPECT_THROW(cx->antesDeConfirmar([] {}), db::ErroUso);

    // The action sees the transaction's own rows and what it writes commits with them.
    cx->iniciarTransacao();
    const std::uint64_t primeira = cx->numeroTransacao();
    cx->executar(QStringLiteral("INSERT INTO T VALUES (1)"));
    int vistas = -1;
    cx->antesDeConfirmar([&] {
        vistas = linhas(*cx);
        cx->executar(QStringLiteral("INSERT INTO T VALUES (2)"));
    });
    EXPECT_EQ(vistas, -1);
    cx->confirmarTransacao();
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(linhas(*outra), 2);

    // A rollback drops it: the next transaction's commit does not run it.
    int vezes = 0;
    cx->iniciarTransacao();
    EXPECT_NE(cx->numeroTransacao(), primeira);
    cx->antesDeConfirmar([&] { ++vezes; });
    cx->desfazerTransacao();
    cx->iniciarTransacao();
    cx->confirmarTransacao();
    EXPECT_EQ(vezes, 0);

    // A failing action leaves the transaction active with its rows; the commit may be tried again.
    cx->iniciarTransacao();
    cx->executar(QStringLiteral("INSERT INTO T VALUES (3)"));
    bool falha = true;
    cx->antesDeConfirmar([&] {
        ++vezes;
        if (falha)
            throw db::ErroBanco(QStringLiteral("falhou"));
    });
    EXPECT_THROW(cx->confirmarTransacao(), db::ErroBanco);
    EXPECT_TRUE(cx->emTransacao());
    EXPECT_EQ(linhas(*outra), 2);
    falha = false;
    cx->confirmarTransacao();
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(linhas(*outra), 3);
}
