#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <optional>

// What a purchase entry writes of the product's sale prices, inside the caller's transaction, every value
// bound.
namespace produtos {

// PRODUTO.SUGESTAO; false when the product is not registered.
bool PGravaSugestao(db::Conexao &conexao, const QString &codProd, const Decimal &sugestao);

// The four sale prices and margins a purchase entry sets; an empty one keeps the stored value.
struct PrecosDaEntrada
{
    std::array<std::optional<Decimal>, 4> precos{}, lucros{};
};
// PRODUTO.PRECO..PRECO4 / LUCRO..LUCRO4 and, with prices per branch, the branch's PRECOFILIAL row (made when
// missing); false when the product is not registered.
bool PGravaPrecosDaEntrada(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                           const PrecosDaEntrada &p, bool precoPorFilial);

} // namespace produtos
