#include "deliveries/LiberacaoEventos.h"
#include "security/HashSenha.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class LiberacaoEventosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seguranca::iteracoesHashSenha() = 10;
        cx = banco.conectar();
        cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0001', '/05/')"));
        cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0002', '/07/')"));
        usuario("COMPRAS", "0001", "abc123");
        usuario("LOJA", "0002", "xyz");
    }
    void usuario(const char *nome, const char *perfil, const char *senha)
    {
        cx->executar(
            QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODPERFILCE, SENHAHASH) VALUES (:U, :P, :H)"),
            {{QStringLiteral("U"), QString::fromLatin1(nome)},
             {QStringLiteral("P"), QString::fromLatin1(perfil)},
             {QStringLiteral("H"), seguranca::FGeraHashSenha(QString::fromLatin1(senha))}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(LiberacaoEventosTest, CadaUsuarioLiberaOQueSeuPerfilLista)
{
    std::array<QString, 26> eventos;
    eventos[5] = QStringLiteral("Libera Item(s) de compra");
    eventos[7] = QStringLiteral("Libera Item(s) para retirada em outra filial [02]");
    eventos[15] = QStringLiteral("nunca listado");
    LiberacaoEventos lib(eventos);
    ASSERT_EQ(lib.linhas().size(), 2u);

    EXPECT_EQ(lib.FLiberaComUsuario(*cx, QStringLiteral("NINGUEM"), QStringLiteral("x")),
              QStringLiteral("Usuário não cadastrado!"));
    EXPECT_EQ(lib.FLiberaComUsuario(*cx, QStringLiteral("compras"), QStringLiteral("errada")),
              QStringLiteral("Senha inválida!"));
    EXPECT_EQ(lib.FLiberaComUsuario(*cx, QStringLiteral("compras"), QStringLiteral("abc123")),
              QStringLiteral("Atenção! Existe eventos que este usuário não pode liberar."));
    EXPECT_EQ(lib.linhas()[0].usuario, QStringLiteral("COMPRAS"));
    EXPECT_TRUE(lib.linhas()[1].usuario.isEmpty());
    EXPECT_TRUE(lib.FLiberaComUsuario(*cx, QStringLiteral("LOJA"), QStringLiteral(" xyz ")).isEmpty());
    lib.preenche(eventos);
    EXPECT_EQ(eventos[5], QStringLiteral("COMPRAS"));
    EXPECT_EQ(eventos[7], QStringLiteral("LOJA"));
}

TEST_F(LiberacaoEventosTest, EventoUnicoEUsuarioSemSenhaGuardada)
{
    std::array<QString, 26> eventos;
    eventos[7] = QStringLiteral("retirada");
    LiberacaoEventos lib(eventos, 7);
    ASSERT_EQ(lib.linhas().size(), 1u);
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODPERFILCE) VALUES ('SEMSENHA', '0002')"));
    // No stored hash: no password passes, an empty one included.
    EXPECT_EQ(lib.FLiberaComUsuario(*cx, QStringLiteral("SEMSENHA"), QString()),
              QStringLiteral("Senha inválida!"));
    EXPECT_FALSE(lib.tudoLiberado());
}

} // namespace
