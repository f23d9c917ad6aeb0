#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The engine chooses a query's indexes by their recorded selectivity, which it computes only when
// an index is made or asked to: on a database made empty and grown since, every index still claims
// the selectivity of an empty table. These keep it fresh.
namespace dbupdate {

inline constexpr const char *TabelaEstatisticas = "ESTATISTICASBD";

// Recomputes the selectivity of every index of the user tables (all of them when `tabelas` is
// empty), each committed on its own, and records each table's rows as its primary key then counts
// them. Runs with no explicit transaction (throws ErroUso inside one). Returns the tables done; an
// index the engine refuses (another connection dropping it, no right to) is left as it was.
QStringList PRecalculaEstatisticas(db::Conexao &conexao, const QStringList &tabelas = {});

// What a growth check decided.
struct CrescimentoTabelas
{
    // Refused: the connection was inside a transaction, nothing was read or changed.
    bool recusado = false;
    QStringList recalculadas;
};

// At a quiet moment, on a connection of its own: the tables with a primary key whose rows (by
// that key's own recount) reach `minimoLinhas` and have grown by `fracao` or more since their last
// recompute (or were never recomputed) get every index recomputed. Never inside a transaction: a
// user's work would then wait on the recounts, so it refuses there.
CrescimentoTabelas PRecalculaTabelasCrescidas(db::Conexao &conexao, double fracao = 0.5,
                                              std::int64_t minimoLinhas = 1000);

} // namespace dbupdate
