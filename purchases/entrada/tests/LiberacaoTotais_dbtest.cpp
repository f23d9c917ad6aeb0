#include "purchases/entrada/LiberacaoTotais.h"
#include "security/HashSenha.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

TEST(LiberacaoTotais, SoUmGerenteComASuaSenhaLiberaEFicaRegistrado)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const auto &[usuario, gerente, ativo] :
         {std::tuple{"SUPERV", "S", "S"}, std::tuple{"CAIXA", "N", "S"}, std::tuple{"ANTIGO", "S", "N"}})
        cx->executar(S("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO, SENHAHASH) VALUES (:U, :G, :A, :H)"),
                     {{S("U"), S(usuario)},
                      {S("G"), S(gerente)},
                      {S("A"), S(ativo)},
                      {S("H"), seguranca::FGeraHashSenha(S("4321"))}});
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.UsuarioAtual = S("JOANA");

    struct Caso
    {
        const char *usuario, *senha, *mensagem;
    } casos[] = {
        {"SUPERV", "", "Senha de Liberação incorreta."},
        {"SUPERV", "1111", "Senha de Liberação incorreta."},
        {"CAIXA", "4321", "Usuário sem permissão para liberar a diferença entre os totais da nota."},
        {"NINGUEM", "4321", ""}, // whatever the security area says of an unknown user
        {"ANTIGO", "4321", "Usuário desativado!"},
    };
    for (const auto &c : casos) {
        const auto r =
            compras::FLiberaTotaisEntrada(*cx, sessao, S(c.usuario), S(c.senha), S("123"), S("000012"));
        EXPECT_TRUE(r.recusada()) << c.usuario << c.senha;
        if (*c.mensagem) {
            EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem)) << c.usuario;
        }
    }
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);

    cx->iniciarTransacao();
    EXPECT_TRUE(
        compras::FLiberaTotaisEntrada(*cx, sessao, S("SUPERV"), S("4321"), S("123"), S("000012")).aceita());
    cx->confirmarTransacao();
    const auto l =
        cx->consultar(S("SELECT NOMETAB, CHAVE, ACAO, USUARIO, OBSERVACAO FROM MOVLOG")).primeira();
    EXPECT_EQ(l.texto(u"NOMETAB"), S("NFENTRC"));
    EXPECT_EQ(l.texto(u"CHAVE"), S("01123000012"));
    EXPECT_EQ(l.texto(u"USUARIO"), S("JOANA"));
    EXPECT_EQ(l.texto(u"OBSERVACAO"), S("Diferença de totais liberada por SUPERV"));
}
