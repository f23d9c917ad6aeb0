#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// What a purchase entry changes in the product's own row, inside the caller's transaction.
namespace produtos {

// PRODUTO.PRINCIPALFORNEC; nullopt when the product is not registered.
std::optional<QString> FFornecedorPrincipal(db::Conexao &conexao, const QString &codProd);
void PDefineFornecedorPrincipal(db::Conexao &conexao, const QString &codProd, const QString &codFornec);
// LUCRO..LUCRO4 from PRECO..PRECO4 over `custo`: (price / cost - 1) x 100, all 0 for a cost that is not
// above 0. False when the product is not registered.
bool PRecalculaMargens(db::Conexao &conexao, const QString &codProd, const Decimal &custo);

} // namespace produtos
