#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The journal of an invoicing: every stored value its writers overwrite and every row they delete is
// kept in DIARIOFATURA, in the invoicing's own transaction, under the invoiced order, so that the
// cancellation puts them back exactly. Only the tables listed in FTabelaNoDiario are journalled: a
// journal row names its table and columns, and a restoration writes nowhere else.
namespace faturamento {

// The invoiced order the journal rows belong to.
struct PedidoDiario
{
    QString codEmpresa, tipoPedido = QStringLiteral("51"), codPedido;
};

// A row's key: column and value, in the order the row is found by.
using ChaveDiario = std::vector<std::pair<QString, db::Valor>>;

bool FTabelaNoDiario(const QString &tabela);

// The value `coluna` held before the writer changes it (read by the caller, in its transaction).
void PRegistraValorAnterior(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const ChaveDiario &chave, const QString &coluna,
                            const db::Valor &anterior);
// The whole row, every column as read, before the writer deletes it.
void PRegistraLinhaExcluida(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const db::Linha &linha);

// A row the writer inserted into a table that keeps rows of others too (a cost row, typed
// instalments, a return's movement on another order's title): the restoration deletes it.
void PRegistraLinhaIncluida(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const ChaveDiario &chave);

// The current values of `colunas` of the row `chave` finds, each kept as PRegistraValorAnterior
// does, before the writer overwrites them (the order header's values an invoicing changes). Nothing
// when no row matches. Column names are the caller's own, checked against the table.
void PRegistraValoresAnteriores(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                                const QString &tabela, const ChaveDiario &chave, const QStringList &colunas);

// What one journal row put back: its kind ("A" value written back, "E" row inserted again, "I" row
// deleted), table and the row's key (for "E" every column of the row).
struct RestauracaoDiario
{
    QString acao, tabela;
    ChaveDiario chave;
};

// Puts back what the order's journal holds, the latest first (deleted rows inserted again, values
// written back, inserted rows deleted), then drops those journal rows; inside the caller's
// transaction. Answers how many it restored, each listed in `feitas` when given. A journal row
// naming a table or column outside the journalled ones throws.
int PRestauraDiario(db::Conexao &conexao, const PedidoDiario &pedido,
                    std::vector<RestauracaoDiario> *feitas = nullptr);

} // namespace faturamento
