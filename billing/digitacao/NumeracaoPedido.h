#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The numbers of the entry's orders (type "51"): GETCODPEDIDO draws from G_CODPEDIDO on the main
// database, checked against the highest number stored in the branch (on the NF database, which may
// be a remote one). A generator left behind the stored numbers is moved past them before it is used.
namespace faturamento {

// Installation setting: take the generator's value as it comes, without reading the highest number.
inline const QString kVarianteNumeracaoPedidoSemConferencia = QStringLiteral("NumeracaoPedidoSemConferencia");

// How often a new number is drawn for an order whose number another workstation took meanwhile.
constexpr int kTentativasNumeracao = 5;
// Order numbers are eight digits.
constexpr std::int64_t kMaiorCodPedido = 99999999;

// GETCODPEDIDO: the generator's next value (each call advances it).
std::int64_t FGetCodPedido(db::Conexao &principal);

// The highest CODPEDIDO of type "51" of the branch; none without orders (or with one that is no
// number, which cannot be compared).
std::optional<std::int64_t> FMaiorCodPedido(db::Conexao &bancoNf, const QString &codEmpresa);

// Moves G_CODPEDIDO to `valor` (the next draw gives the one after it). Object statements take no
// parameters: the value is checked as an order number before it is written into the statement.
void PReiniciaGeradorPedido(db::Conexao &principal, std::int64_t valor);

// The number of a new order, zero-padded to 8: the generator's next value; with `conferir`, a
// generator behind the highest stored number is first moved to it, and drawn again until it passes
// it. Throws shell::ErroNegocio when the value cannot be an order number.
QString FNumeraPedido(db::Conexao &principal, db::Conexao &bancoNf, const QString &codEmpresa, bool conferir);

// The save of a new order under automatic numbering: `grava` writes it under the number given (in a
// transaction of its own, rolled back before it throws). When it fails because the number was taken
// (db::ErroChaveDuplicada), a new one is drawn, always checked against the stored numbers, and the
// save runs again, at most `tentativas` times in all; then the error goes to the caller. Without
// `conferir` (NumeracaoPedidoSemConferencia) only the first number is the generator's as it comes.
// Returns the number the order was saved under.
QString FGravaPedidoNumerado(db::Conexao &principal, db::Conexao &bancoNf, const QString &codEmpresa,
                             bool conferir, const std::function<void(const QString &codPedido)> &grava,
                             int tentativas = kTentativasNumeracao);

} // namespace faturamento
