#pragma once

#include "billing/faturamento/DadosFatura.h"
#include "billing/faturamento/TextosNota.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QHash>

// What the invoicing's computations read from the database: the order's operation, the parameters,
// the tax messages and the invoice layout's sizes of the texts.
namespace faturamento {

// From the operation's columns (upper-case names, texts trimmed).
OperacaoFatura FOperacaoFatura(const QHash<QString, QString> &colunas);

// PARATLM, PARANF, PARAFAT, PARACAD and the branch's PARANFE; a column an older database lacks
// leaves its feature off. The installation variants come from the session.
ParametrosFatura FCarregaParametrosFatura(db::Conexao &conexao, const shell::Sessao &sessao);

// The order's items with what the computations read of their products (ST columns, kind, maximum
// consumer price, PIS/COFINS, the fiscal class's PISCONFRETIDO), in the order of their key.
std::vector<ItemFatura> FCarregaItensFatura(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &tipoPedido, const QString &codPedido);

// FLocateTabMens: TABMENS.Descricao of the code; none when absent or unreadable.
std::optional<QString> FLocateTabMens(db::Conexao &conexao, const QString &codigo);

// The texts' sizes of the invoice layout in use: "TABULANF", "TABULANFD", or "TABULANFEMP" of the
// branch; any other name reads nothing (the defaults).
LayoutTextos FCarregaLayoutTextos(db::Conexao &conexao, const QString &tabela, const QString &codEmpresa);

} // namespace faturamento
