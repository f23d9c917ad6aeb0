#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>

// The product's three last purchase entries kept in its own row (slot 1 the newest). The purchase
// entry writes them through here, inside its own save's transaction.
namespace produtos {

struct UltimaEntradaProduto
{
    QDate data;
    Decimal quantidade, preco;
    QString fornecedor, nota;
    bool operator==(const UltimaEntradaProduto &) const = default;
};
using UltimasEntradas = std::array<UltimaEntradaProduto, 3>;

// The new entry goes to slot 1 and the others move down; the same invoice of the same supplier
// already in slot 1 (its item saved again) only updates that slot.
UltimasEntradas FEmpurraUltimaEntrada(const UltimasEntradas &atuais, const UltimaEntradaProduto &nova);

// In the caller's transaction (ErroUso without one): the product's row is locked while its slots
// are read and pushed, so two workstations saving the same product do not lose an entry. False
// when the product is not registered.
bool PGravaUltimaEntrada(db::Conexao &conexao, const QString &codProd, const UltimaEntradaProduto &nova);

} // namespace produtos
