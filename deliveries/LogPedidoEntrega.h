#pragma once

#include "shell/db/Conexao.h"

#include <QDateTime>
#include <QString>

// The delivery log of an order (LOGPEDIDOENTREGA): one row per step the order's delivery went through.
namespace entregas {

struct LinhaLogEntrega
{
    QString codEmpresa, codPedido, tipoPedido, codCliente, codStatus, descStatus, historico;
    QDateTime quando; // written as "dd.mm.yyyy" and "HH:MM"
    QString usuario;
};

// One row, numbered by G_LOGPEDIDOENTREGA, in the caller's transaction.
void PGravaLogPedidoEntrega(db::Conexao &conexao, const LinhaLogEntrega &l);

// The latest row of the order with that status and history, taken out when what it logged is undone
// (a cancelled invoicing), in the caller's transaction. True when there was one.
bool PExcluiUltimoLogPedidoEntrega(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codPedido, const QString &codStatus,
                                   const QString &historico);

} // namespace entregas
