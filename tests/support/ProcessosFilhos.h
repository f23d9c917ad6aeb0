#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <memory>

// Races between workstations, played by child processes of the running test program through the
// Firebird server: each child runs one test of the same program, told its database, its number
// and how many writes to make through the variables below.
namespace teste {

inline constexpr const char *kVarBancoFilho = "CORVANE_FILHO_BANCO";
inline constexpr const char *kVarNumeroFilho = "CORVANE_FILHO_NUMERO";
inline constexpr const char *kVarGravacoesFilho = "CORVANE_FILHO_GRAVACOES";

// `processos` children run the test `filtro` on `banco`, each with its number and `gravacoes`;
// every one must end well.
void rodaFilhos(const QString &filtro, const QString &banco, int processos, int gravacoes);
// Whether this process is such a child.
bool ehFilho();
// A child's connection through the server, from the variables the parent set.
std::unique_ptr<db::Conexao> conexaoDoFilho();

} // namespace teste
