// Several workstations saving new clients at the same moment through the server: each save takes
// the next number of the shared counter, so no code is given twice and none is skipped.
#include "clients/Cliente.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

using namespace clientes;

// What each child process of the test below does; skipped when run on its own.
TEST(ClientesConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    shell::MensageiroGravador mensagens;
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        ClienteModelo m;
        m.valores[QStringLiteral("NOME")] = QStringLiteral("CLIENTE %1-%2").arg(filho).arg(i);
        m.valores[QStringLiteral("ENDERECO")] = QStringLiteral("RUA A, 1");
        m.valores[QStringLiteral("DT_CADASTRO")] = QDate(2026, 12, 1);
        EXPECT_NO_THROW(PGravaCliente(*c, sessao, m)) << mensagens.textos().join(u'|').toStdString();
    }
}

TEST(ClientesConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int kProcessos = 4, kClientes = 25;
    teste::rodaFilhos(QStringLiteral("ClientesConcorrentes.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kClientes);
    const db::Linha r = c->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CODCLIENTE) AS D, "
                                                    "MIN(CODCLIENTE) AS PRIMEIRO, MAX(CODCLIENTE) AS ULTIMO "
                                                    "FROM CLIENTE WHERE NOME STARTING WITH 'CLIENTE '"))
                            .primeira();
    EXPECT_EQ(r.inteiro(u"N"), kProcessos * kClientes);
    EXPECT_EQ(r.inteiro(u"D"), kProcessos * kClientes);
    // Consecutive numbers: nothing skipped, nothing lost from the counter.
    EXPECT_EQ(r.texto(u"ULTIMO").toLongLong() - r.texto(u"PRIMEIRO").toLongLong() + 1,
              kProcessos * kClientes);
}
