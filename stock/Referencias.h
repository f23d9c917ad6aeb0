#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Items keyed by product reference: the active products of the branch with that reference.
namespace estoque {

struct ProdutoReferencia
{
    QString referencia, descricao, unidadeSaida, marca, fabricante, refFabricante, codProd, codLocal;
    Decimal preco, estoque;
    int grade = 0;
};

// The active products of the branch whose reference matches (LIKE, so "%" and "_" are wildcards),
// in reference order.
std::vector<ProdutoReferencia> FListaReferencias(db::Conexao &conexao, const QString &codEmpresa,
                                                 const QString &referencia);

// The product code for a typed reference: with more than one product of exactly that reference
// `escolhe` picks a row of the list (empty when cancelled: the reference is kept); otherwise the
// first product of the list, empty when there is none.
QString
FPesquisaReferencia(db::Conexao &conexao, const QString &codEmpresa, const QString &referencia,
                    const std::function<std::optional<int>(const std::vector<ProdutoReferencia> &)> &escolhe);

} // namespace estoque
