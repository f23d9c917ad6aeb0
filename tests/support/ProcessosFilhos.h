#pragma once

#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// Races between workstations, played by child processes of the running test program through the
// Firebird server: each child runs one test of the same program, told its database, its number
// and how many writes to make through the variables below.
namespace teste {

inline constexpr const char *kVarBancoFilho = "CORVANE_FILHO_BANCO";
inline constexpr const char *kVarNumeroFilho = "CORVANE_FILHO_NUMERO";
inline constexpr const char *kVarGravacoesFilho = "CORVANE_FILHO_GRAVACOES";

// Why the test that starts the children is skipped without a server.
inline constexpr const char *kMotivoSemServidor =
    "precisa de um servidor Firebird (CORVANE_TESTE_SERVIDOR): processos embutidos não compartilham o banco";

// The environment of a child test process: this one's, without the shard of a parent run as one
// shard of its program (the child's one test would fall in some other shard and not run at all).
QProcessEnvironment ambienteDoFilho();
// `processos` children run the test `filtro` on `banco`, each with its number and `gravacoes`;
// every one must end well.
void rodaFilhos(const QString &filtro, const QString &banco, int processos, int gravacoes);
// Whether this process is such a child.
bool ehFilho();
// A child's connection through the server, from the variables the parent set.
std::unique_ptr<db::Conexao> conexaoDoFilho();
// The child's number (from 0) and how many writes it makes, as the parent set them.
int numeroDoFilho();
int gravacoesDoFilho();

} // namespace teste

// First statement of a child's test: run on its own, not by the test `pai` of its program, it is
// skipped. The empty branch keeps an `else` after the macro bound to the caller's `if`.
#define TESTE_SO_COMO_FILHO_DE(pai)                                                                          \
    if (teste::ehFilho()) {                                                                                  \
    } else                                                                                                   \
        GTEST_SKIP() << "só como processo filho de " pai

// First statement of the test that starts the children: embedded, they would not share its database.
#define TESTE_SO_PELO_SERVIDOR()                                                                             \
    if (teste::BancoTeste::viaServidor()) {                                                                  \
    } else                                                                                                   \
        GTEST_SKIP() << teste::kMotivoSemServidor
