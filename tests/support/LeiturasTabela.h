#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>

namespace teste {

// What a connection has read of one table so far, by the engine's own counters: a statement that
// walks an index adds to `indexadas` only, a scan adds the table's rows to `sequenciais`;
// `atualizadas` counts the updates of its rows, `desfeitas` the row versions undone (a statement
// cancelled or failed halfway, a rollback).
struct Leituras
{
    std::int64_t sequenciais = 0, indexadas = 0, atualizadas = 0, desfeitas = 0;
};

inline Leituras leiturasTabela(db::Conexao &conexao, const QString &tabela)
{
    // Each statement without a transaction of the caller's takes a new snapshot of the counters.
    const auto r = conexao.consultar(
        QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS), 0) AS SEQ, "
                       "COALESCE(SUM(R.MON$RECORD_IDX_READS), 0) AS IDX, "
                       "COALESCE(SUM(R.MON$RECORD_UPDATES), 0) AS UPD, "
                       "COALESCE(SUM(R.MON$RECORD_BACKOUTS), 0) AS BKO FROM MON$ATTACHMENTS A "
                       "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
                       "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                       "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$TABLE_NAME = :PTABELA"),
        {{QStringLiteral("PTABELA"), tabela}});
    return {r.primeira().inteiro(u"SEQ"), r.primeira().inteiro(u"IDX"), r.primeira().inteiro(u"UPD"),
            r.primeira().inteiro(u"BKO")};
}

// The reads of `tabela` made by `acao` on `conexao`.
template <typename F> Leituras leiturasDe(db::Conexao &conexao, const QString &tabela, F &&acao)
{
    const Leituras antes = leiturasTabela(conexao, tabela);
    acao();
    const Leituras depois = leiturasTabela(conexao, tabela);
    return {depois.sequenciais - antes.sequenciais, depois.indexadas - antes.indexadas,
            depois.atualizadas - antes.atualizadas, depois.desfeitas - antes.desfeitas};
}

} // namespace teste
